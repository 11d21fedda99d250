/*
 * Sets the payroll liabilities of one quarter against what has been posted to four payees, and
 * checks that a difference can be posted to close the gap. Each test adds payables rows with
 * charge, then qtrrecon sums them from the database by payee and by month, and figuresOf turns a
 * row's sum into due, paid and owed. postDifference writes an ordinary payables row, which the
 * next qtrrecon counts if its date lies in the quarter. This feedback is what makes a second
 * posting do nothing.
 */
#include "data/payables.h"
#include "quarter_fixture.h"
#include "quarterly/reconciliation.h"
#include "support/all_or_nothing.h"

namespace talvs::quarterly {
namespace {

constexpr auto federal = "1000000001";
constexpr auto fica = "1000000002";
constexpr auto medicare = "1000000003";
constexpr auto futa = "1000000004";

/// The second quarter of 2026 with the hand-worked liabilities of QuarterTest, and the four starter payees chosen.
class ReconciliationTest : public QuarterTest {
protected:
    ReconciliationTest()
    {
        // The Fica and Medicare rows each add two of these shares: 381.30 + 381.30 = 762.60 and
        // 139.21 + 139.20 = 278.41. The Medicare shares differ by a cent, so counting one of them
        // twice would show.
        recon.liabilities = {.empfedwh = 990,
                             .empfica = 381.30_d,
                             .empmed = 139.21_d,
                             .ourfica = 381.30_d,
                             .ourmed = 139.20_d,
                             .ourun = 18.90_d};
        recon.mwhqtr = 2;
        recon.myyear = 2026;
        recon.payees[ReconRow::Federal] = {federal, "US TREASURY - WITHHOLDING"};
        recon.payees[ReconRow::Fica] = {fica, "US TREASURY - FICA"};
        recon.payees[ReconRow::Medicare] = {medicare, "US TREASURY - MEDICARE"};
        recon.payees[ReconRow::Unemployment] = {futa, "US TREASURY - FUTA"};
    }

    // Sums the database again on every call, so a test sees the charges and postings made up to
    // that point.
    RowFigures figures(ReconRow row) { return figuresOf(row, recon, qtrrecon(db, recon)); }

    Reconciliation recon;
};

TEST_F(ReconciliationTest, PostedSumsTakeTheQuarterOfTheYearInThePayrollCodes)
{
    charge(federal, {2026, 4, 17}, 600);
    charge(federal, {2026, 5, 22}, 250);
    charge(federal, {2026, 6, 12}, 110, "575");
    charge(federal, {2026, 6, 30}, -20, "505"); // a void of a March check, in June
    charge(federal, {2026, 7, 1}, 40);          // the next quarter
    charge(federal, {2025, 5, 1}, 40);          // another year
    charge(federal, {2026, 5, 1}, 40, "590");   // not a payroll liability
    charge(federal, {2026, 5, 1}, 40, "100");   // a payment
    charge(fica, {2026, 4, 17}, 700);
    charge(medicare, {2026, 4, 17}, 300);

    const PostedSums sums = qtrrecon(db, recon);
    EXPECT_EQ(sums.wepaidfd, 940);
    EXPECT_EQ(sums.wepaidfi, 700);
    EXPECT_EQ(sums.wepaidmd, 300);
    EXPECT_EQ(sums.wepaidun, 0);
    // By month over all payees: April 600 + 700 + 300, May 250, June 110 - 20. The federal payee
    // alone gives 600 + 250 + 110 - 20 = 940.
    EXPECT_THAT(sums.wepaid, ElementsAre(1600, 250, 90));

    EXPECT_EQ(figures(ReconRow::Federal), (RowFigures{990, 940, 50}));
    EXPECT_EQ(figures(ReconRow::Fica), (RowFigures{762.60_d, 700, 62.60_d}));
    EXPECT_EQ(figures(ReconRow::Medicare), (RowFigures{278.41_d, 300, -21.59_d}));
    EXPECT_EQ(figures(ReconRow::Unemployment), (RowFigures{18.90_d, 0, 18.90_d}));
}

TEST_F(ReconciliationTest, TheCombinedDepositReconcilesAllThreeOnTheFederalPayee)
{
    recon.whmeth = true;
    charge(federal, {2026, 4, 17}, 2000);
    charge(fica, {2026, 4, 17}, 700); // counts in no row
    // One row now carries 990.00 + 762.60 + 278.41 = 2,031.01. Unemployment stays outside the
    // combined deposit, hence the 18.90 taken off the total below.
    EXPECT_EQ(figures(ReconRow::Federal), (RowFigures{2031.01_d, 2000, 31.01_d}));
    EXPECT_EQ(figures(ReconRow::Federal).due, totalToPay(recon.liabilities) - 18.90_d);
    EXPECT_EQ(figures(ReconRow::Fica), RowFigures{});
    EXPECT_EQ(figures(ReconRow::Medicare), RowFigures{});
    EXPECT_EQ(qtrrecon(db, recon).wepaid[0], 2000);

    EXPECT_FALSE(postDifference(db, ReconRow::Fica, recon, {2026, 6, 30}));
    EXPECT_EQ(db.from(aptrans).where(&Aptrans::transcode, std::string("575")).count(), 0);
}

TEST_F(ReconciliationTest, EachLiabilityIsRoundedToCentsBeforeTheyAreAdded)
{
    // Added first, the three would make 0.012 and round to 0.01; rounded one by one they are all
    // zero.
    recon.liabilities = {.empfedwh = 0.004_d, .empfica = 0.004_d, .ourun = 0.004_d};
    EXPECT_EQ(totalToPay(recon.liabilities), 0);
    recon.liabilities = {.empfedwh = 0.005_d, .empfica = 0.005_d};
    EXPECT_EQ(totalToPay(recon.liabilities), 0.02_d);
}

TEST_F(ReconciliationTest, TranPostsTheFreshDifferenceOnceAndNothingWhenSquare)
{
    charge(medicare, {2026, 4, 17}, 300);
    const std::optional<Aptrans> posted = postDifference(db, ReconRow::Medicare, recon, {2026, 6, 30});
    ASSERT_TRUE(posted);
    const Aptrans row = db.reread(aptrans, posted->rowId).value();
    EXPECT_EQ(row.number, medicare);
    EXPECT_EQ(row.c_name, "US TREASURY - MEDICARE");
    EXPECT_EQ(row.transcode, "575");
    EXPECT_EQ(row.amount, -21.59_d); // the charges were more than the liability
    EXPECT_EQ(row.po_or_ref, "MEDICARE QTR RECON -- 2");
    EXPECT_EQ(row.bank_name, "MEDICARE QTR RECON -- 2");
    EXPECT_EQ(row.bank_acct, "1000");
    EXPECT_EQ(row.transdate, Date(2026, 6, 30));
    EXPECT_EQ(row.invoicenbr, 0);
    EXPECT_TRUE(row.batchdate.empty());
    // The posted row is itself counted: 300.00 - 21.59 = 278.41, exactly the liability.
    EXPECT_EQ(figures(ReconRow::Medicare).owed, 0);

    // Pressed again, or from a window that still shows the old difference: nothing more.
    EXPECT_FALSE(postDifference(db, ReconRow::Medicare, recon, {2026, 6, 30}));
    EXPECT_EQ(db.from(aptrans).where(&Aptrans::transcode, std::string("575")).count(), 1);
}

TEST_F(ReconciliationTest, ADifferenceDatedOutsideTheQuarterIsPostedAgainEachTime)
{
    // The 2nd of July is in the third quarter, so qtrrecon for the second never sees the row and
    // 18.90 stays owed. Two calls leave 2 x 18.90 on the payee.
    postDifference(db, ReconRow::Unemployment, recon, {2026, 7, 2});
    EXPECT_EQ(figures(ReconRow::Unemployment).owed, 18.90_d);
    postDifference(db, ReconRow::Unemployment, recon, {2026, 7, 2});
    EXPECT_EQ(db.from(aptrans).where(&Aptrans::number, std::string(futa)).sum(col(&Aptrans::amount)), 37.80_d);
}

TEST_F(ReconciliationTest, ARowWithoutAPayeeNeitherSumsNorPosts)
{
    recon.payees[ReconRow::Fica] = {};
    charge(fica, {2026, 4, 17}, 700);
    // The liability still shows as due; only the paid side drops to zero, because there is no
    // payee number to look up.
    EXPECT_EQ(figures(ReconRow::Fica), (RowFigures{762.60_d, 0, 762.60_d}));
    EXPECT_FALSE(canPost(ReconRow::Fica, recon));
    EXPECT_FALSE(postDifference(db, ReconRow::Fica, recon, {2026, 6, 30}));

    recon.myyear = 0; // no quarter totals
    recon.mwhqtr = 0;
    charge(federal, {2026, 4, 17}, 700);
    EXPECT_EQ(qtrrecon(db, recon).wepaidfd, 0);
}

TEST_F(ReconciliationTest, PayeesAreSharedSettingsAndStartBlank)
{
    EXPECT_TRUE(savedPayees(db).rows[0].code.empty());
    recon.payees.lastPick = recon.payees[ReconRow::Unemployment];
    savePayees(db, recon.payees);
    // Read through a second connection, so the payees must come from the database and not from
    // this object.
    const ReconPayees again = savedPayees(db.connect());
    EXPECT_EQ(again[ReconRow::Medicare].code, medicare);
    EXPECT_EQ(again.lastPick.name, "US TREASURY - FUTA");
}

TEST_F(ReconciliationTest, APostingIsWholeOrNotAtAll)
{
    // Nothing is charged here, so the full 990.00 is owed and the call has a row to write; with
    // nothing owed there would be no write to fail.
    failAtEveryWrite(db, [&] { postDifference(db, ReconRow::Federal, recon, {2026, 6, 30}); });
}

} // namespace
} // namespace talvs::quarterly
