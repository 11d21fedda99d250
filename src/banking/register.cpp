/*
 * Builds the register of one bank account, voids a posted AP check and prepares two reports. The
 * running balance is computed, not read: registerRows() loads the stored rows and rebalance()
 * fills `currcrd`, which balanceOn(), ckprt() and voidCheck() then take from the rows they are
 * handed. Rows that a caller has added, removed or changed therefore need rebalance() again first.
 * A void touches several tables under one lock and in one transaction.
 */
#include "banking/register.h"

#include "banking/tables.h"
#include "data/books.h"
#include "data/code_tables.h"
#include "data/payables.h"
#include "payables/check_queue.h"
#include "platform/store/query.h"

#include <algorithm>
#include <cctype>

namespace talvs::banking {
namespace {

/// The whole number that the check number is, or nothing when it holds anything but digits.
std::optional<std::int64_t> checkNumberValue(const std::string& cknumber)
{
    const std::string text = trimmed(cknumber);
    // Twelve digits at most keep the value well inside std::int64_t, so std::stoll cannot
    // overflow. A sign, a letter or an inner space gives nothing.
    if (text.empty() || text.size() > 12 ||
        !std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    return std::stoll(text);
}

void fillShownRow(RegisterRow& row, const Apsnpsht& stored)
{
    row.regrow = stored.rowId;
    row.isdesc = !isBlank(stored.desc);
    row.amtdep = stored.depositAmount();
    row.amtpaid = stored.checkAmount();
    row.aname = isBlank(stored.name) ? trimmed(stored.ledname) : trimmed(stored.name);
    row.ckorder = checkNumberValue(stored.cknumber).value_or(-1);
    row.typelabel = stored.label();
    // Assigns only the Apsnpsht part, so the derived columns filled above stay as they are.
    static_cast<Apsnpsht&>(row) = stored;
}

void ensureVoidCode(const Database& db, const char* code)
{
    if (!db.find(aptrnscd, &TransactionCode::code, std::string(code)))
        db.insert(aptrnscd, {.code = code, .text = "VOID AP CHECK", .stmttext = "VOID AP CHECK"});
}

} // namespace

std::vector<RegisterRow> registerRows(const Database& db, const std::string& account)
{
    std::vector<RegisterRow> rows;
    if (!db.find(cacct, &Cacct::number, account))
        return rows;
    // In the register's order; rebalance() gives them their running balances. Counted first: a vector that grew to
    // hold the rows of a long history would move them all more than once.
    const auto stored = db.from(apsnpsht).where(&Apsnpsht::bank_acct, account);
    rows.reserve(static_cast<std::size_t>(stored.count()));
    stored.orderBy({&Apsnpsht::ckdate, &Apsnpsht::cknumber}).each([&](const Apsnpsht& row) {
        fillShownRow(rows.emplace_back(), row);
    });
    rebalance(rows);
    return rows;
}

Decimal rebalance(std::vector<RegisterRow>& rows)
{
    // Check numbers compare as text, so on one date "10" comes before "9". This has to agree with
    // the query's order in registerRows(), or a fresh load would need sorting again.
    const auto comesFirst = [](const RegisterRow& a, const RegisterRow& b) {
        if (a.ckdate != b.ckdate)
            return a.ckdate < b.ckdate;
        return a.cknumber < b.cknumber;
    };
    // As read, the rows are in this order already.
    if (!std::ranges::is_sorted(rows, comesFirst))
        std::ranges::stable_sort(rows, comesFirst);
    Decimal balance;
    for (RegisterRow& row : rows) {
        // A deposit of 100.00 followed by a check of 30.00 leaves 100.00 and then 70.00 in
        // `currcrd`, over whatever was there.
        balance += row.amtdep - row.amtpaid;
        row.currcrd = balance;
    }
    return balance;
}

Decimal balanceOn(const std::vector<RegisterRow>& rows, Date day)
{
    Decimal balance;
    // Takes the last match in the order given, so the rows must be sorted by date and already
    // carry their balances.
    for (const RegisterRow& row : rows)
        if (row.ckdate <= day)
            balance = row.currcrd;
    return balance;
}

std::string checkNumberShown(const std::string& cknumber)
{
    const auto value = checkNumberValue(cknumber);
    // Returns the text and not the value, so "00123" keeps its zeros, while "0000" gives an empty
    // string.
    return value && *value > 0 ? trimmed(cknumber) : std::string();
}

VoidedCheck voidCheck(const Database& db, const Cacct& account, const RegisterRow& row)
{
    Lock lock;
    try {
        // Taken before the transaction and declared outside it, so the lock is still held when the
        // transaction ends.
        lock = db.lock(payables::bankRegisterLock);
    } catch (const InUse&) {
        throw InUse("Sorry history cannot be appended at this time", "File In Use!!!");
    }
    VoidedCheck voided;
    db.transaction([&] {
        // The view's row may be old, so the stored one is read again and compared field by field.
        // `currcrd` is left out, since the view holds a computed balance there.
        const auto stored = db.reread(apsnpsht, static_cast<RowId>(row.regrow));
        if (!stored || trimmed(stored->cknumber) != trimmed(row.cknumber) || stored->bank_acct != row.bank_acct ||
            stored->name != row.name || stored->amount != row.amount || stored->ckdate != row.ckdate ||
            stored->r != row.r)
            throw Refusal("Error Check Not Found");
        ensureVoidCode(db, apcode::voidedCheckCharge);
        ensureVoidCode(db, apcode::voidedCheck);

        const std::string check = trimmed(stored->cknumber);
        // The payment that the check made: of its payee and its account, since check numbers repeat across accounts.
        const auto payment = db.from(aptrans)
                                 .where(&Aptrans::number, std::string(stored->number))
                                 .where(&Aptrans::bank_acct, std::string(stored->bank_acct))
                                 .where(&Aptrans::amount, stored->amount)
                                 .all();
        const auto paid = std::ranges::find_if(
            payment, [&](const Aptrans& candidate) { return trimmed(candidate.cknumber) == check; });

        Books books{stored->ckdate};
        // The negative amount cancels the check: one of 250.00 gets a payable of -250.00, dated as
        // the check was.
        Aptrans& offset = books.payable({.number = stored->number,
                                         .transdate = stored->ckdate,
                                         .transcode = apcode::voidedCheck,
                                         .amount = -stored->amount,
                                         .bank_name = stored->name,
                                         .cknumber = check,
                                         .reference = "Vd Ap Ck -- " + check});
        // The ledger account and invoice come from the original payment when it is found.
        // Otherwise the bank account's own ledger account is used and no invoice is set.
        if (paid != payment.end()) {
            offset.bank_acct = paid->bank_acct;
            offset.lednum = paid->lednum;
            offset.ledname = paid->ledname;
            offset.invoicenbr = paid->invoicenbr;
        } else {
            offset.bank_acct = account.number;
            offset.lednum = account.lednum;
            offset.ledname = account.ledname;
        }
        books.write(db);
        voided.offset = books.payables().front();

        Apsnpsht copy = *stored;
        copy.desc = "";
        copy.currcrd = row.currcrd;
        db.insert(voidapck, copy);
        voided.log = db.insert(apvdhist, {.item = "Check# - " + check,
                                          .account = std::string(stored->number) + " -- " + trimmed(stored->name),
                                          .amount = stored->amount,
                                          .serial = stored->bank_name});
        db.remove(apsnpsht, *stored);
    });
    return voided;
}

Report ckprt(const Cacct& account, const std::vector<RegisterRow>& rows, DateRange period)
{
    std::vector<RegisterRow> chosen;
    // The chosen rows keep the balances they had in the full register, so the first one already
    // includes what came before the period.
    for (const RegisterRow& row : rows)
        if (period.contains(row.ckdate))
            chosen.push_back(row);
    return Report{"CKPRT", std::move(chosen)}
        .set("bankname", trimmed(account.name))
        .set("banknumber", trimmed(account.number))
        .set("sdate", period.first)
        .set("fdate", period.last);
}

Report voidLog(const Apvdhist& log)
{
    return Report{"aptrslog", std::vector<Apvdhist>{log}};
}

} // namespace talvs::banking
