/*
 * Reads the agency's tables and compares sums kept in one with sums kept in another, keyed by
 * check, deduction or invoice. expectBooksAgree first wants the work tables empty, then runs six
 * comparisons that do not depend on one another. Those that need checks take them from history,
 * where a voided check and its negated copy cancel out, or from paychecks, where the voided check
 * still counts. Comparing whole maps catches a missing key as well as a wrong amount.
 */
#include "books.h"

#include "banking/tables.h"
#include "checkrun/period_totals.h"
#include "checkrun/sides.h"
#include "checkrun/tables.h"
#include "data/ar_payments.h"
#include "data/banking.h"
#include "data/deductions.h"
#include "data/invoices.h"
#include "data/pay_cycle.h"
#include "data/payables.h"
#include "data/receivables.h"
#include "data/timecards.h"
#include "paycalc/tables.h"
#include "platform/core/text.h"
#include "yearend/new_year_purge.h"

#include <gmock/gmock.h>

namespace talvs::nothing_lost {
namespace {

using Sums = std::map<std::int64_t, Decimal>;

/// The history, with the year that the last new-year purge set aside.
std::vector<Check> history(const Database& db)
{
    std::vector<Check> checks = db.from(prsnpsht).all();
    if (const std::string copy = db.get(yearend::purgenyr::year_copy); !copy.empty())
        std::ranges::copy(db.from(*yearend::yearCopyTable(copy)).all(), std::back_inserter(checks));
    return checks;
}

/// The history without the negated copies that voids have added.
std::vector<Check> paychecks(const Database& db)
{
    std::vector<Check> checks = history(db);
    // Of a check of 500.00 and its copy of -500.00 the first stays. A check of zero gross is
    // dropped as well.
    std::erase_if(checks, [](const Check& check) { return check.snp_gross <= 0; });
    return checks;
}

// The comparisons after this one read the history tables, and a row still waiting here would be
// missing from them.
void expectNothingWaits(const Database& db)
{
    EXPECT_EQ(db.from(postempt).count(), 0);
    EXPECT_EQ(db.from(prsnapc).count(), 0);
    EXPECT_EQ(db.from(deduback).count(), 0);
}

/// A void takes the rate off its lines, but leaves their hours.
void expectEveryLinePaidOnce(const Database& db)
{
    const auto voided = db.from(voidchks).byKey(&Check::check_id);
    Sums hoursWorked, hoursPaid, earned, paid;
    for (const Postempt& line : db.from(postback).all()) {
        // Adding 0 still creates the key, so a line without hours needs its check too. Take 40
        // hours at 10.00 on a voided check: earned gets 0 and paid gets 400.00 - 400.00 = 0, while
        // both sums of hours stay at 40.
        hoursWorked[line.check_id] += paycode::isHourly(line.transcode) ? line.units : 0;
        earned[line.check_id] += voided.contains(line.check_id) ? 0 : line.payAmount();
    }
    for (const Check& check : paychecks(db))
        hoursPaid[check.check_id] += check.snp_reghrs + check.snp_othrs;
    for (const Check& check : history(db))
        paid[check.check_id] += check.snp_gross;
    EXPECT_EQ(hoursPaid, hoursWorked);
    EXPECT_EQ(paid, earned);
    // The map has one entry for each check, so a check voided twice makes the row count larger.
    EXPECT_EQ(db.from(voidchks).count(), std::ssize(voided));
}

/// Each number below the next one is on one check, which may have been deleted since. Unprinted checks have none.
void expectEveryCheckNumberUsedOnce(const Database& db)
{
    std::vector<std::int64_t> used;
    for (const Check& check : paychecks(db))
        used.push_back(val(check.snp_check).whole());
    db.from(deleacti).each([&](const Deleacti& check) { used.push_back(val(check.snp_cknum).whole()); });
    std::erase(used, 0);
    std::ranges::sort(used);
    // front() below needs an element. A failure here leaves only this function, and the later
    // comparisons still run.
    ASSERT_FALSE(used.empty());

    // With 1001, 1002 and 1004 used and 1005 next, given runs from 1001 to 1004 and the missing
    // 1003 fails. A number used twice fails too.
    std::vector<std::int64_t> given;
    for (std::int64_t number = used.front(); number < val(db.get(ckdate::cc_cknum)).whole(); ++number)
        given.push_back(number);
    EXPECT_EQ(used, given);
}

void expectDeductionsTakenOnce(const Database& db)
{
    Sums withheld, listed, accrued, taken;
    for (const Check& check : paychecks(db))
        withheld[check.check_id] = check.snp_dedc + check.snp_dedx + check.snp_dedz;
    for (const Prdeduct& deduction : db.from(prdeduct).all())
        accrued[deduction.deduction_id] += deduction.ded_accurl;
    for (const Deduback& row : db.from(deduhist).all()) {
        listed[row.check_id] += row.ded_amount;
        taken[row.deduction_id] += row.ded_amount;
    }
    // A check without deductions has a 0 here but no row in deduhist, so zeros go before the maps
    // are compared.
    for (Sums* sums : {&withheld, &accrued})
        std::erase_if(*sums, [](const auto& sum) { return sum.second == 0; });
    EXPECT_EQ(listed, withheld);
    EXPECT_EQ(taken, accrued);
}

void expectBankAndPayablesAgree(const Database& db)
{
    const auto owedTo = [&](const Term& payees) {
        return db.from(aptrans)
            .where(db.from(apcustmr).where(payees).holds(&Apcustmr::number, &Aptrans::number))
            .sum(&Aptrans::amount);
    };
    // A void must cancel in the bank and payables too, so its copy counts: 300.00 and -300.00 add
    // nothing.
    Check paid;
    for (const Check& check : history(db))
        addAmounts(paid, check);
    EXPECT_EQ(db.from(apsnpsht).where(&Apsnpsht::transcode, bankcode::payroll).sum(&Apsnpsht::amount), paid.snp_net);
    EXPECT_EQ(owedTo(col(&Apcustmr::code) == payeekind::state), checkrun::stateTax(paid));
    EXPECT_EQ(owedTo(col(&Apcustmr::ctype) == payeetype::deductions), paid.snp_dedc + paid.snp_dedx + paid.snp_dedz);
    // The statement update copies an invoice's tax onto each of its rows; the invoice row holds it once.
    EXPECT_EQ(owedTo(col(&Apcustmr::code) == payeekind::salesTax),
              db.from(artrans).where(&Artrans::transcode, arcode::invoice).sum(&Artrans::satax));
}

void expectEveryLineBilledOnce(const Database& db)
{
    Sums billable, printed, booked;
    for (const Postempt& line : db.from(postback).where(col(&Postempt::timecard) != staffTimecard).all())
        billable[line.invoicenbr] += line.billAmount();
    // An invoice's rows may be in either table. A summary row adds 0, or its amount would be
    // counted beside the lines.
    for (const Table<Arinvrcd>* invoices : {&arinvrcd, &arinvbak})
        db.from(*invoices).each(
            [&](const Arinvrcd& row) { printed[row.invcenbr] += row.isSummary() ? 0 : row.billAmount(); });
    // Billed time carries no tax, so an invoice of 1,080.00 with 80.00 tax is booked as 1,000.00.
    // emplace refuses a number that is already there.
    for (const Artrans& invoice : db.from(artrans).where(&Artrans::transcode, arcode::invoice).all()) {
        EXPECT_TRUE(booked.emplace(invoice.invoicenbr, invoice.amount - invoice.satax).second)
            << "two invoices are numbered " << invoice.invoicenbr;
    }
    EXPECT_EQ(printed, billable);
    EXPECT_EQ(booked, billable);
}

/// These clients pay an invoice whole or not at all. A charge added to an invoice is owed with it.
void expectEveryInvoiceSettledOnce(const Database& db)
{
    Sums owed, received;
    for (const Artrans& row : db.from(artrans).all()) {
        const bool charged = row.transcode == arcode::invoice || arcode::charges.contains(row.transcode);
        (charged ? owed : received)[row.invoicenbr] += row.amount;
    }
    // An invoice that received nothing is not compared. A payment on an unknown invoice meets an
    // owed amount of 0 and fails.
    for (const auto& [invoice, amount] : received)
        EXPECT_EQ(amount, owed[invoice]) << "on invoice " << invoice;
    // Every payment received waits for the bank or has been deposited.
    EXPECT_EQ(db.from(cashrecp).sum(&Cashrecp::amount) + db.from(cashdep).sum(&Cashrecp::amount),
              db.from(artrans).where(&Artrans::transcode, arcode::payment).sum(&Artrans::amount));
}

} // namespace

void expectBooksAgree(const Database& db)
{
    expectNothingWaits(db);
    expectEveryLinePaidOnce(db);
    expectEveryCheckNumberUsedOnce(db);
    expectDeductionsTakenOnce(db);
    expectBankAndPayablesAgree(db);
    expectEveryLineBilledOnce(db);
    expectEveryInvoiceSettledOnce(db);
}

} // namespace talvs::nothing_lost
