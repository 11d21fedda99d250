#include "quarter_fixture.h"
#include "quarterly/quarter_totals.h"
#include "quarterly/registers.h"

namespace talvs::quarterly {
namespace {

class FederalQuarterTest : public QuarterTest {
protected:
    FederalQuarter federal()
    {
        const FederalRates rates = federalRates(db);
        return federalQuarter(db, rates.m_ficlmt.value(), rates.m_ficarate.value(), rates.mmedrate.value());
    }

    Decimal variable(const FederalQuarter& report, const char* name)
    {
        return report.report.variables().at(name).value.number();
    }
};

// The figures of the second quarter, worked by hand from the checks above:
//   quarter taxable: ANN 3050 + 2400 = 5450, BOB 950 + 1200 = 2150, SUE 2000; year taxable ANN 11450, BOB 2150,
//   SUE 14000.
//   FICA wages (limit 10000): ANN 10000 - 6000 = 4000, BOB 2150, SUE 0 (passed in February): 6150.
//   FUTA wages (limit 7000): ANN 7000 - 6000 = 1000, BOB 2150, SUE 0: 3150, at 0.6% 18.90.
//   withheld: federal 300 + 250 (240 and 10 more) + 80 + 110 + 250 = 990.00; FICA 189.10 + 58.90 + 58.90 + 74.40 =
//   381.30; Medicare 44.23 + 34.80 + 13.78 + 17.40 + 29.00 = 139.21.
//   the employer's Medicare, a pay run and side at a time: Apr 10 temps 4000 x 1.45% = 58.00, Apr 10 staff 29.00,
//   May 15 2400 = 34.80, Jun 12 1200 = 17.40: 139.20, a cent less than withheld.
TEST_F(FederalQuarterTest, WorksTheQuarterToTheCent)
{
    rebuild(2, 6);
    getnowks(db);
    const FederalQuarter quarter = federal();

    EXPECT_EQ(quarter.mwhqtr, 2);
    EXPECT_EQ(quarter.qtrmon, 6);
    EXPECT_EQ(quarter.myyear, 2026);
    EXPECT_FALSE(quarter.doisover);
    EXPECT_TRUE(quarter.mmuseap);

    const QuarterLiabilities& owed = quarter.liabilities;
    EXPECT_EQ(owed.empfedwh, 990);
    EXPECT_EQ(owed.empfica, 381.30_d);
    EXPECT_EQ(owed.ourfica, 381.30_d);
    EXPECT_EQ(owed.empmed, 139.21_d);
    EXPECT_EQ(owed.ourmed, 139.20_d);
    EXPECT_EQ(owed.ourun, 18.90_d);

    // By employee number: BOB, ANN, SUE.
    ASSERT_EQ(quarter.rows.size(), 3U);
    const QuarterRow& bob = quarter.rows[0];
    const QuarterRow& ann = quarter.rows[1];
    const QuarterRow& sue = quarter.rows[2];
    EXPECT_EQ(ann.taxable, 5450);
    EXPECT_EQ(ann.get_xxxf, 4000);
    EXPECT_EQ(ann.m_excess, 4000);
    EXPECT_EQ(ann.get_xxxu, 1000);
    EXPECT_EQ(ann.get_yxxf, 10000); // the year capped
    EXPECT_EQ(bob.get_xxxf, 2150);
    EXPECT_EQ(bob.get_xxxu, 2150);
    EXPECT_EQ(sue.get_xxxf, 0);
    EXPECT_EQ(sue.get_xxxu, 0);
    EXPECT_EQ(ann.skillcode, "  2");
    EXPECT_EQ(bob.skillcode, "  2");
    EXPECT_EQ(sue.skillcode, "  1");

    EXPECT_EQ(variable(quarter, "numemp"), 3);
    EXPECT_EQ(variable(quarter, "totalwages"), 9750);
    EXPECT_EQ(variable(quarter, "elfica"), 6150);
    EXPECT_EQ(variable(quarter, "ficatax"), 762.60_d); // 6150 x 12.4%
    EXPECT_EQ(variable(quarter, "elmed"), 9600);
    EXPECT_EQ(variable(quarter, "medtax"), 278.40_d); // 9600 x 2.9%, a cent under what was withheld and charged
    EXPECT_EQ(variable(quarter, "futawages"), 3150);

    // The liability of each month: federal withheld, FICA twice, Medicare withheld and the employer's.
    //   April: 630 + 2 x 248.00 + 87.01 + 87.00 = 1300.01; May: 250 + 117.80 + 34.80 + 34.80 = 437.40;
    //   June: 110 + 148.80 + 17.40 + 17.40 = 293.60. Together 2031.01 = 990 + 762.60 + 278.41.
    EXPECT_THAT(quarter.monthly, ElementsAre(1300.01_d, 437.40_d, 293.60_d));

    // The reconciliation's figures before anything is charged.
    EXPECT_EQ(ficaTotal(owed), 762.60_d);
    EXPECT_EQ(medicareTotal(owed), 278.41_d);
    EXPECT_EQ(totalToPay(owed), 2049.91_d);
}

TEST_F(FederalQuarterTest, TotalsUpToAMonthLeaveTheLaterChecksOutButCountThem)
{
    rebuild(2, 5);
    getnowks(db);
    const FederalQuarter quarter = federal();
    const QuarterRow& bob = quarter.rows[0];
    EXPECT_EQ(bob.snp_gross, 1000);  // June's check is not in the totals...
    EXPECT_EQ(bob.skillcode, "  2"); // ...but it is counted
}

TEST_F(FederalQuarterTest, HighWagesOfTheYearToTheQuarterRaiseTheFlag)
{
    addHistory(sue, {2026, 6, 26}, {.snp_gross = 190000});
    rebuild(2, 6);
    EXPECT_TRUE(federal().doisover);
}

TEST_F(FederalQuarterTest, WithoutQuarterTotalsNothingIsOwed)
{
    const FederalQuarter quarter = federal();
    EXPECT_EQ(quarter.mwhqtr, 0);
    EXPECT_EQ(quarter.myyear, 0);
    EXPECT_EQ(totalToPay(quarter.liabilities), 0);
    EXPECT_TRUE(quarter.rows.empty());
}

TEST_F(FederalQuarterTest, TheCheckCountMendsQuarterDigitsAndWritesOnlyWhatChanges)
{
    rebuild(2, 6);
    Check march = *db.from(prsnpsht).where(&Check::snp_ckdate, Date(2026, 3, 13)).first();
    march.qtrnum.clear();
    db.update(prsnpsht, march);
    getnowks(db);
    EXPECT_EQ(db.reread(prsnpsht, march.rowId)->qtrnum, "1");
    const std::vector<std::string> counts = valuesOf(sq, &Check::skillcode);
    EXPECT_THAT(counts, ElementsAre("  2", "  2", "  1"));
}

TEST_F(FederalQuarterTest, StateTotalsTakeOnlyTheirKeyAndMonths)
{
    addHistory(bob, {2026, 5, 1}, {.snp_gross = 500}, [](Check& check) {
        check.emp_sttax = "NJS";
        check.emp_lctax = "NEWK";
    });
    const StateTotals pa = getstqtr(db, "PA", "2", 5);
    ASSERT_EQ(pa.statesq.size(), 3U);
    EXPECT_EQ(pa.statesq[0].snp_gross, 1000); // BOB in April, not his New Jersey check nor June's
    EXPECT_EQ(pa.statesy[2].snp_gross, 14000);

    const StateTotals nj = getstqtr(db, "NJ", "2", 5);
    ASSERT_EQ(nj.statesq.size(), 1U);
    EXPECT_EQ(nj.statesq[0].snp_gross, 500);

    const StateTotals newark = getlcqtr(db, "NEWK", "2", 6);
    ASSERT_EQ(newark.statesq.size(), 1U);
    EXPECT_EQ(newark.statesq[0].emp_lctax, "NEWK");

    EXPECT_TRUE(getueqtr(db, "PA", "2", 0).statesq.empty()); // last month 0 selects nothing
    EXPECT_EQ(getueqtr(db, "PA", "2", 6).statesy.size(), 3U);

    std::vector<Check> rows = pa.statesq;
    getstwks(db, rows);
    EXPECT_EQ(rows[0].skillcode, "  3"); // BOB: every check of the quarter, New Jersey's and June's too
}

TEST_F(FederalQuarterTest, ATaxTableWithoutFicaOrMedicareGivesNothing)
{
    db.from(prtaxtab).where(col(&Prtaxtab::tax_code).in(std::vector<Value>{"FICA", "MDCR"})).remove();
    const FederalRates rates = federalRates(db);
    EXPECT_FALSE(rates.m_ficlmt);
    EXPECT_FALSE(rates.m_ficarate);
    EXPECT_FALSE(rates.mmedrate);
}

} // namespace
} // namespace talvs::quarterly
