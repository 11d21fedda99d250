/*
 * Compares the quarter's federal tax liabilities with what the payables ledger already charged to
 * the tax payees, and posts the difference. `qtrrecon` sums the ledger, `figuresOf` sets a row's
 * liability against its sum, and `postDifference` runs both again inside a transaction before it
 * charges the payee. The payees themselves are kept in settings. The combined mode, `whmeth`, runs
 * through all of it: FICA and Medicare are then owed on the federal row, and their own rows
 * neither read nor post.
 */
#include "quarterly/reconciliation.h"

#include "data/books.h"
#include "data/settings.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::quarterly {

namespace {

// Indexes 0 to 3 of the saved codes and names belong to the four rows, so the last pick takes the
// next one.
constexpr std::size_t lastPickIndex = 4;

bool isReadIn(ReconRow row, bool whmeth)
{
    return !whmeth || row == ReconRow::Federal || row == ReconRow::Unemployment;
}

// Counts from 0, to index `wepaid`: May gives (5 - 1) % 3 = 1. The caller passes dates within the
// check year, so the month is 1 to 12.
int monthInQuarter(Date date)
{
    return (date.month() - 1) % 3;
}

// May gives 4 / 3 + 1 = 2. The result is 1 to 4 for a real month, so a reconciliation with quarter
// 0 matches no charge.
int quarterOf(Date date)
{
    return (date.month() - 1) / 3 + 1;
}

} // namespace

ReconPayees savedPayees(const Database& db)
{
    ReconPayees payees;
    for (std::size_t index = 0; index < payees.rows.size(); ++index)
        payees.rows[index] = {db.get(qtrstuff::codes[index]), db.get(qtrstuff::names[index])};
    payees.lastPick = {db.get(qtrstuff::codes[lastPickIndex]), db.get(qtrstuff::names[lastPickIndex])};
    return payees;
}

void savePayees(const Database& db, const ReconPayees& payees)
{
    // One transaction, so the codes, the names and the last pick change together or not at all.
    db.transaction([&] {
        for (std::size_t index = 0; index < payees.rows.size(); ++index) {
            db.set(qtrstuff::codes[index], payees.rows[index].code);
            db.set(qtrstuff::names[index], payees.rows[index].name);
        }
        db.set(qtrstuff::codes[lastPickIndex], payees.lastPick.code);
        db.set(qtrstuff::names[lastPickIndex], payees.lastPick.name);
    });
}

Decimal PostedSums::of(ReconRow row) const
{
    switch (row) {
    case ReconRow::Federal:
        return wepaidfd;
    case ReconRow::Fica:
        return wepaidfi;
    case ReconRow::Medicare:
        return wepaidmd;
    case ReconRow::Unemployment:
        return wepaidun;
    }
    return 0;
}

PostedSums qtrrecon(const Database& db, const Reconciliation& recon)
{
    PostedSums sums;
    if (recon.myyear <= 0)
        return sums;
    const DateRange year{Date(recon.myyear, 1, 1), Date(recon.myyear, 12, 31)};
    // A set, so that a payee chosen for several rows is asked for once.
    std::set<std::string> numbers;
    for (const ReconRow row : reconRows) {
        if (isReadIn(row, recon.whmeth) && !isBlank(recon.payees[row].code))
            numbers.insert(recon.payees[row].code);
    }
    // Without a payee there is nothing to look up, and the sums stay zero without a query.
    if (numbers.empty())
        return sums;
    const std::vector<Aptrans> rows = db.from(aptrans)
                                          .where(col(&Aptrans::number).in(numbers))
                                          .where(col(&Aptrans::transcode).between("500", "589"))
                                          .where(col(&Aptrans::transdate).within(year))
                                          .only({&Aptrans::number, &Aptrans::transdate, &Aptrans::amount})
                                          .all();
    // Repeats the test by which the numbers were gathered, then takes from the shared rows the
    // charges of this payee in this quarter. The query covers the whole year; the quarter is
    // picked out here.
    const auto add = [&](ReconRow row, Decimal& sum) {
        if (!isReadIn(row, recon.whmeth) || isBlank(recon.payees[row].code))
            return;
        for (const Aptrans& charge : rows) {
            if (charge.number != recon.payees[row].code || quarterOf(charge.transdate) != recon.mwhqtr)
                continue;
            sum += charge.amount;
            // The monthly sums leave unemployment out, since they cover the deposits of withheld
            // tax, FICA and Medicare.
            if (row != ReconRow::Unemployment)
                sums.wepaid[monthInQuarter(charge.transdate)] += charge.amount;
        }
    };
    add(ReconRow::Federal, sums.wepaidfd);
    add(ReconRow::Fica, sums.wepaidfi);
    add(ReconRow::Medicare, sums.wepaidmd);
    add(ReconRow::Unemployment, sums.wepaidun);
    return sums;
}

QuarterLiabilities rounded(const QuarterLiabilities& liabilities)
{
    // The values are given by position and all have one type, so their order must follow the
    // members of `QuarterLiabilities`.
    return {liabilities.empfedwh.cents(), liabilities.empfica.cents(), liabilities.empmed.cents(),
            liabilities.ourfica.cents(),  liabilities.ourmed.cents(),  liabilities.ourun.cents()};
}

// Rounds before adding, so the total agrees with its two parts as shown: 10.004 and 10.004 give
// 20.00, where rounding their sum would give 20.01.
Decimal ficaTotal(const QuarterLiabilities& liabilities)
{
    const QuarterLiabilities cents = rounded(liabilities);
    return cents.ourfica + cents.empfica;
}

Decimal medicareTotal(const QuarterLiabilities& liabilities)
{
    const QuarterLiabilities cents = rounded(liabilities);
    return cents.ourmed + cents.empmed;
}

// Equals the sum of the four rows' dues in either mode, because the combined mode only moves FICA
// and Medicare to the federal row.
Decimal totalToPay(const QuarterLiabilities& liabilities)
{
    const QuarterLiabilities cents = rounded(liabilities);
    return cents.empfedwh + ficaTotal(liabilities) + medicareTotal(liabilities) + cents.ourun;
}

RowFigures figuresOf(ReconRow row, const Reconciliation& recon, const PostedSums& sums)
{
    const QuarterLiabilities& owed = recon.liabilities;
    Decimal due;
    switch (row) {
    case ReconRow::Federal:
        due = owed.empfedwh.cents();
        // With 500.00 withheld, FICA of 300.00 and Medicare of 80.00, the combined federal row is
        // due 880.00 and the other two rows 0.
        if (recon.whmeth)
            due += ficaTotal(owed) + medicareTotal(owed);
        break;
    case ReconRow::Fica:
        due = recon.whmeth ? Decimal(0) : ficaTotal(owed);
        break;
    case ReconRow::Medicare:
        due = recon.whmeth ? Decimal(0) : medicareTotal(owed);
        break;
    case ReconRow::Unemployment:
        due = owed.ourun.cents();
        break;
    }
    const Decimal balance = isReadIn(row, recon.whmeth) ? sums.of(row) : Decimal(0);
    // The difference is negative when more was charged than is due.
    return {due, balance, due - balance};
}

std::string reconText(ReconRow row, int quarter)
{
    // Indexed by the value of `ReconRow`, so the texts must keep the order of the enumerators.
    static constexpr std::array<const char*, 4> texts{"FEDERAL QTR RECON -- ", "FICA QTR RECON -- ",
                                                      "MEDICARE QTR RECON -- ", "UNEMP QTR RECON -- "};
    return texts[static_cast<std::size_t>(row)] + std::to_string(quarter);
}

bool canPost(ReconRow row, const Reconciliation& recon)
{
    return isReadIn(row, recon.whmeth) && !isBlank(recon.payees[row].code);
}

std::optional<Aptrans> postDifference(const Database& db, ReconRow row, const Reconciliation& recon, Date date)
{
    if (!canPost(row, recon))
        return {};
    std::optional<Aptrans> posted;
    db.transaction([&] {
        // Reads the ledger again inside the transaction instead of taking sums worked out earlier.
        // The charge posted below has a code within the range `qtrrecon` reads, so once dated in
        // the quarter it counts as posted the next time.
        const Decimal owed = figuresOf(row, recon, qtrrecon(db, recon)).owed;
        // Only a zero difference is passed over; a negative one is posted as it is.
        if (owed == 0)
            return;
        posted = chargeReconciliation(db, recon.payees[row], owed, reconText(row, recon.mwhqtr), date);
    });
    return posted;
}

Aptrans chargeReconciliation(const Database& db, const SavedPayee& payee, Decimal owed, const std::string& text,
                             Date date)
{
    // A payee missing from the master file is still charged, with a blank bank account.
    const std::optional<Apcustmr> master = db.find(apcustmr, &Apcustmr::number, payee.code);
    Books books{date};
    books.payable({.number = payee.code,
                   .c_name = payee.name,
                   .transdate = date,
                   .transcode = apcode::quarterlyReconciliation,
                   .amount = owed,
                   .bank_acct = master ? master->bank_acct : std::string(),
                   .bank_name = text,
                   .po_or_ref = text});
    books.write(db);
    // The books were made here and hold this one payable, so the first is the row just written.
    return books.payables().front();
}

} // namespace talvs::quarterly
