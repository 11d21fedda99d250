/*
 * Carries a payables check from its place in the queue to the books. Checks are queued by the
 * automatic run or by entry elsewhere, numbered and dated by a print, and booked by the posting,
 * which then deletes them. The printed mark steers this path: unprinted checks are the ones a
 * print numbers, and printed ones are those a posting takes. Queue views, prints and postings
 * narrow the rows by the same bank test, so a posting works on the checks that its bank choice
 * lists. Locks and row versions guard the gaps between reading a check and writing it back.
 */
#include "payables/check_queue.h"

#include "checkrun/advance_checks.h"
#include "data/books.h"
#include "data/code_tables.h"
#include "data/deductions.h"
#include "data/ledger.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <algorithm>

namespace talvs::payables {

namespace {

// The most digits that take() accepts: 9999999999 passes, 10000000000 is refused.
constexpr int numberWidth = 10;

// The letter that a payee's autocode is compared with. Weekly leaves the switch and shares the
// final return, so a value outside the enumerators yields "W" too.
std::string frequencyCode(Frequency frequency)
{
    switch (frequency) {
    case Frequency::Monthly:
        return "M";
    case Frequency::Quarterly:
        return "Q";
    case Frequency::Weekly:
        break;
    }
    return "W";
}

// An empty choice and "ALL" both match every check. Otherwise trailing blanks are ignored on both
// sides, because bankChoices() offers the names trimmed while the rows may hold them padded.
bool ofBank(const Acccheck& check, const std::string& bank)
{
    return bank.empty() || bank == allBanks || trimmedRight(check.bank_name) == trimmedRight(bank);
}

std::int64_t numberValue(std::string_view number)
{
    return val(number).whole();
}

/// A queue row as the register lists it.
struct RegisterLine : Acccheck {
    DERIVED_RECORD(RegisterLine, Acccheck);
    COLUMN(cknumber2, Integer<12>); // the check number's value, which orders the register
};

/// A deduction owed to a payee, with the payee's name and the deduction's text.
struct DeductionLine : Aplist {
    DERIVED_RECORD(DeductionLine, Aplist);
    COLUMN(t_dedtext, Text<30>);
    COLUMN(name, Text<40>); // the payee's
};

} // namespace

int queueAutomaticPayments(const Database& db, Frequency frequency, DateTime now)
{
    // Taken once, before the loop, so that every check of the run carries the same invoice number.
    const std::int64_t invoice = timeStampInvoiceNumber(now);
    const Date today = now.date();
    const std::string code = frequencyCode(frequency);
    const std::vector<Apcustmr> payees =
        db.from(apcustmr).where(&Apcustmr::pauto, true).orderBy({&Apcustmr::number}).all();
    // The chart is read once and indexed by account number, which spares a query for each payee in
    // the loop.
    const auto accounts = db.from(gl).byKey(&Gl::glno);
    int queued = 0;
    db.transaction([&] {
        Books books{today, {.invoice = invoice}};
        for (const Apcustmr& payee : payees) {
            const std::string period = trimmed(payee.autocode);
            // A blank autocode counts as weekly: such a payee is taken by the weekly run and
            // skipped by the monthly and quarterly ones.
            if (period != code && !(frequency == Frequency::Weekly && period.empty()))
                continue;
            const auto account = accounts.find(std::string(payee.lednum));
            // An account missing from the chart does not stop the payee's check; ten blanks stand
            // in its memo for the account's crename.
            const std::string ledger =
                account == accounts.end() ? std::string(10, ' ') : trimmed(account->second.crename);
            const Decimal amount = payee.autoamt;
            // A reference into the books, not a copy: the two fields set below must reach the
            // check before books.write() stores it.
            Acccheck& check =
                books.check(payee, amount, checkorigin::automatic,
                            checkmemo::automaticPayment({ledger, payee.ledname, payee.name, today}, {invoice, amount}));
            // On a queued check void_ tells the posting to book an invoice of ainvamt beside the
            // payment. For an auto amount of 250 with the payee's invoice flag set,
            // postPrintedChecks() later books an invoice of 250 and then the payment.
            if (payee.invoice) {
                check.void_ = true;
                check.ainvamt = amount;
            }
            ++queued;
        }
        books.write(db);
    });
    return queued;
}

std::vector<std::string> bankChoices(const Database& db)
{
    // The set drops duplicates and sorts. Names go in trimmed, so "FIRST" and "FIRST  " become one
    // choice.
    std::set<std::string> names;
    db.from(acccheck).only({&Acccheck::bank_name}).each([&](const Acccheck& check) {
        names.insert(trimmedRight(check.bank_name));
    });
    // "ALL" is placed ahead of the sorted names; inside the set it would land somewhere among
    // them.
    std::vector<std::string> choices{allBanks};
    choices.insert(choices.end(), names.begin(), names.end());
    return choices;
}

std::vector<Acccheck> queuedChecks(const Database& db, const std::string& bank)
{
    // The row id settles the order of checks with equal names. A print hands out its numbers in
    // this order, so it has to be the same from one reading to the next.
    std::vector<Acccheck> checks = db.from(acccheck).orderBy({&Acccheck::name, rowId()}).all();
    std::erase_if(checks, [&](const Acccheck& check) { return !ofBank(check, bank); });
    return checks;
}

// cknum_ holds the last number given, hence the start at one below the first. With 5001 it starts
// at 5000, and nextNumber() answers 5001 until a check is numbered.
ApCheckPrint::ApCheckPrint(const Database& db, std::int64_t firstNumber, Date date)
    : db_(db), date_(date), cknum_(firstNumber - 1)
{
}

// Drops the printed checks before take(), so each check left gets a number, in name order: three
// checks from 5001 on become 5001, 5002 and 5003.
ApCheckPrint ApCheckPrint::unprinted(const Database& db, const std::string& bank, std::int64_t firstNumber, Date date)
{
    ApCheckPrint print(db, firstNumber, date);
    std::vector<Acccheck> checks = queuedChecks(db, bank);
    std::erase_if(checks, [](const Acccheck& check) { return check.printit; });
    print.take(std::move(checks));
    return print;
}

ApCheckPrint ApCheckPrint::single(const Database& db, RowId check, std::int64_t firstNumber, Date date,
                                  const PrintTarget& target)
{
    ApCheckPrint print(db, firstNumber, date);
    // The row is read again because the caller's list may be out of date; its present printed mark
    // decides whether paper is allowed.
    std::optional<Acccheck> stored = db.reread(acccheck, check);
    if (!stored)
        throw Refusal("This check has been deleted or posted at another workstation.");
    if (stored->printit && target.isPrinter())
        throw Refusal("This check has already been printed to paper!", "Uncheck \"Printed\" to print to paper!");
    print.take({*stored});
    return print;
}

// Locks, then numbers, the checks of this print. Numbers and dates are set on the copies in memory
// here; the table sees them when record() runs.
void ApCheckPrint::take(std::vector<Acccheck> checks)
{
    // Every row is locked before the first number is given, so a check that cannot be locked stops
    // the print before any numbering.
    for (const Acccheck& check : checks)
        locks_.push_back(db_.lockRow(acccheck, check.rowId));
    checks_ = std::move(checks);
    for (Acccheck& check : checks_) {
        // Pushed before the continue, so stamped_ has one entry for each check and record() can
        // use the same index for both lists.
        stamped_.push_back(!check.printit);
        if (check.printit)
            continue;
        // The number is built and measured before cknum_ moves on. Starting at 9999999999, the
        // first unprinted check passes and the second is refused, which ends the whole print
        // before a report exists.
        const std::string number = std::to_string(cknum_ + 1);
        if (length(number) > numberWidth)
            throw Refusal("The check number " + number + " has more than ten digits.", "Check #");
        ++cknum_;
        check.cknumber = number;
        check.ckdate = date_;
    }
}

Report ApCheckPrint::report() const
{
    Report report = checkrun::payablesChecks(checks_);
    // One check already marked printed is enough to bar paper copies of the entire report; it can
    // still be shown on another target.
    if (std::ranges::any_of(checks_, &Acccheck::printit))
        report.allowOnPaper(PaperCopies::None);
    return report;
}

int ApCheckPrint::record(Printed printed)
{
    if (printed == Printed::No)
        return 0;
    int recorded = 0;
    db_.transaction([&] {
        for (std::size_t i = 0; i < checks_.size(); ++i) {
            // A check that came in already printed was not renumbered. Writing it here would clear
            // its printed mark after a mere preview.
            if (!stamped_[i])
                continue;
            // Compares with the version read before the print. A check deleted or changed since
            // then is passed over and not counted, while the others are still recorded.
            const std::optional<Acccheck> stored = db_.reread(acccheck, checks_[i].rowId);
            if (!stored || stored->rowVersion != checks_[i].rowVersion)
                continue;
            // After a preview the number and date are stored but the mark stays off, so the next
            // unprinted run picks the check up again and renumbers it.
            checks_[i].printit = printed == Printed::OnPaper;
            db_.update(acccheck, checks_[i], {&Acccheck::cknumber, &Acccheck::ckdate, &Acccheck::printit});
            ++recorded;
        }
    });
    // Released after the transaction has ended, so no other workstation can take a row between its
    // check and its update.
    locks_.clear();
    return recorded;
}

ApPosting postPrintedChecks(const Database& db, const std::string& bank, Date today)
{
    // Declared outside the try block so that it is held until the function returns, not just while
    // it is being obtained.
    Lock lock;
    try {
        lock = db.lock(bankRegisterLock);
    } catch (const InUse&) {
        throw InUse("Sorry history cannot be appended at this time", "File In Use!!!");
    }
    ApPosting posting;
    try {
        db.transaction([&] {
            std::vector<Acccheck> printed = queuedChecks(db, bank);
            std::erase_if(printed, [](const Acccheck& check) { return !check.printit; });
            // Leaves both counts at zero and writes nothing.
            if (printed.empty())
                return;
            // Used twice: to look up the payees' accounts, and further down to choose the
            // deduction rows to delete.
            std::set<std::string> payees;
            for (const Acccheck& check : printed)
                payees.insert(check.number);
            const auto payeeRecords =
                db.from(apcustmr).where(col(&Apcustmr::number).in(payees)).byKey(&Apcustmr::number);

            Books books{today};
            for (const Acccheck& check : printed) {
                // Not booked, yet still deleted with the rest: printed checks of 120, 0 and 45
                // give posted 2 and removed 3.
                if (check.amount <= 0)
                    continue;
                books.bank({.ckdate = check.ckdate,
                            .cknumber = check.cknumber,
                            .amount = check.amount,
                            .bank_acct = check.bank_acct,
                            .bank_name = check.bank_name,
                            .name = check.name,
                            .number = check.number,
                            .addr1 = check.addr1,
                            .addr2 = check.addr2,
                            .city = check.city,
                            .state = check.state,
                            .zip = check.zip,
                            .desc = check.desc,
                            .dedser = check.dedser});
                // The fields that the invoice and payment rows share. The transaction date is the
                // check's own, the batch date the day of the posting.
                const Aptrans common{.number = check.number,
                                     .c_name = check.name,
                                     .transdate = check.ckdate,
                                     .batchdate = today,
                                     .bank_acct = check.bank_acct,
                                     .bank_name = check.bank_name,
                                     .cknumber = check.cknumber};
                // void_ was set by the automatic run for a payee whose invoices are to be booked
                // too. The invoice goes in before the payment that settles it.
                if (check.void_) {
                    Aptrans invoice = common;
                    invoice.transcode = apcode::automaticInvoice;
                    invoice.amount = check.ainvamt;
                    invoice.invoicenbr = check.invoicenbr;
                    invoice.expense = check.expense;
                    // A payee no longer on file leaves the invoice's ledger fields at their
                    // defaults; the posting goes on.
                    if (const auto payee = payeeRecords.find(std::string(check.number)); payee != payeeRecords.end()) {
                        invoice.lednum = payee->second.lednum;
                        invoice.ledname = payee->second.ledname;
                    }
                    books.payable(invoice);
                }
                const bool deductions = trimmed(check.ded_code) == deductionPayeeMark;
                // One payment row for each item: a check that pays two bills gives two rows with
                // the same check number and different invoice numbers.
                for (const InvoiceItem& item : paymentsOf(check)) {
                    Aptrans payment = common;
                    payment.transcode = deductions ? apcode::deductionPayment : apcode::checkPayment;
                    payment.amount = item.amount;
                    payment.invoicenbr = item.invoice;
                    books.payable(payment);
                }
                ++posting.posted;
            }
            // Takes out the deduction detail of every payee in the printed set, including payees
            // whose checks were skipped for their amount.
            db.removeAll(aplist, db.from(aplist).where(col(&Aplist::apcode).in(payees)).all());
            // Rechecks every check: one that another window changed since it was read refuses the whole posting.
            db.removeAll(acccheck, printed);
            books.write(db);
            posting.removed = static_cast<int>(printed.size());
        });
    } catch (const Stale&) {
        // The exception has already left the transaction, so bookings and deletions are undone
        // together before the user is told to look again.
        throw Refusal("A check of this posting was changed at another workstation meanwhile, so nothing was "
                      "posted.\nLook the checks over and post again.",
                      "Check Changed");
    }
    return posting;
}

Report pckreg(const Database& db, const std::string& bank)
{
    std::vector<RegisterLine> lines;
    // A check without a number gets the value 0, as the sort below needs a value for every line.
    for (const Acccheck& check : queuedChecks(db, bank))
        lines.push_back({check, trimmed(check.cknumber).empty() ? 0 : numberValue(check.cknumber)});
    // False sorts before true, so unnumbered checks lead. The rest go by value, which puts 999
    // ahead of 1000 where text would not. Equal keys keep the name order of queuedChecks().
    std::ranges::stable_sort(
        lines, {}, [](const RegisterLine& line) { return std::pair(!trimmed(line.cknumber).empty(), line.cknumber2); });
    return Report{"pckreg", std::move(lines)}.set("bank", bank.empty() ? std::string(allBanks) : bank);
}

Report apalist(const Database& db)
{
    const auto texts = db.from(prdedtxt).byKey(&Prdedtxt::t_dedcode);
    const auto payees = db.from(apcustmr).byKey(&Apcustmr::number);
    std::vector<DeductionLine> lines;
    db.from(aplist).each([&](const Aplist& row) {
        const auto text = texts.find(std::string(row.ded_code));
        const auto payee = payees.find(std::string(row.apcode));
        // A row whose deduction code or payee is not on file is left off the list.
        if (text != texts.end() && payee != payees.end())
            lines.push_back({row, text->second.t_dedtext, payee->second.name});
    });
    std::ranges::stable_sort(lines, {}, [](const DeductionLine& line) {
        return std::pair(std::string(line.name), std::string(line.ded_name));
    });
    return Report{"Apalist", std::move(lines)};
}

// Sorting by date text sets a January check of a new year ahead of a December check of the old
// one. Rows with the same name and date text stay in the order read.
Report palist(const Database& db, const Acccheck& check)
{
    std::vector<Aplist> rows = db.from(aplist).where(&Aplist::apcode, check.number).all();
    // One employee's rows by the text of their check date, month first.
    std::ranges::stable_sort(rows, {},
                             [](const Aplist& row) { return std::pair(std::string(row.ded_name), row.ckdate.text()); });
    return Report{"palist", std::move(rows)}.set("apinfo", trimmedRight(check.name) + " - Deduction List");
}

} // namespace talvs::payables
