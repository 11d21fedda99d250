/*
 * Sets the state tax figures of a period beside the ledger charges of their payees and posts what
 * is left. The ledger sums feed the row figures, and posting runs both again inside its own
 * transaction instead of taking figures from the caller. The payees must already be in the
 * reconciliation, because a row with a blank payee code sums to nothing and cannot post. They are
 * loaded and saved in two ways: one `qtrinfo` row for each state, or one pair of settings shared
 * by every state.
 */
#include "quarterly/state_reconciliation.h"

#include "data/books.h"
#include "data/settings.h"
#include "data/state_files.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "quarterly/tables.h"

#include <set>

namespace talvs::quarterly {

namespace {

// Tests the month alone; the ledger query has already kept to the check year. On the unemployment
// screen the quarter comes from whole-number division: May gives (5 - 1) / 3 + 1 = 2.
bool counted(const StateReconciliation& recon, Date date)
{
    if (recon.unemploymentOnly)
        return (date.month() - 1) / 3 + 1 == recon.mwhqtr;
    return date.month() >= recon.begmo && date.month() <= recon.selmo;
}

// Compares trimmed, upper-case codes in memory. Row order makes the first match win, so loading
// and saving reach the same row if a state ever has two.
std::optional<QtrInfo> qtrinfoRow(const Database& db, const std::string& state)
{
    const std::string wanted = upper(trimmed(state));
    for (const QtrInfo& row : db.from(qtrinfo).orderBy({rowId()}).all()) {
        if (upper(trimmed(row.stateid)) == wanted)
            return row;
    }
    return std::nullopt;
}

} // namespace

StatePostedSums statePostedSums(const Database& db, const StateReconciliation& recon)
{
    StatePostedSums sums;
    if (recon.myyear <= 0)
        return sums;
    // A set, so a payee that stands on both rows is asked for once.
    std::set<std::string> numbers;
    for (const SavedPayee& payee : recon.payees) {
        if (!isBlank(payee.code))
            numbers.insert(payee.code);
    }
    if (numbers.empty())
        return sums;
    const std::vector<Aptrans> rows =
        db.from(aptrans)
            .where(col(&Aptrans::number).in(numbers))
            .where(col(&Aptrans::transcode).between("500", "589"))
            .where(col(&Aptrans::transdate).within({Date(recon.myyear, 1, 1), Date(recon.myyear, 12, 31)}))
            .only({&Aptrans::number, &Aptrans::transdate, &Aptrans::amount})
            .all();
    // Sums from the rows already read, so both payees cost one query.
    const auto add = [&](StateRow row, Decimal& sum) {
        const SavedPayee& payee = recon[row];
        if (isBlank(payee.code))
            return;
        for (const Aptrans& charge : rows) {
            if (charge.number == payee.code && counted(recon, charge.transdate))
                sum += charge.amount;
        }
    };
    add(StateRow::Withholding, sums.wepaidst);
    add(StateRow::Unemployment, sums.wepaidus);
    return sums;
}

RowFigures stateFigures(StateRow row, const StateReconciliation& recon, const StatePostedSums& sums)
{
    // The amount due is brought to cents before the subtraction. With 1,250.00 due and 1,000.00
    // charged, 250.00 is owed; charges above the amount due make it negative.
    const Decimal due = (row == StateRow::Withholding ? recon.empstat : recon.ourunp).cents();
    const Decimal balance = sums.of(row);
    return {due, balance, due - balance};
}

Decimal stateTotalToPay(const StateReconciliation& recon)
{
    // Each amount is brought to cents before adding, so the total agrees with the two rows as
    // shown; adding first could differ by a cent.
    return recon.empstat.cents() + recon.ourunp.cents();
}

std::string stateReconText(StateRow row, int quarter)
{
    return (row == StateRow::Withholding ? "STATE QTR RECON -- " : "UNEMP QTR RECON -- ") + std::to_string(quarter);
}

bool canPost(StateRow row, const StateReconciliation& recon)
{
    if (recon.unemploymentOnly && row != StateRow::Unemployment)
        return false;
    return !isBlank(recon[row].code);
}

Date postingDate(const StateReconciliation& recon, Date chosen)
{
    // With a cut-off of June 30, a chosen July 3 becomes June 30 and a chosen June 12 stands. An
    // empty cut-off limits nothing.
    if (!recon.unemploymentOnly && !recon.cutoffdate.empty() && chosen > recon.cutoffdate)
        return recon.cutoffdate;
    return chosen;
}

std::optional<Aptrans> postStateDifference(const Database& db, StateRow row, const StateReconciliation& recon,
                                           Date chosen)
{
    if (!canPost(row, recon))
        return {};
    const Date date = postingDate(recon, chosen);
    std::optional<Aptrans> posted;
    db.transaction([&] {
        // Read inside the transaction, so the difference rests on the ledger that the posting goes
        // into.
        const Decimal owed = stateFigures(row, recon, statePostedSums(db, recon)).owed;
        // Leaves only the lambda: `posted` stays empty and the caller gets nothing. A negative
        // difference is not stopped here.
        if (owed == 0)
            return;
        posted = chargeReconciliation(db, recon[row], owed, stateReconText(row, recon.mwhqtr), date);
    });
    return posted;
}

std::array<SavedPayee, 2> qtrinfoPayees(const Database& db, const std::string& state)
{
    const std::optional<QtrInfo> row = qtrinfoRow(db, state);
    if (!row)
        return {};
    // Withholding first, then unemployment: the order in which `StateRow` indexes the payees.
    return {SavedPayee{row->stwh_no, row->stwh_name}, SavedPayee{row->stun_no, row->stun_name}};
}

void saveQtrinfoPayee(const Database& db, const std::string& state, StateRow row, const SavedPayee& payee)
{
    db.transaction([&] {
        std::optional<QtrInfo> stored = qtrinfoRow(db, state);
        // Starts from the stored row, so the other payee and the FICA and Medicare columns keep
        // their values. A new row gets its code trimmed and in upper case.
        QtrInfo changed = stored ? *stored : QtrInfo{.stateid = upper(trimmed(state))};
        if (row == StateRow::Withholding) {
            changed.stwh_no = payee.code;
            changed.stwh_name = payee.name;
        } else {
            changed.stun_no = payee.code;
            changed.stun_name = payee.name;
        }
        if (stored)
            db.update(qtrinfo, changed);
        else
            db.insert(qtrinfo, changed);
    });
}

std::array<SavedPayee, 2> qsrstuffPayees(const Database& db)
{
    return {SavedPayee{db.get(qsrstuff::mstcode), db.get(qsrstuff::mstname)},
            SavedPayee{db.get(qsrstuff::muscode), db.get(qsrstuff::musname)}};
}

void saveQsrstuffPayees(const Database& db, const std::array<SavedPayee, 2>& payees)
{
    // One transaction, so a code is never stored without its name, nor one payee without the
    // other.
    db.transaction([&] {
        db.set(qsrstuff::mstcode, payees[0].code);
        db.set(qsrstuff::mstname, payees[0].name);
        db.set(qsrstuff::muscode, payees[1].code);
        db.set(qsrstuff::musname, payees[1].name);
    });
}

} // namespace talvs::quarterly
