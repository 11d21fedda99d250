#include "data/payables.h"
#include "quarter_fixture.h"
#include "quarterly/state_reconciliation.h"
#include "quarterly/tables.h"

namespace talvs::quarterly {
namespace {

constexpr auto withholding = "2000000001";
constexpr auto unemployment = "2000000002";

/// The second quarter of 2026 in California, summed over April to June, with a cut-off of June 30.
/// Withheld 1,234.565 rounds to 1,234.57; the contribution 340.004 to 340.00.
class StateReconciliationTest : public QuarterTest {
protected:
    StateReconciliationTest()
    {
        recon.m_sname = "CA";
        recon.empstat = 1234.565_d;
        recon.ourunp = 340.004_d;
        recon.mwhqtr = 2;
        recon.myyear = 2026;
        recon.begmo = 4;
        recon.selmo = 6;
        recon.cutoffdate = {2026, 6, 30};
        recon[StateRow::Withholding] = {withholding, "FRANCHISE TAX BOARD"};
        recon[StateRow::Unemployment] = {unemployment, "EMPLOYMENT DEVELOPMENT DEPT"};
    }

    StateReconciliation recon;
};

TEST_F(StateReconciliationTest, SumsTheWindowOfMonthsInThePayrollCodes)
{
    charge(withholding, {2026, 4, 17}, 600);
    charge(withholding, {2026, 6, 12}, 100, "575");
    charge(withholding, {2026, 3, 31}, 40); // before the window
    charge(withholding, {2025, 5, 1}, 40);  // another year
    charge(withholding, {2026, 5, 1}, 40, "590");
    charge(unemployment, {2026, 5, 15}, 300);
    charge(unemployment, {2026, 7, 1}, 30); // after the window

    const StatePostedSums sums = statePostedSums(db, recon);
    EXPECT_EQ(sums.wepaidst, 700);
    EXPECT_EQ(sums.wepaidus, 300);
    EXPECT_EQ(stateFigures(StateRow::Withholding, recon, sums), (RowFigures{1234.57_d, 700, 534.57_d}));
    EXPECT_EQ(stateFigures(StateRow::Unemployment, recon, sums), (RowFigures{340, 300, 40}));
    EXPECT_EQ(stateTotalToPay(recon), 1574.57_d);

    recon.unemploymentOnly = true; // the whole quarter
    recon.begmo = recon.selmo = 0;
    EXPECT_EQ(statePostedSums(db, recon).wepaidus, 300);
}

TEST_F(StateReconciliationTest, TranPostsTheFreshDifferenceNoLaterThanTheCutOff)
{
    charge(withholding, {2026, 4, 17}, 600);
    const auto posted = postStateDifference(db, StateRow::Withholding, recon, {2026, 7, 15});
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->amount, 634.57_d);
    EXPECT_EQ(posted->transdate, Date(2026, 6, 30));
    EXPECT_EQ(posted->transcode, "575");
    EXPECT_EQ(posted->po_or_ref, "STATE QTR RECON -- 2");
    EXPECT_EQ(posted->bank_name, "STATE QTR RECON -- 2");

    // Pressed again, or from a second workstation that still shows the old figures: nothing more is owed.
    EXPECT_FALSE(postStateDifference(db, StateRow::Withholding, recon, {2026, 6, 30}));
    EXPECT_EQ(db.from(aptrans).where(&Aptrans::transcode, std::string("575")).count(), 1);

    // Another workstation overpaid: a negative difference posts as it is.
    charge(unemployment, {2026, 5, 1}, 400);
    EXPECT_EQ(postStateDifference(db, StateRow::Unemployment, recon, {2026, 6, 1})->amount, -60);

    // Dated before the window, the row lies outside it and the difference stays.
    recon.ourunp = 500;
    const auto early = postStateDifference(db, StateRow::Unemployment, recon, {2026, 3, 1});
    ASSERT_TRUE(early);
    EXPECT_EQ(early->amount, 160);
    EXPECT_EQ(stateFigures(StateRow::Unemployment, recon, statePostedSums(db, recon)).owed, 160);
}

TEST_F(StateReconciliationTest, TheUnemploymentScreenPostsOnlyItsRowDatedAsChosen)
{
    recon.unemploymentOnly = true;
    EXPECT_FALSE(canPost(StateRow::Withholding, recon));
    EXPECT_FALSE(postStateDifference(db, StateRow::Withholding, recon, {2026, 6, 1}));
    const auto posted = postStateDifference(db, StateRow::Unemployment, recon, {2026, 8, 3});
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->transdate, Date(2026, 8, 3));
    EXPECT_EQ(posted->po_or_ref, "UNEMP QTR RECON -- 2");
    // Dated in the next quarter, it leaves the quarter's difference as it was.
    EXPECT_EQ(stateFigures(StateRow::Unemployment, recon, statePostedSums(db, recon)).owed, 340);

    recon[StateRow::Unemployment] = {};
    EXPECT_FALSE(canPost(StateRow::Unemployment, recon));
}

TEST_F(StateReconciliationTest, PayeesAreKeptPerStateWhateverTheCase)
{
    EXPECT_EQ(qtrinfoPayees(db, "CA")[0].code, "");
    saveQtrinfoPayee(db, "ca", StateRow::Withholding, {withholding, "FRANCHISE TAX BOARD"});
    saveQtrinfoPayee(db, "NV", StateRow::Unemployment, {unemployment, "NEVADA ESD"});
    saveQtrinfoPayee(db, " CA", StateRow::Unemployment, {unemployment, "EDD"});
    EXPECT_EQ(db.from(qtrinfo).count(), 2);
    const auto california = qtrinfoPayees(db, "ca");
    EXPECT_EQ(california[0].name, "FRANCHISE TAX BOARD");
    EXPECT_EQ(california[1].name, "EDD");
    EXPECT_EQ(qtrinfoPayees(db, "NV")[0].code, "");
    EXPECT_EQ(qtrinfoPayees(db, "NV")[1].name, "NEVADA ESD");

    saveQsrstuffPayees(db, {SavedPayee{withholding, "A"}, SavedPayee{unemployment, "B"}});
    EXPECT_EQ(qsrstuffPayees(db.connect())[1].name, "B");
}

} // namespace
} // namespace talvs::quarterly
