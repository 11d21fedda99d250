/*
 * Numbers paychecks, prepares their report and stores the result once the print is done. The
 * factories unprinted() and single() build a CheckPrint, whose constructor takes the locks, and
 * give it the checks through take(). The numbers then exist only in memory: report() shows them,
 * and record() writes them together with the next free number. A CheckPrint that is dropped
 * without record() leaves the stored numbers as they were.
 */
#include "checkrun/check_print.h"

#include "checkrun/amount_words.h"
#include "data/benefits.h"
#include "data/company.h"
#include "data/employees.h"
#include "data/pay_cycle.h"
#include "directdeposit/deposits.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::checkrun {

namespace {

// Both the padding of a stored number and the most digits that take() accepts.
constexpr int numberWidth = 10;

/// A check as its layout sees it.
struct Paycheck : Check {
    DERIVED_RECORD(Paycheck, Check);
    COLUMN(textdoll, Memo);  // the net pay in words
    COLUMN(deposited, Flag); // by direct deposit or paycard, so the paper is only a receipt
    COLUMN(emp_birth, Date);
};

void setCompany(Report& report, const Prclient& company)
{
    report.set("dobirth", company.birthday)
        .set("ovramt", company.ovrnet)
        .set("optname", company.l_name)
        .set("optaddr", company.l_addr)
        .set("optaddr2", company.l_addr2)
        .set("optcity", company.l_city)
        .set("optstate", company.l_state)
        .set("optzip", company.l_zip)
        .set("optpayee1", company.optpayee1)
        .set("optpayee2", company.optpayee2)
        .set("optpayee3", company.optpayee3);
}

} // namespace

CheckPrint::CheckPrint(const Database& db, std::int64_t firstNumber)
    : db_(db),
      payCycle_(db.lock(payCycleLock)),
      table_(db.lockTable(prsnapc)),
      firstNumber_(firstNumber),
      cknum_(firstNumber - 1)
{
    // Read after both locks are held, so that the comparison is made under them.
    if (val(db.get(ckdate::cc_cknum)) != firstNumber)
        throw Refusal("Another workstation has just changed the next check number. Nothing was printed.", "Check #");
}

CheckPrint CheckPrint::unprinted(const Database& db, std::int64_t firstNumber, const Order& order, Who who)
{
    CheckPrint print(db, firstNumber);
    const auto due = db.from(prsnapc).where(&Check::void_, false).where(col(&Check::snp_net) > 0);
    // Written at once, before the checks are read, so that the checks handed to take() already
    // carry the new mail code. The second condition leaves out rows that have it.
    due.where(directdeposit::paidByDirectDeposit(db) && col(&Check::mail) != directDepositMail)
        .update({{&Check::mail, directDepositMail}});
    print.take(due.where(who == Who::Everyone ? Term() : directdeposit::isDeposited(db)).orderBy(order).all());
    return print;
}

CheckPrint CheckPrint::single(const Database& db, std::int64_t number, RowId check, const PrintTarget& target)
{
    CheckPrint print(db, number);
    std::optional<Check> stored = db.reread(prsnapc, check);
    if (!stored)
        throw Refusal("This check has been deleted or appended at another workstation.");
    // Here void_ means printed. Such a check may still go to a target that is not a printer, and
    // then shows the number it has.
    if (stored->void_ && target.isPrinter())
        throw Refusal("This check has already been printed to paper!", "Uncheck \"Printed\" to print to paper!");
    // An employee who is not on file counts as a blank one, so the check gets the default mail
    // code instead of stopping the print.
    const Premploy employee = findEmployee(db, stored->snp_number).value_or(Premploy());
    stored->mail = employee.emp_pay ? directDepositMail : employee.mail;
    db.update(prsnapc, *stored, {&Check::mail});
    print.take({*stored});
    return print;
}

void CheckPrint::take(std::vector<Check> checks)
{
    checks_ = std::move(checks);
    for (Check& check : checks_) {
        // A printed check uses up no number: from 1001 on, three checks of which the second is
        // printed get 1001, their old number and 1002.
        if (check.void_)
            continue;
        const std::string number = std::to_string(++cknum_);
        if (length(number) > numberWidth)
            throw Refusal("The check number " + number + " has more than ten digits.", "Check #");
        check.snp_check = storedCheckNumber(number);
    }
}

Report CheckPrint::report() const
{
    std::set<std::string> numbers;
    for (const Check& check : checks_)
        numbers.insert(check.snp_number);
    // Reads the rows of one table that belong to the employees on these checks, keyed by employee
    // number, so that the layout can look them up without a query per check.
    const auto ofPaid = [&]<class R, class Owner>(const Table<R>& table, std::string Owner::*number) {
        return db_.from(table).where(col(number).in(numbers)).byKey(number);
    };
    const auto employees = ofPaid(premploy, &Premploy::emp_number);
    const std::vector<RowId> ids = db_.from(prsnapc).where(directdeposit::isDeposited(db_)).ids();
    const std::set<RowId> deposited(ids.begin(), ids.end());

    std::vector<Paycheck> rows;
    rows.reserve(checks_.size());
    for (const Check& check : checks_) {
        const auto employee = employees.find(check.snp_number);
        // The words are made from the same net pay that the layout receives. A missing employee
        // leaves the birth date empty.
        rows.push_back({check, textdoll(check.snp_net), deposited.contains(check.rowId),
                        employee == employees.end() ? Date() : employee->second.emp_birth});
    }

    Report report{paycheckLayout, std::move(rows)};
    // One printed check among them is enough to bar the whole report from paper.
    report.allowOnPaper(std::ranges::any_of(checks_, &Check::void_) ? PaperCopies::None : PaperCopies::One)
        .set("m_check", std::to_string(firstNumber_ - 1))
        .relate("premploy", employees, &Premploy::emp_number, "snp_number")
        .relate("sy", ofPaid(sy, &Check::snp_number), &Check::snp_number, "snp_number")
        .relate("benefit", ofPaid(benefit, &Benefit::emp_number), &Benefit::emp_number, "snp_number");
    setCompany(report, readCompany(db_));
    return report;
}

void CheckPrint::record(Printed printed)
{
    // The second test covers a print of nothing but printed checks. Without it the loop below
    // would clear their printed flag after a look on the screen.
    if (printed == Printed::No || cknum_ < firstNumber_)
        return;
    // A print that did not go to paper stores its numbers but leaves the checks unprinted, so
    // unprinted() finds them again and numbers them anew.
    for (Check& check : checks_)
        check.void_ = printed == Printed::OnPaper;
    // The numbers are taken here, in the transaction that stores them: were they taken meanwhile, they are not again.
    db_.transaction([&] {
        if (val(db_.get(ckdate::cc_cknum)) != firstNumber_)
            throw Refusal("Another workstation has used the check numbers from " + std::to_string(firstNumber_) +
                              " meanwhile, so these checks were not recorded.\nVoid what was printed and print the "
                              "checks again.",
                          "Check #");
        db_.updateAll(prsnapc, checks_, {&Check::snp_check, &Check::void_});
        // After 1001 to 1003 this stores 1004. A second call of record() on the same print is then
        // refused by the test above.
        db_.set(ckdate::cc_cknum, std::to_string(cknum_ + 1));
    });
}

std::string storedCheckNumber(std::string_view number)
{
    // "1001" becomes six blanks and the four digits. The trim on the right makes a blank number an
    // empty text instead of ten blanks.
    return trimmedRight(paddedLeft(trimmed(number), numberWidth));
}

} // namespace talvs::checkrun
