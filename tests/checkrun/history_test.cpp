/*
 * Checks three operations on paid checks straight against the database, with no window: rebuilding
 * the month, quarter and year totals, working out the register's totals, and voiding a check. The
 * totals test writes history rows itself, while the void tests build a run with addCheck and
 * deduct, let append post it, and then reverse it. A void has to come after the append, because
 * its row id is one from prsnpsht. Results are read back from the tables, mostly as lines of
 * chosen columns, and the amounts are small enough to work out by hand.
 */
#include "checkrun/pay_history.h"
#include "checkrun/pay_runs.h"
#include "checkrun/period_totals.h"
#include "checkrun/registers.h"
#include "checkrun/tables.h"
#include "checkrun/void_check.h"
#include "data/ap_checks.h"
#include "data/banking.h"
#include "data/ledger.h"

namespace talvs::checkrun {
namespace {

class History : public PayRuns<AgencyTest> {
protected:
    // Writes a history row directly, without a run or an append, so that a test can choose month,
    // gross and number freely. qtrnum is left unset for the rebuild to fill in.
    void paid(const Premploy& employee, int month, Decimal gross, const std::string& number = {})
    {
        add(prsnpsht, {.snp_number = employee.emp_number,
                       .snp_ename = employee.emp_name,
                       .snp_ckdate = {2026, month, 15},
                       .snp_check = number,
                       .snp_gross = gross});
    }
    void rebuild(int quarter, int month)
    {
        Progress silent;
        rebuildTotals(db, quarter, month, silent);
    }
    // Takes whichever row the history table returns first, so a test must have the check it means
    // in that place, and at least one row must exist.
    VoidedCheck voidFirst() { return voidCheck(db, db.from(prsnpsht).first()->rowId, voidDay); }

    // Falls in the quarter after payDay, 13 March, so a reversal can be told from its original by
    // date and counts in a different month and quarter.
    const Date voidDay{2026, 4, 2};
};

TEST_F(History, TotalsCoverTheMonthTheQuarterAndTheYearSoFar)
{
    paid(ann, 2, 1, "       123");
    paid(ann, 4, 20, "12A");
    paid(bob, 4, 300, "1234567890");
    paid(ann, 5, 4000);
    // June is in quarter 2 but after the month asked for, so its 50,000 must appear in none of the
    // three totals.
    paid(ann, 6, 50000, "VOID");
    // A leftover total for an employee without history. It must be gone once sm has been rebuilt.
    add(sm, {.snp_number = sue.emp_number});

    rebuild(2, 5);

    const ColumnRefs columns = {"snp_ename", "snp_ckdate", "snp_gross"};
    // For Ann, May alone is 4,000, April and May make 20 + 4,000 = 4,020, and February's 1 brings
    // the year to 4,021. Each total carries the date of the earliest check it counts.
    EXPECT_THAT(lines(sm, columns), ElementsAre("ABLE, ANN B. 05/15/2026 4000"));
    EXPECT_THAT(lines(sq, columns), ElementsAre("BAKER, BOB 04/15/2026 300", "ABLE, ANN B. 04/15/2026 4020"));
    EXPECT_THAT(lines(sy, columns), ElementsAre("BAKER, BOB 04/15/2026 300", "ABLE, ANN B. 02/15/2026 4021"));
    // The rebuild also rewrites the history rows. A number made of digits is padded with zeros to
    // ten places, so 123 becomes 0000000123 and a blank one becomes ten zeros, while 12A and VOID
    // stay as they are. The quarter follows from the month of the check.
    EXPECT_THAT(lines(prsnpsht, {"snp_check", "qtrnum"}),
                ElementsAre("0000000123 1", "12A 2", "1234567890 2", "0000000000 2", "VOID 2"));

    EXPECT_THROW(rebuild(0, 5), Refusal);
    // With no history left, a valid rebuild must empty the year totals too, not keep the rows of
    // the rebuild before it.
    db.from(prsnpsht).remove();
    rebuild(4, 12);
    EXPECT_FALSE(db.from(sy).exists());
}

// The run is dated 13 March, but its first check by name (Ann's) is dated 3 April:
//   month totals    sm rows dated in March: 100.00 (the February row of 6,800.00 is left out)
//   quarter totals  sq rows of quarter "2", Ann's check's quarter: 50.00 (not the 6,900.00 of quarter "1")
//   year totals     every sy row: 6,900.00 + 250.00 = 7,150.00 gross, M 3.00 + 4.00 = 7.00
//   employer Medicare of the run: (10.00 + 10.00) x 1.45% = 0.29, rounded once (0.145 + 0.145 would give 0.30)
TEST_F(History, TheRegisterTotalsTakeTheMonthOfTheRunAndTheQuarterOfItsFirstCheck)
{
    const auto untaxed = [](Date date) {
        return [date](Check& c) {
            c.snp_ckdate = date, c.snp_regpay = 10;
            c.snp_fica = c.snp_locwh = c.snp_fedwh = c.snp_statwh = 0;
        };
    };
    addCheck(bob, untaxed(payDay));
    addCheck(ann, untaxed({2026, 4, 3}));
    add(sm, {.snp_number = bob.emp_number, .snp_ckdate = {2026, 2, 20}, .snp_gross = 6800});
    add(sm, {.snp_number = ann.emp_number, .snp_ckdate = {2026, 3, 5}, .snp_gross = 100});
    add(sq, {.snp_number = bob.emp_number, .qtrnum = "1", .snp_gross = 6900});
    add(sq, {.snp_number = ann.emp_number, .qtrnum = "2", .snp_gross = 50});
    add(sy, {.snp_number = bob.emp_number, .snp_gross = 6900, .snp_dedm = 3});
    add(sy, {.snp_number = ann.emp_number, .snp_gross = 250, .snp_dedm = 4});

    const Report report = payRegister(db, savedPayDates(db));
    const auto variable = [&](const char* name) { return report.variables().at(name).value.display(); };
    EXPECT_EQ(variable("mmonth"), "3");
    EXPECT_EQ(variable("mqtrnum"), "2");
    EXPECT_THAT((Lines{variable("mmsnp_gross"), variable("mqsnp_gross"), variable("mysnp_gross"),
                       variable("mysnp_dedm"), variable("eportionmdcrexp")}),
                ElementsAre("100", "50", "7150", "7", "0.29"));
}

TEST_F(History, AVoidNetsTheAppendToZero)
{
    add(apcustmr, {.number = "3000000001", .code = payeekind::local, .taxcode = "PHIL"});
    add(apcustmr, {.number = "3000000002", .code = payeekind::unemployment, .taxcode = "UNPA"});
    Check check = addCheck(sue, [](Check& c) {
        c.snp_check = "      1001", c.snp_nontax = 100, c.snp_dedf = 10, c.snp_deds = 3;
        c.emp_lctax = "PHIL", c.locwh = 9, c.emp_uetax = "UNPA", c.snp_dedu = 0.35_d;
    });
    deduct(check, "A", 50);
    deduct(check, "E", 12);
    deduct(check, "7", 60, insurer);
    deduct(check, "X", 15, insurer);
    deduct(check, "X", 10, court);
    deduct(check, "X", 33, insurer, true);
    deduct(check, "M", 8, insurer, true);
    deduct(check, "M", 4, court);
    deduct(check, "W", 5, "", true);
    const Postempt line = add(postback, {{.payrate = 12}});
    // The update has no filter, so it has to run while this is the only postback row. A row added
    // earlier would be tied to the check as well.
    db.from(postback).update({{&Postempt::check_id, check.check_id}});
    // Has the same employee and dedser as the check but not its check_id. Its rate must survive
    // the void, so the void may not pick time lines by those two alone.
    const Postempt other = add(postback, {{.employee = sue.emp_number, .payrate = 12}, "", true, true, check.dedser});
    append();
    const auto queued = db.from(acccheck).count();

    const VoidedCheck voided = voidFirst();

    EXPECT_THAT(voided.warnings, IsEmpty());
    // Sums the postings of append and void together. Payables are keyed by payee, ledger account
    // and invoice, so a reversal under another invoice would leave two entries that are not zero.
    // In gjadj a debit adds and a credit subtracts.
    std::map<std::string, Decimal> balances;
    db.from(aptrans).each([&](const Aptrans& row) {
        balances[row.number + " " + row.lednum + " " + std::to_string(row.invoicenbr)] += row.amount;
    });
    db.from(gjadj).each([&](const Gjadj& entry) {
        balances[entry.dacct] += entry.damount;
        balances[entry.cacct] -= entry.camount;
    });
    db.from(apsnpsht).each([&](const Apsnpsht& row) { balances[row.bank_acct + " " + row.lednum] += row.amount; });
    // The size matters as much as the zeros, since an empty map would satisfy Each.
    EXPECT_THAT(balances, testing::AllOf(testing::SizeIs(15), testing::Each(testing::Pair(testing::_, 0))));
    EXPECT_EQ(db.from(acccheck).count(), queued);
    EXPECT_THAT(valuesOf(aplist, &Aplist::ded_code), ElementsAre("A", "E", "W"));
    EXPECT_EQ(stored(postback, line).payrate, 0);
    EXPECT_EQ(stored(postback, other).payrate, 12);
    EXPECT_THAT(lines(voidchks, {"snp_gross"}), ElementsAre("612"));
    // The original row stays. The void adds a second one with the same number, its own date, and
    // negative pay and hours.
    EXPECT_THAT(lines(prsnpsht, {"snp_check", "snp_ckdate", "snp_gross", "snp_reghrs"}),
                ElementsAre("1001 03/13/2026 612 40", "1001 04/02/2026 -612 -40"));
    // The employer's share is (612 - 100 non-taxable - 60 for deduction 7) x 1.45% = 6.554,
    // rounded to 6.55.
    EXPECT_THAT(lines(voidhist, {"item", "amount", "serial"}),
                Contains("Medicare Employer Withholding -6.55 1001 STONE, SUE"));

    EXPECT_THROW(voidFirst(), Refusal);
    // The year up to April holds both the March original and the April reversal, 612 - 612 = 0.
    // payHistory likewise folds the two rows into one, under the date of the original.
    rebuild(2, 4);
    EXPECT_THAT(lines(sy, {"snp_gross", "snp_net"}), ElementsAre("0 0"));
    const std::vector<PaidCheck> shown = payHistory(db, sue.emp_number);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(std::tuple(shown[0].snp_ckdate, shown[0].snp_net, shown[0].totded), std::tuple(payDay, 0_d, 0_d));
}

// Ann's check 1001, by hand: regular 900.00 and non-taxable 100.00 make gross 1,000.00; no FICA; federal 50.00 and
// "AD Fed/WH" 10.00; Medicare 7.25; "NTX 7" 60.00; net 1,000.00 - 50 - 10 - 7.25 - 60 = 872.75.
// Its void: federal -60.00 in one row; both FICA rows though they are 0, under invoice 0 since the run charged the FICA
// payee nothing; employer Medicare (1,000 - 100 - 60) x 1.45% = 12.18. Bob's check 1002 has a net pay of 0, so its void
// writes no bank row.
TEST_F(History, AVoidReversesEachTaxOnItsOwnAccountUnderTheAppendsInvoice)
{
    Check check = addCheck(ann, [](Check& c) {
        c.snp_check = "      1001", c.snp_regpay = 900, c.snp_nontax = 100, c.snp_fica = 0, c.snp_fedwh = 50;
        c.snp_dedf = 10, c.snp_statwh = 0;
    });
    deduct(check, "7", 60, insurer);
    addCheck(bob, [](Check& c) {
        c.snp_check = "      1002", c.snp_regpay = 100, c.snp_fica = c.snp_locwh = c.snp_statwh = 0, c.snp_fedwh = 100;
    });
    append();
    // voidCheck needs row ids of prsnpsht, so both rows are read back after the append, and before
    // the first void gives Ann a second row there.
    const auto historyOf = [&](const Premploy& employee) {
        return db.from(prsnpsht).where(&Check::snp_number, employee.emp_number).first().value();
    };
    const Check first = historyOf(ann);
    const Check second = historyOf(bob);
    ASSERT_EQ(first.snp_net, 872.75_d);

    voidCheck(db, first.rowId, voidDay);
    EXPECT_THAT(lines(voidhist, {"item", "amount"}),
                ElementsAre("Check# - 1001 0", "FW -60", "FICA Withholding 0", "FICA EMPLOYER Withholding 0",
                            "Medicare Withholding -7.25", "Medicare Employer Withholding -12.18", "Deduction 7 -60",
                            "Net Pay Reduced -872.75"));
    EXPECT_THAT(lines(aptrans, {"transcode", "transdate", "number", "lednum", "invoicenbr", "amount"}),
                testing::IsSupersetOf({"505 04/02/2026 1000000001 5000 311261407 -60",
                                       "505 04/02/2026 1000000002 5000 0 0", "505 04/02/2026 1000000002 5010 0 0",
                                       "505 04/02/2026 1000000003 5020 311261407 -12.18"}));

    const auto bankRows = db.from(apsnpsht).count();
    voidCheck(db, second.rowId, voidDay);
    EXPECT_EQ(db.from(apsnpsht).count(), bankRows);
}

TEST_F(History, AVoidNamesWhatItCannotReverse)
{
    Check check = addCheck(ann, [](Check& c) { c.emp_sttax = "NJS", c.snp_dedx = 5; });
    deduct(check, "X", 20, insurer);
    changeCompany([](Prclient& company) { company.pfwap = ""; });
    append();

    Lines warnings;
    for (const auto& [text, title] : voidFirst().warnings)
        warnings.push_back(text);

    EXPECT_THAT(warnings,
                ElementsAre("FW has no payable account, so its 40.00 was not reversed.",
                            "SW-NJ has no payable account, so its 15.00 was not reversed.",
                            "You Must Manually Adjust Deduction \"X\"!", "Cannot find the timecard transactions?"));
    // What could not be reversed is logged as a positive amount, what was reversed as a negative
    // one. Deduction X is 5 on the check plus 20 in its own row, and the net is 500 - 31 - 7.25 -
    // 40 - 15 - 25 = 381.75.
    EXPECT_THAT(lines(voidhist, {"item", "amount"}),
                testing::IsSupersetOf({"SW-NJ 15", "Deduction X 25", "Net Pay Reduced -381.75"}));
    // The insurer still has the 20 of deduction X, which is the part left for adjusting by hand.
    EXPECT_EQ(payeeBalance(db, insurer), 20);
    EXPECT_EQ(payeeBalance(db, ""), 0);
}

TEST_F(History, AVoidHappensWholeOrNotAtAll)
{
    Check check = addCheck(ann);
    deduct(check, "A", 50);
    deduct(check, "C", 10, court);
    append();

    failAtEveryWrite(db, [&] { voidFirst(); });

    // Two rows are the original and one reversal. A failed attempt that kept its row would make a
    // third.
    EXPECT_EQ(db.from(prsnpsht).count(), 2);
    EXPECT_EQ(bankBalance(db, "1000"), 0);
}

} // namespace
} // namespace talvs::checkrun
