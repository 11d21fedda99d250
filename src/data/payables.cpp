/*
 * Works out balances from the payables ledger and finds or adds the payee and code rows that
 * postings need. `payeeBalance` sums `Aptrans::owed` over a payee's rows, so the code ranges
 * decide how each row counts. `salesTaxPayee` takes a new payee's number from `newPayeeNumber`,
 * and `hasNamesake` searches just what `shownPayees` lets through.
 */
#include "data/payables.h"

#include "data/ap_checks.h"
#include "data/banking.h"
#include "data/code_tables.h"
#include "data/find_or_add.h"

namespace talvs {

const Table<Apcustmr> apcustmr{"apcustmr", {Index{&Apcustmr::number}, Index{&Apcustmr::name}}};
const Table<Aptrans> aptrans{"aptrans", {Index{&Aptrans::number, &Aptrans::invoicenbr}, Index{&Aptrans::transdate}}};

// A payment of 80 under "100" gives -80. Its reversal under "110" holds -80 and gives 80, which
// restores the debt. A code outside the three ranges, such as "800", gives 0.
Decimal Aptrans::owed() const
{
    if (apcode::charges.contains(transcode))
        return amount;
    if (apcode::payments.contains(transcode) || apcode::deductionPayments.contains(transcode))
        return -amount;
    return 0;
}

void addReversalCode(const Database& db, const std::string& code)
{
    static const std::map<std::string, TransactionCode> wordings = {
        {apcode::voidedCheck, {.text = "VOID AP CHECK", .stmttext = "VOID AP CHECK"}},
        {apcode::voidedCheckCharge, {.text = "VOID AP CHECK", .stmttext = "VOID AP CHECK"}},
        {apcode::voidedPaycheck, {.text = "VOID PAYCHECK", .stmttext = "VOID PAYCHECK"}},
        {apcode::quarterlyReconciliation, {.text = "QTR RECONCILIATION", .stmttext = "QTR RECON"}},
    };
    // `at` throws std::out_of_range for a code without wording, so a new reversal code needs its
    // entry in the map.
    findOrAdd(db, aptrnscd, &TransactionCode::code, code, [&] { return wordings.at(code); });
}

Decimal payeeBalance(const Database& db, const std::string& payee, std::optional<std::int64_t> invoice)
{
    // `owed` reads just these two columns; if it comes to use another, that one must be fetched
    // here too.
    auto rows = db.from(aptrans).where(&Aptrans::number, payee).only({&Aptrans::transcode, &Aptrans::amount});
    if (invoice)
        rows = rows.where(&Aptrans::invoicenbr, *invoice);
    Decimal balance;
    rows.each([&](const Aptrans& row) { balance += row.owed(); });
    return balance;
}

bool payeeInUse(const Database& db, const std::string& payee)
{
    return db.from(aptrans).where(&Aptrans::number, payee).exists() ||
           db.from(acccheck).where(&Acccheck::number, payee).exists() ||
           db.from(apsnpsht).where(&Apsnpsht::number, payee).exists();
}

Term shownPayees()
{
    return upper(col(&Apcustmr::code)) != payeekind::bankTwin;
}

bool hasNamesake(const Database& db, const Apcustmr& payee)
{
    if (isBlank(payee.name))
        return false;
    // The payee's own row is left out, so saving it under an unchanged name finds no namesake.
    return db.from(apcustmr)
        .where(shownPayees())
        .where(&Apcustmr::name, payee.name)
        .where(rowId() != payee.rowId)
        .exists();
}

std::string newPayeeNumber(const Database& db, Random& random)
{
    for (;;) {
        const std::string number = std::to_string(random.between(1'000'000'000, 9'999'999'999));
        if (!db.from(apcustmr).where(&Apcustmr::number, number).exists())
            return number;
    }
}

Apcustmr salesTaxPayee(const Database& db, Random& random)
{
    if (const auto payee = db.from(apcustmr).where(upper(col(&Apcustmr::code)) == payeekind::salesTax).first())
        return *payee;
    return findOrAdd(db, apcustmr, &Apcustmr::code, payeekind::salesTax,
                     [&] { return Apcustmr{.number = newPayeeNumber(db, random), .name = "SALES TAX"}; });
}

std::int64_t timeStampInvoiceNumber(DateTime moment)
{
    // 9:05 on 3 July 2024 gives "0703240905" and so 703240905, without the leading zero.
    return val(moment.text("MMddyyHHmm")).whole();
}

} // namespace talvs
