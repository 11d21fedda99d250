/*
 * Runs the Append on a small open pay run and reads back every table that it posts to. addCheck
 * and deduct fill the open run; append then moves it to the history and writes the payees'
 * charges, their queued checks, the bank rows, the journal entries and a log. The last test runs
 * the liabilities program instead, which posts the same kinds of liabilities but leaves the open
 * run where it is.
 */
#include "checkrun/liabilities_program.h"
#include "checkrun/open_run.h"
#include "checkrun/pay_runs.h"
#include "checkrun/tables.h"
#include "data/ap_checks.h"
#include "data/banking.h"

namespace talvs::checkrun {
namespace {

class Append : public PayRuns<AgencyTest> {
protected:
    // Each row becomes one text with its columns joined by blanks. An empty column leaves nothing
    // behind, so a row may show fewer values than the columns asked for.
    Lines charges() const { return lines(aptrans, {"c_name", "lednum", "amount"}); }
    Lines checks() const { return lines(acccheck, {"name", "amount"}); }
    Lines log() const { return lines(pay_append_log, {"item", "amount"}); }
};

TEST_F(Append, MovesTheChecksToTheHistoryAndTheirNetPayToTheBank)
{
    changeCompany([](Prclient& company) { company.spayacct = "2000", company.spayname = "STAFF ACCOUNT"; });
    addCheck(ann, [](Check& check) { check.snp_check = "      1001", check.stub = "STUB"; });
    addCheck(bob, [](Check& check) { check.snp_check = "      1002"; });
    addCheck(sue, [](Check& check) { check.snp_check = "      1003"; });
    // A check with negative pay and no number. It reaches the history, in quarter 2 by its April
    // date, but gives no bank row.
    addCheck(ann, [](Check& check) { check.snp_ckdate = {2026, 4, 3}, check.snp_regpay = -10; });

    EXPECT_EQ(append().checks, 4);

    const ColumnRefs stamped = {"snp_check", "bank_acct", "qtrnum", "staff", "stub"};
    EXPECT_THAT(lines(prsnpsht, stamped),
                ElementsAre("1001 1000 1 No STUB", "1002 1000 1 No", "1003 2000 1 Yes", "1000 2 No"));
    EXPECT_EQ(lines(prsnap2, stamped), lines(prsnpsht, stamped));
    EXPECT_FALSE(db.from(prsnapc).exists());
    // One bank row for each side of the payroll: the temps' 813.50 is twice the net of 406.75,
    // with both check numbers in its description, and the staff's goes to their own account 2000.
    EXPECT_THAT(lines(apsnpsht, {"transcode", "ckdate", "name", "bank_acct", "lednum", "amount", "desc"}),
                ElementsAre("199 03/13/2026 Temps Payroll 1000 5000 813.5 1002          1001",
                            "199 03/13/2026 Staff Payroll 2000 5200 406.75 1003"));
}

TEST_F(Append, ChargesEachTaxBySideAndWritesItsCheck)
{
    // The extra 10 and 2 raise federal tax to 50 and state tax to 17. The 100 lowers the
    // employer's Medicare base to 400, and 400 x 1.45% = 5.80, while the 7.25 withheld stays as it
    // was.
    addCheck(ann, [](Check& check) { check.snp_dedf = 10, check.snp_deds = 2, check.snp_ded7 = 100; });
    addCheck(sue);

    EXPECT_THAT(append().errors, IsEmpty());

    // Withheld tax is charged to the pay expense of its side, 5000 for temps and 5200 for staff.
    // The employer's share goes to 5010 for FICA and to 5020 for Medicare.
    EXPECT_THAT(charges(),
                ElementsAre("US TREASURY - FICA 5000 31", "US TREASURY - FICA 5010 31", "US TREASURY - FICA 5200 31",
                            "US TREASURY - FICA 5010 31", "US TREASURY - MEDICARE 5000 7.25",
                            "US TREASURY - MEDICARE 5020 5.8", "US TREASURY - MEDICARE 5200 7.25",
                            "US TREASURY - MEDICARE 5020 7.25", "US TREASURY - WITHHOLDING 5000 50",
                            "US TREASURY - WITHHOLDING 5200 40", "PA REVENUE 5000 17", "PA REVENUE 5200 15"));
    // Each federal payee gets one check for both sides, such as 4 x 31 = 124 for FICA, but the
    // state gets one for each side.
    EXPECT_THAT(checks(), ElementsAre("US TREASURY - FICA 124", "US TREASURY - MEDICARE 27.55",
                                      "US TREASURY - WITHHOLDING 90", "PA REVENUE 17", "PA REVENUE 15"));
    EXPECT_THAT(lines(aptrans, {"transcode", "transdate", "batchdate", "invoicenbr"}),
                testing::Each("500 03/13/2026 03/11/2026 311261407"));
    EXPECT_THAT(lines(acccheck, {"autocode", "ckdate", "invoicenbr", "ptext"}),
                testing::Each("AU 03/13/2026 311261407 Yes"));
    EXPECT_THAT(log(), Contains("PA - STAFF PAY -- Staff SW Gross Pay Expense-- AMOUNT 15"));
}

TEST_F(Append, CombinesTheFederalDeposit)
{
    changeCompany([](Prclient& company) { company.fedeposit = true; });
    // The employer's Medicare is 1613 x 1.45% = 23.39 rounded, equal to the part withheld, so the
    // single check is 300 + 2 x 100 + 2 x 23.39 = 546.78.
    addCheck(ann, [](Check& check) {
        check.snp_regpay = 1613, check.snp_fica = 100, check.snp_locwh = 23.39_d, check.snp_fedwh = 300;
        check.snp_statwh = 0;
    });
    append();

    EXPECT_THAT(checks(), ElementsAre("US TREASURY - WITHHOLDING 546.78"));
    // Only the checks are combined. FICA and Medicare keep two charges each and withholding one;
    // the state tax is zero and leaves none.
    EXPECT_EQ(charges().size(), 5);
    EXPECT_EQ(db.from(acccheck).first()->desc,
              padded("TEMPORARY EMPLOYEE PAY", 40) + padded("US TREASURY - WITHHOLDING", 40) +
                  "03/13/2026\r"
                  "FICA WITHHELD AMOUNT x 2\t       $200.00\t03/13/2026\t03/08/2026\r"
                  "MEDICARE WITHHELD AMOUNT x 2\t        $46.78\t03/13/2026\t03/08/2026\r"
                  "FEDERAL WITHHOLDING\t       $300.00\t03/13/2026\t03/08/2026\r");
}

TEST_F(Append, PaysDeductionsRowByRowAndJournalsAdvancesAndCredit)
{
    // With the withheld taxes at zero, one tax check still comes out: the employer's Medicare,
    // which is worked out from the wages.
    const auto untaxed = [](Check& c) { c.snp_fica = c.snp_locwh = c.snp_fedwh = c.snp_statwh = 0; };
    Check first = addCheck(ann, untaxed);
    Check gone = addCheck({.emp_number = "900000009", .emp_name = "GONE, GIL"}, untaxed);
    Check staff = addCheck(sue, untaxed);
    deduct(first, "C", 10, court);
    deduct(gone, "C", 15, court);
    deduct(gone, "A", 50, court); // the payee's last row, which must neither be paid nor hide the others
    deduct(staff, "X", 20, insurer, true);
    deduct(staff, "E", 12);
    append();

    // The court's 10 and 15 are added into one charge and one check. The benefit paid by the
    // employer goes to 5040 and not to the staff's pay expense.
    EXPECT_THAT(charges(), testing::IsSupersetOf({"FAMILY COURT 5000 25", "GOOD HEALTH 5040 20"}));
    EXPECT_THAT(checks(), ElementsAre(HasSubstr("MEDICARE"), "FAMILY COURT 25", "GOOD HEALTH 20"));
    // The credit E and the advance A have no payee to be paid, so they appear as journal entries
    // only.
    EXPECT_THAT(lines(gjadj, {"date", "dacct", "cacct", "damount", "ctext"}),
                ElementsAre("03/13/2026 7250 5200 12 EIC - STAFF PAYROLL CREDIT",
                            "03/13/2026 5000 7200 50 TEMPS PAYROLL ADVANCES"));
    // All five deductions go to the history, the journaled ones included, and the open table ends
    // up empty.
    EXPECT_THAT(valuesOf(deduhist, &Deduback::ded_code), ElementsAre("C", "C", "A", "X", "E"));
    EXPECT_EQ(db.from(dedu2).count(), 5);
    EXPECT_THAT(lines(aplist, {"ckdate", "wkend", "time"}),
                testing::AllOf(testing::SizeIs(5), testing::Each("03/13/2026 03/08/2026 14:05:09")));
    EXPECT_FALSE(db.from(deduback).exists());
}

TEST_F(Append, SaysWhatItCouldNotPost)
{
    // This flag stops the queued check but not the charges: the log says NO CHECK, and the four
    // FICA charges are still there at the end.
    db.from(apcustmr).where(&Apcustmr::number, fica).update({{&Apcustmr::creafpay, true}});
    addCheck(ann, [](Check& check) { check.emp_sttax = "NJS"; });
    addCheck(sue, [](Check& check) { check.emp_sttax = "NJM"; });
    // NJS and NJM share the state code NJ, so the missing payee is reported once. It can be read
    // from the open run before anything is posted.
    EXPECT_THAT(readOpenRun(db).missingPayees,
                ElementsAre("Code SW Taxcode NJ NOT FOUND\n\nCreate a Payable Account before appending checks!"));

    EXPECT_THAT(append().errors,
                testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("SW Liability Account Not Found"))));

    EXPECT_THAT(log(), testing::IsSupersetOf({"US TREASURY - FICA -- Fica Liability -- AMOUNT NO CHECK 124",
                                              "NJ -  -- Temps SW Liability Check -- AMOUNT NOT POSTED 15",
                                              "NJ - STAFF PAY -- Staff SW Gross Pay Expense-- AMOUNT NOT POSTED 15"}));
    // The missing state payee does not stop the run; Medicare and federal withholding are paid as
    // usual.
    EXPECT_THAT(checks(), ElementsAre(HasSubstr("MEDICARE"), HasSubstr("WITHHOLDING")));
    EXPECT_THAT(charges(), Contains(HasSubstr("FICA")).Times(4));
}

TEST_F(Append, HappensWholeOrNotAtAllAndOnlyOnce)
{
    Check check = addCheck(ann);
    deduct(check, "C", 10, court);
    {
        // Another connection holds the pay cycle lock, so append must give up with InUse. The
        // block ends the lock before the next attempt.
        const Lock elsewhere = db.connect().lock(payCycleLock);
        EXPECT_THROW(append(), InUse);
    }
    failAtEveryWrite(db, [&] { append(); });

    const Lines posted = charges();
    // Two charges each for FICA and Medicare, and one each for federal tax, state tax and the
    // court.
    EXPECT_EQ(posted.size(), 7);
    const Lines logged = log();
    // The open run is empty by now, so a second append has nothing to log or post, and it must not
    // wipe the stored log either.
    EXPECT_THAT(append().log, IsEmpty());
    EXPECT_EQ(charges(), posted);
    EXPECT_EQ(log(), logged) << "the log of the real run stays";
    EXPECT_EQ(db.from(prsnpsht).count(), 1);
    EXPECT_EQ(db.from(apsnpsht).count(), 1);
}

TEST_F(Append, TheLiabilitiesProgramPostsWithoutAppendingAndAddsMissingPayees)
{
    Random random(1);
    Check check = addCheck(ann, [](Check& c) { c.emp_sttax = "njs"; });
    deduct(check, "A", 50, court);
    deduct(check, "C", 10, court);

    postPayrollLiabilities(db, clock.now(), random);

    // Here the withheld and the employer's shares get separate checks, where the Append adds them
    // together. The lower-case state code is still read as NJ, and its missing payee is added, so
    // the 15 is paid.
    EXPECT_THAT(lines(acccheck, {"autocode", "amount"}),
                ElementsAre("FW 40", "FI 31", "FI 31", "MD 7.25", "MD 7.25", "SW 15", "10"));
    // This program charges the employer's Medicare to 5010, not to 5020 as the Append does.
    EXPECT_THAT(charges(), Contains("US TREASURY - MEDICARE 5010 7.25"));
    EXPECT_THAT(log(), Contains("ERROR -- STATE WITHHOLDING NJ -- SW ACCT -- AMOUNT      15.00 0"));
    EXPECT_THAT(lines(aplist, {"ded_code", "ded_amount"}), ElementsAre("C 10"));
    EXPECT_THAT(lines(gjadj, {"dtext", "damount"}), ElementsAre("PAYROLL ADVANCES 50"));
    // The open run stays and no bank row is written, which is why the same run can be posted once
    // more below.
    EXPECT_EQ(db.from(prsnapc).count(), 1);
    EXPECT_FALSE(db.from(apsnpsht).exists());

    db.from(acccheck).remove();
    changeCompany([](Prclient& company) { company.fedeposit = true; });
    postPayrollLiabilities(db, clock.now(), random);
    // 40 withheld + 2 x 31 + 2 x 7.25 = 116.50. Unlike in the Append, the charges are combined as
    // well: 40 + 31 + 7.25 = 78.25 on 5000 and 31 + 7.25 = 38.25 on 5010.
    EXPECT_THAT(lines(acccheck, {"autocode", "amount"}), ElementsAre("FW 116.5", "SW 15", "10"));
    EXPECT_THAT(charges(), testing::IsSupersetOf(
                               {"US TREASURY - WITHHOLDING 5000 78.25", "US TREASURY - WITHHOLDING 5010 38.25"}));
    // The second posting finds the payee that the first one added and does not add another.
    EXPECT_EQ(db.from(apcustmr).where(&Apcustmr::taxcode, "NJ").count(), 1);
}

} // namespace
} // namespace talvs::checkrun
