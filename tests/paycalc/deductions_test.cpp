/*
 * Pays one test employee under deduction records of varied type, interval and formula, then checks
 * what reached the check, the deduction record and the deduback detail rows. Tests store records
 * with deduct, post lines, calculate, and reread the records with stored, because a calculation
 * changes the database row and not the local copy. The base case is 40 hours for 480.00 gross and
 * 407.76 net, from which many expected amounts follow. The DeleteCheck tests go the other way:
 * they remove a check, expect its lines, totals and counters back, and often calculate again to
 * show that the released work can be paid anew.
 */
#include "paycalc/pay_test.h"
#include "paycalc/tables.h"

namespace talvs::paycalc {
namespace {

using Deductions = PayTest;

// The record has no type, so its amount comes from formula1 alone. The running total starts at 3
// so that a test can tell adding from overwriting: a formula of 500 must leave 503.
Prdeduct byFormula(const char* code, const char* formula)
{
    return {.ded_code = code, .ded_accurl = 3, .addtogross = true, .formula1 = formula};
}

TEST_F(Deductions, EachTypeFindsItsAmount)
{
    // Type L takes the amount but no more than the rest of the limit: with 100 of 120 already
    // taken it takes 20, and with 130 taken it gives 10 back. PS takes its share of gross, 5% of
    // 480 = 24, even for code 5. For P the code picks the base: code 1 uses gross, 480 * 0.0333 =
    // 15.98, and code 5 uses net, 407.76 * 0.1 = 40.78. LP is capped by its limit, so 48 becomes
    // 30, and a missing limit caps it at 0.
    const struct {
        Prdeduct record;
        Decimal amount;
        bool finishes = false;
    } cases[] = {
        {{.ded_code = "W", .ded_type = "R", .ded_amount = 10}, 10},
        {{.ded_code = "W", .ded_type = "R", .ded_amount = 407.76_d}, 407.76_d},
        {{.ded_code = "Y", .ded_type = "L", .ded_limit = 120, .ded_amount = 50, .ded_accurl = 50}, 50},
        {{.ded_code = "Y", .ded_type = "L", .ded_limit = 120, .ded_amount = 50, .ded_accurl = 100}, 20, true},
        {{.ded_code = "Y", .ded_type = "L", .ded_limit = 120, .ded_amount = 50, .ded_accurl = 130}, -10, true},
        {{.ded_code = "5", .ded_type = "PS", .ded_limit = 120, .ded_percnt = 0.05_d}, 24},
        {{.ded_code = "1", .ded_type = "PS", .ded_limit = 120, .ded_percnt = 0.05_d, .ded_accurl = 130}, 0, true},
        {{.ded_code = "1", .ded_type = "P", .ded_percnt = 0.0333_d}, 15.98_d},
        {{.ded_code = "5", .ded_type = "P", .ded_percnt = 0.1_d}, 40.78_d},
        {{.ded_code = "1", .ded_type = "LP", .ded_limit = 30, .ded_percnt = 0.1_d}, 30},
        {{.ded_code = "1", .ded_type = "LP", .ded_percnt = 0.1_d}, 0},
        {{.ded_code = "C", .ded_type = "CN", .ded_limit = 900, .ded_percnt = 0.5_d}, 203.88_d},
    };
    for (const auto& [record, amount, finishes] : cases) {
        SCOPED_TRACE(record.ded_type + " for " + amount.text());
        startOver();
        const Prdeduct before = deduct(record);
        // The calculation runs inside this check; the reads below depend on it having happened. A
        // negative amount raises net pay, so -10 gives 417.76.
        EXPECT_EQ(payFortyHours().snp_net, 407.76_d - amount);
        const Prdeduct after = stored(prdeduct, before);
        EXPECT_EQ(after.ded_amount, amount);
        EXPECT_EQ(after.ded_accurl, before.ded_accurl + amount);
        EXPECT_EQ(after.ded_used && after.ded_purge, finishes);
        // A detail row is written even when the amount is 0.
        EXPECT_THAT(valuesOf(deduback, &Deduback::ded_amount), ElementsAre(amount));
    }
}

TEST_F(Deductions, WhatCannotBeTakenLeavesAnErrorAndNoDetailRow)
{
    // The first record is one cent above the net pay of 407.76, the smallest amount that must be
    // refused. Type CN is refused here for code Y, though code C accepts it.
    const std::pair<Prdeduct, const char*> cases[] = {
        {{.ded_code = "W", .ded_type = "R", .ded_amount = 407.77_d},
         "DEDUCTION W       408 net pay -- MAKES NET PAY NEG"},
        {{.ded_code = "W", .ded_type = "R", .ded_amount = 500, .nontaxable = true}, "MAKES NET PAY NEGATIVE"},
        {{.ded_code = "A", .ded_intrvl = "O", .ded_type = "R", .ded_amount = 500}, "MAKES NET PAY NEGATIVE"},
        {{.ded_code = "X", .ded_type = "R", .ded_ntpp = true}, "900000001 Don't Use Deduction Flag Set: X"},
        {{.ded_code = "Q", .ded_type = "R", .ded_amount = 5}, "DEDUCTION Q IS NOT A DEDUCTION CODE"},
        {{.ded_code = "W", .ded_intrvl = "O", .ded_amount = 5}, "DEDUCTION W HAS AN INVALID TYPE: BLANK"},
        {{.ded_code = "Y", .ded_type = "CN", .ded_amount = 5}, "DEDUCTION Y HAS AN INVALID TYPE: CN"},
        {{.ded_code = "A", .ded_type = "R", .ded_amount = 5, .nontaxable = true}, "CANNOT BE A NON CASH BENEFIT"},
    };
    for (const auto& [record, error] : cases) {
        SCOPED_TRACE(error);
        startOver();
        const Prdeduct before = deduct(record);
        EXPECT_EQ(payFortyHours().snp_net, 407.76_d);
        EXPECT_THAT(errors(), ElementsAre(HasSubstr(error)));
        EXPECT_FALSE(db.from(deduback).exists());
        const Prdeduct after = stored(prdeduct, before);
        // A refused deduction still counts its turn in ded_ppwmc, while the running total and the
        // used flag stay untouched.
        EXPECT_TRUE(after.ded_accurl == 0 && !after.ded_used && after.ded_ppwmc == 1);
    }
}

TEST_F(Deductions, IntervalsDecideWhichChecksTakeThem)
{
    // Three checks in one month, one in the next month, and one in that same month a year later.
    // The last shows that the year counts too: a monthly deduction taken in April 2026 is taken
    // again in April 2027.
    const Date checkDates[] = {{2026, 3, 6}, {2026, 3, 13}, {2026, 3, 20}, {2026, 4, 3}, {2027, 4, 2}};
    const struct {
        const char* code;
        const char* interval;
        int frequency;
        const char* takenOn;
    } cases[] = {
        {"W", "E", 2, "xx.xx"}, {"W", "E", 0, "x..xx"}, {"W", "M", 9, "x..xx"}, {"7", "O", 9, "x...."},
        {"Z", "E", 2, "xx.xx"}, {"Z", "E", 0, "....."}, {"Z", "M", 9, "x..xx"}, {"Z", "O", 9, "x..xx"},
    };
    for (const auto& [code, interval, frequency, takenOn] : cases) {
        startOver();
        deduct({.ded_code = code, .ded_intrvl = interval, .ded_freq = frequency, .ded_type = "R", .ded_amount = 5});
        std::string taken;
        for (const Date date : checkDates)
            taken += payFortyHours(date).*findDeductionCode(code)->amount == 5 ? 'x' : '.';
        EXPECT_EQ(taken, takenOn) << code << interval << frequency;
    }
}

TEST_F(Deductions, AMonthWithoutAYearIsComparedByMonthAlone)
{
    // A bare month matches March of any year, so the 2026 check takes nothing. The order of the
    // two checks matters, because the 2027 result depends on what the first calculation left in
    // the record.
    deduct({.ded_code = "W", .ded_intrvl = "M", .ded_lmu = " 3", .ded_type = "R", .ded_amount = 5});
    EXPECT_EQ(payFortyHours().snp_dedw, 0);
    EXPECT_EQ(payFortyHours(Date(2027, 3, 5)).snp_dedw, 5);
}

TEST_F(Deductions, CalculationOrderDecidesWhichIsRefused)
{
    // W is stored first but has the higher seq. Y goes first and leaves 107.76 of net pay, too
    // little for W's 300.
    deduct({.ded_code = "W", .ded_type = "R", .ded_amount = 300, .seq = 2});
    deduct({.ded_code = "Y", .ded_type = "R", .ded_amount = 300, .seq = 1});
    payFortyHours();
    EXPECT_THAT(valuesOf(deduback, &Deduback::ded_code), ElementsAre("Y"));
}

TEST_F(Deductions, TwoOrdersOfOneCodeAddUpToTheCheckToTheCent)
{
    // The second order works on what the first one left: 407.76 - 40.78 = 366.98, and a tenth of
    // that is 36.70. The check must carry the sum of the rounded amounts, 77.48, where the
    // unrounded shares would add up to 77.47.
    deduct({.ded_code = "C", .ded_type = "CN", .ded_limit = 900, .ded_percnt = 0.1_d});
    deduct({.ded_code = "C", .ded_type = "CN", .ded_limit = 900, .ded_percnt = 0.1_d});
    EXPECT_EQ(payFortyHours().snp_dedc, 77.48_d);
    EXPECT_THAT(valuesOf(deduback, &Deduback::ded_amount), ElementsAre(40.78_d, 36.70_d));
}

TEST_F(Deductions, RoundingNeverTakesNetPayBelowZero)
{
    // FICA is 6.355 and all that is left 94.655: both would be rounded up.
    post(paycode::otherPay, 1, 102.50_d);
    // All of 94.655 would round to 94.66, and with 6.36 FICA and 1.49 Medicare that makes 102.51,
    // a cent more than gross. So code 5 is refused, while W's 94.65 brings net pay to exactly
    // zero.
    deduct({.ded_code = "5", .ded_type = "LP", .ded_limit = 500, .ded_percnt = 1});
    deduct({.ded_code = "W", .ded_type = "R", .ded_amount = 94.65_d});
    const Check check = calculate();
    EXPECT_EQ(check.snp_dedw, 94.65_d);
    EXPECT_EQ(check.snp_net, 0);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("DEDUCTION 5")));
}

TEST_F(Deductions, ChildSupportIsNeverPaidToTheEmployee)
{
    // Taxes leave 92.35 of the 100, and the posted 150 takes that to -57.65. Half of a negative
    // base would be a payment to the employee, so the amount stops at 0. The nontaxable 300 stays
    // out of the base but does reach net: 92.35 + 300 - 150 = 242.35.
    post(paycode::otherPay, 1, 100);
    post(paycode::nonTaxable, 1, 300);
    post(paycode::deductionA, 1, 150);
    deduct({.ded_code = "C", .ded_type = "CN", .ded_limit = 500, .ded_percnt = 0.5_d});
    const Check check = calculate();
    EXPECT_EQ(check.snp_dedc, 0);
    EXPECT_EQ(check.snp_net, 242.35_d);
}

TEST_F(Deductions, NonCashBenefitsAndCodeLLeaveNetPayAlone)
{
    // All three amounts are recorded on the check without lowering net pay. The taxable mark on
    // code 7 sets tax_ben7 but adds no withholding here, or net would fall below 407.76.
    deduct({.ded_code = "7", .ded_type = "R", .ded_amount = 11, .nontaxable = true, .istaxable = true});
    deduct({.ded_code = "M", .ded_type = "R", .ded_amount = 12, .nontaxable = true});
    deduct({.ded_code = "L", .ded_type = "R", .ded_amount = 13});
    const Check check = payFortyHours();
    EXPECT_EQ(check.snp_net, 407.76_d);
    EXPECT_TRUE(check.snp_ben7 == 11 && check.tax_ben7 && check.snp_dedm == 12 && check.snp_dedl == 13);
}

TEST_F(Deductions, TheAdvanceCreditRaisesGrossAndNet)
{
    // 25 hours pay 300.00 and the credit adds 21.15 to gross. Taxes are still worked out on
    // 300.00. Though its interval is O, the credit is not marked used and leaves no detail row.
    const Prdeduct credit = deduct({.ded_code = "E", .ded_intrvl = "O"});
    post(paycode::regular, 25);
    const Check check = calculate();
    EXPECT_EQ(check.snp_gross, 321.15_d);
    EXPECT_EQ(check.snp_net, 282.62_d); // less 18.60, 15.58 and 4.35 on 300.00
    EXPECT_EQ(stored(prdeduct, credit).ded_accurl, 21.15_d);
    EXPECT_FALSE(db.from(deduback).exists() || stored(prdeduct, credit).ded_used);
}

TEST_F(Deductions, FormulasSeeTheCheckAsTheirPassFindsIt)
{
    // Added once, before the loop, since startOver must leave it in place: its 100 is what qfedwh
    // reads in the fourth case.
    add(sq, {.snp_number = ann.emp_number, .snp_fedwh = 100, .snp_dedf = 7});
    // The code decides how much of the check a formula can see. Code 8 runs before FICA is known,
    // so 5 + fica is 5. Code Z sees FICA but not yet federal tax, giving 29.76. Code 1 sees both
    // taxes and Medicare: 29.76 + 6.96 + 35.52 + 40 hours = 112.24. Names match in either case. A
    // negative result becomes 0 without an error, while an empty text, an unknown name, a division
    // by zero, a comparison and an oversized result fail.
    const struct {
        Prdeduct record;
        Decimal amount;
        bool fails = false;
    } cases[] = {
        {byFormula("1", "FICA + Mdcr + fedwh + REGhrs"), 112.24_d},
        {byFormula("8", "5 + fica"), 5},
        {byFormula("Z", "fica + fedwh"), 29.76_d},
        {byFormula("1", "qfedwh + mfica + sofar + ded_accurl"), 113},
        {byFormula("1", "regpay * 2"), 960},
        {byFormula("1", "-5"), 0},
        {byFormula("1", ""), 0, true},
        {byFormula("1", "ydeda"), 0, true},
        {byFormula("1", "1 / otpay"), 0, true},
        {byFormula("1", "regpay > 1"), 0, true},
        {byFormula("1", "regpay * 1000000000000"), 0, true},
    };
    for (const auto& [record, amount, fails] : cases) {
        SCOPED_TRACE(record.formula1);
        startOver();
        const Prdeduct before = deduct(record);
        EXPECT_EQ(payFortyHours().*findDeductionCode(record.ded_code)->amount, amount);
        EXPECT_EQ(stored(prdeduct, before).value1, amount);
        // A failed formula still leaves a detail row, with amount 0, unlike the refused deductions
        // above.
        EXPECT_THAT(valuesOf(deduback, &Deduback::ded_amount), ElementsAre(amount));
        if (fails)
            EXPECT_THAT(errors(), ElementsAre(testing::StartsWith("DEDUCTION 1 FORMULA FAILED")));
        else
            EXPECT_THAT(errors(), IsEmpty());
    }
}

TEST_F(Deductions, AOneTimeFormulaIsTakenOnceAndThenClosedThoughNetPayGoesBelowZero)
{
    Prdeduct record = byFormula("W", "500");
    record.ded_intrvl = dedinterval::once;
    record = deduct(record);
    // Formula amounts skip the net pay test that refuses a typed amount: 407.76 - 500 = -92.24,
    // with no error logged.
    EXPECT_EQ(payFortyHours().snp_net, -92.24_d);
    const Prdeduct after = stored(prdeduct, record);
    EXPECT_TRUE(after.ded_used && after.ded_purge && after.ded_accurl == 503);
    EXPECT_EQ(payFortyHours().snp_dedw, 0);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Deductions, TheTickedAmountsMakeAFormulasBase)
{
    // tgross is built from the ticked parts: pay is added, taxes and deductions are subtracted.
    // FICA is 6.2% of 500, or 31. The double time line has 0 hours, and the 99 posted by hand for
    // code A is not part of the base; only the stored deduction's 10 is.
    Prdeduct record = byFormula("2", "tgross * percent1");
    record.percent1 = 0.1_d;
    record.lregpay = record.lotpay = record.lfica = record.ldeda = true;
    deduct({.ded_code = "A", .ded_type = "R", .ded_amount = 10});
    record = deduct(record);
    post(paycode::overtime, 1, 20);
    post(paycode::doubleTime, 0, 24);
    post(paycode::deductionA, 1, 99);

    EXPECT_EQ(payFortyHours().snp_ded2, 45.90_d);
    EXPECT_EQ(stored(prdeduct, record).tgross, 459); // 480 + 20 - 31 - 10
}

using DeleteCheck = PayTest;

TEST_F(DeleteCheck, TheEarlierOfTwoChecksGivesBackItsOwnLinesAndAmounts)
{
    const Prdeduct first = deduct({.ded_code = "A", .ded_intrvl = "O", .ded_type = "R", .ded_amount = 30});
    const Prdeduct second = deduct({.ded_code = "A", .ded_type = "L", .ded_limit = 70, .ded_amount = 50});
    const Prdeduct monthly = deduct({.ded_code = "X", .ded_intrvl = "M", .ded_type = "R", .ded_amount = 9});
    const Prdeduct share = deduct({.ded_code = "1", .ded_type = "P", .ded_percnt = 0.1_d});
    const Check earlier = payFortyHours();
    post(paycode::regular, 10);
    const Check later = calculate();
    // Both checks carry the same dedser, so that stamp cannot tell their lines apart and the
    // removal has to go by something else.
    ASSERT_EQ(earlier.dedser, later.dedser);

    remove(earlier);
    EXPECT_THAT(valuesOf(postempt, &Postempt::prprocess), ElementsAre(false, true));
    // The totals stood at 30, 70, 9 and 60. The earlier check had taken 30, 50, 9 and 48; what
    // stays is the later check's 20 and 12.
    EXPECT_THAT(valuesOf(prdeduct, &Prdeduct::ded_accurl), ElementsAre(0, 20, 0, 12));
    EXPECT_THAT(valuesOf(prdeduct, &Prdeduct::ded_used), testing::Each(false));
    EXPECT_EQ(stored(prdeduct, share).ded_ppwmc, 1);
    EXPECT_THAT(valuesOf(deduback, &Deduback::check_id), testing::Each(later.check_id));

    // The released 40 hours are paid again, so the monthly deduction, the one-time deduction and
    // the limited one are all taken a second time.
    EXPECT_EQ(calculate().snp_dedx, 9);
    EXPECT_TRUE(stored(prdeduct, first).ded_used);
    EXPECT_EQ(stored(prdeduct, second).ded_accurl, 70);
    EXPECT_EQ(stored(prdeduct, monthly).ded_accurl, 9);
}

TEST_F(DeleteCheck, FreesItsTurnOfTheMonthThoughALaterCheckWasCountedBeyondTheLimit)
{
    // With one turn a month, the second check is counted but takes nothing. Removing the first
    // frees the turn for its replacement. Removing the second afterwards must free none, as the
    // replacement now holds it.
    deduct({.ded_code = "X", .ded_intrvl = "E", .ded_freq = 1, .ded_type = "R", .ded_amount = 9});
    const Check first = payFortyHours();
    const Check second = payFortyHours();
    ASSERT_EQ(second.snp_dedx, 0);

    remove(first);
    EXPECT_EQ(calculate().snp_dedx, 9);
    remove(second);
    EXPECT_EQ(calculate().snp_dedx, 0);
}

TEST_F(DeleteCheck, GivesBackLeaveThatPaidNothing)
{
    // The line of 8 hours at a rate of 0 adds no pay but still uses leave. Both lines, 12 hours in
    // all, must come back to restore 20.
    db.from(benefit).update({{&Benefit::emp_eligvc, 20}});
    post(paycode::vacation, 8, 0);
    post(paycode::vacation, 4);
    remove(calculate());
    EXPECT_EQ(benefitOf(db, ann.emp_number).emp_eligvc, 20);
}

TEST_F(DeleteCheck, LinesThatWereBilledMeanwhileComeBackUnpaidAndStillBilled)
{
    db.from(benefit).update({{&Benefit::emp_eligsk, 10}});
    post(paycode::sick, 8, 12, [](Postempt& line) { line.dedser = "03/09/202608:00:00"; });
    const Check check = payFortyHours();
    // Plays the billing run: the lines move to postback, marked as billed. Removing the check has
    // to find them there and bring them back without losing that mark.
    db.from(postempt).copyTo(postback, {{&Postempt::arprocess, true}});
    db.from(postempt).remove();

    remove(check);
    EXPECT_FALSE(db.from(postback).exists());
    EXPECT_THAT(valuesOf(postempt, &Postempt::arprocess), ElementsAre(true, true));
    // The sick line keeps the stamp it was posted with; removal must not overwrite it with the
    // check's.
    EXPECT_THAT(valuesOf(postempt, &Postempt::dedser), ElementsAre("03/09/202608:00:00", "03/11/202609:30:00"));
    EXPECT_EQ(benefitOf(db, ann.emp_number).emp_eligsk, 10);

    const Deleacti logged = db.from(deleacti).first().value();
    EXPECT_EQ(logged.emp_name + logged.initial, "ABLE, ANN B.ADM");
    EXPECT_EQ(logged.snp_net, check.snp_net);
    // A check can be removed once only. The refused second attempt must not disturb the restored
    // lines, which then pay the same net again.
    EXPECT_THROW(remove(check), Refusal);
    EXPECT_EQ(calculate().snp_net, check.snp_net);
}

TEST_F(DeleteCheck, ACheckThatWasNotCalculatedReleasesNothing)
{
    // The line was marked processed by hand, not by a calculation. Removing a check that did not
    // come from one must leave the mark alone.
    post(paycode::placement, 1, 900, [](Postempt& line) { line.prprocess = true; });
    remove(add(prsnapc, {.snp_number = ann.emp_number}));
    EXPECT_THAT(valuesOf(postempt, &Postempt::prprocess), ElementsAre(true));
}

} // namespace
} // namespace talvs::paycalc
