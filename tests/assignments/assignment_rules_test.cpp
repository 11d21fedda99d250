/*
 * Checks the assignment rules without any window, by calling the functions on rows in the database
 * and on plain margin terms. The first tests end, re-assign and confirm assignments and compare
 * the assignment, the employee and the employee's second record afterwards. The next ones print
 * schedule cards into a capture and read the pages. The margin tests use one set of terms whose
 * figures can be worked out by hand, and the last one prints those same figures.
 */
#include "assignments/lifecycle.h"
#include "assignments/margin.h"
#include "assignments/schedule_cards.h"
#include "platform/printing/output/print.h"
#include "support/agency.h"
#include "support/print_capture.h"

namespace talvs::assignments {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class AssignmentRules : public AgencyTest {
protected:
    // The unemployment flag is kept on two records of an employee; this reads the second one
    // afresh, and value() fails the test if there is none.
    Premplo2 secondRecord() const { return db.find(premplo2, &Premplo2::emp_number, ann.emp_number).value(); }

    const PrintCapture::Printout& print(const Report& report)
    {
        printReports({report}, PrintTarget::screen(), db.directory());
        return printed.last();
    }

    Premploy ann = addEmployee("111111111", "ADAMS, ANN");
    Arcustmr client = addClient("10001", "ACME", [](Arcustmr& row) { row.cname1 = "MAIN CONTACT"; });
    Joborder order = addJobOrder(client, [](Joborder& row) { row.tookit = "PAT"; });
    PrintCapture printed;
};

TEST_F(AssignmentRules, EndingSetsBothUnemploymentFlagsOnlyAfterMoreThanTheCompanysDays)
{
    // Each case gives the start, the days to the end, the company's limit and the flag expected.
    // 31 days against 30 set it and exactly 30 do not; a limit of 0 or a missing start date leaves
    // it off however long the time.
    const Date march{2026, 3, 1};
    for (const auto& [start, days, lump, flagged] :
         {std::tuple{march, 31, 30, true}, {march, 30, 30, false}, {march, 400, 0, false}, {Date(), 400, 30, false}}) {
        // The flag starts as the opposite of what is expected, so ending must write it in every
        // case, clearing it as well as setting it.
        db.from(premploy).update({{&Premploy::emp_status, status::confirmed}, {&Premploy::unemp, !flagged}});
        Prassign assignment = addAssignment(ann, order, [start = start](Prassign& row) { row.startdate = start; });
        endAssignment(db, assignment, march + days, lump);
        EXPECT_EQ(stored(prassign, assignment).emp_status, "FIN");
        EXPECT_EQ(stored(premploy, ann).emp_status, "AVL");
        EXPECT_EQ(stored(premploy, ann).unemp, flagged) << days << " days against " << lump;
        EXPECT_EQ(secondRecord().unemp, flagged);
    }
}

TEST_F(AssignmentRules, AnEmployeeInUseElsewhereStopsEndingAndReassigning)
{
    Prassign assignment = addAssignment(ann, order);
    const Database other = db.connect();
    // Locks just the second record, so a change that began with the assignment or the employee
    // would have to be undone. The dumps prove that nothing is left of it.
    const Lock held = other.lockRow(premplo2, secondRecord().rowId);
    const auto before = dump(db);
    // Ending passes the lock failure on as InUse, while re-assigning turns it into a refusal with
    // a text for the clerk.
    EXPECT_THROW(endAssignment(db, assignment, today, 0), InUse);
    EXPECT_THAT([&] { reassign(db, assignment, today); },
                ThrowsMessage<Refusal>("Sorry record cannot be changed at this time!"));
    EXPECT_EQ(dump(db), before);
}

TEST_F(AssignmentRules, ReassigningAddsAFreshRowOnce)
{
    const Prassign earlier = addAssignment(ann, order, [](Prassign& row) {
        row.emp_status = status::finished;
        row.enddate = weekEnding;
        row.pay = 15;
        row.tookit = "OTHER";
        row.reference = "PO 7";
        row.m[0] = "Mon";
    });
    // Pay and reference are taken over from the earlier row; the dates, status and notes are set
    // anew and the weekday text is emptied. The staffer comes from the order, PAT, and not from
    // the earlier row.
    const Prassign added = stored(prassign, reassign(db, earlier, today));
    EXPECT_EQ(std::tie(added.emp_status, added.startdate, added.enddate), std::tuple("CON", today, Date()));
    EXPECT_EQ(std::tie(added.pay, added.reference, added.tookit, added.notes, added.m[0]),
              std::tuple(15_d, "PO 7", "PAT", "Re-Assigned", ""));
    EXPECT_GT(added.record_id, earlier.record_id);
    EXPECT_EQ(stored(prassign, earlier).emp_status, "FIN");
    // The first re-assignment confirmed the employee, so a second one is refused and the count
    // stays at two.
    EXPECT_THAT([&] { reassign(db, earlier, today); }, ThrowsMessage<Refusal>("Employee not Available"));
    EXPECT_EQ(db.from(prassign).count(), 2);
}

TEST_F(AssignmentRules, ConfirmingClearsOnlyTheMasterFlagAndKeepsTheScore)
{
    db.from(premploy).update({{&Premploy::unemp, true}});
    db.from(premplo2).update({{&Premplo2::unemp, true}});
    // The status ranks in the thousands of prinum and the 57 below must survive: confirming gives
    // 90,000 + 57, with nothing left of the rejection before it.
    Prassign assignment = addAssignment(ann, order, [](Prassign& row) { row.prinum = 57; });
    chooseStatus(db, assignment, status::rejected);
    EXPECT_TRUE(stored(premploy, ann).unemp);
    chooseStatus(db, assignment, status::confirmed);
    EXPECT_EQ(stored(prassign, assignment).prinum, 90'057);
    EXPECT_EQ(stored(prassign, assignment).recnum, 'A');
    EXPECT_FALSE(stored(premploy, ann).unemp);
    EXPECT_TRUE(secondRecord().unemp);
}

TEST_F(AssignmentRules, CardsComeInNameOrderWithTheirOwnDaysAndLeaveOutOrphans)
{
    changeCompany([](Prclient& company) { company.assgnot = "Call us if you will be late."; });
    // Stored before ann's assignment but printed after it, as the cards go by name.
    addAssignment(addEmployee("222222222", "ZANE, ZOE"), order, [](Prassign& row) {
        row.m[1] = "Tuesday";
        row.st[1] = "7:00 AM";
        row.r[1] = 12;
        row.sh[1] = 7.5_d;
    });
    const Prassign anns = addAssignment(ann, order);
    // An assignment whose order does not exist gets no card, so three rows make two pages.
    addAssignment(ann, order, [](Prassign& row) { row.jobno = "GONE"; });

    const auto& cards = print(scheduleCards(db, db.from(prassign).all()));
    ASSERT_EQ(cards.pages.size(), 2);
    EXPECT_THAT(cards.pages[0], HasSubstr("ADAMS, ANN"));
    // ann's assignment has no day filled in, and her card leaves out the table of days.
    EXPECT_THAT(cards.pages[0], Not(HasSubstr("Day/Date")));
    EXPECT_THAT(cards.pages[1], HasSubstr("Call us if you will be late."));
    // The amount is 12.00 * 7.50 = 90.00.
    EXPECT_EQ(cards.line("7:00 AM"), "Tuesday 7:00 AM $12.00 7.50 $90.00");
    EXPECT_THAT(cards.text, Not(HasSubstr("18.00"))) << "the bill rate is not for the employee";

    EXPECT_EQ(print(assignmentCard(db, anns)).line("Pay rate"), "Pay rate $12.00 Bill rate $18.00");
}

TEST_F(AssignmentRules, EveryCardOfAnOrderNamesItsDepartmentsContact)
{
    addAssignment(ann, order);
    addAssignment(addEmployee("222222222", "BOSS, BO", [](Premploy& row) { row.pcycle = staffCycle; }), order);
    addAssignment(addEmployee("333333333", "COLE, CY"), order, [](Prassign& row) { row.emp_status = status::pending; });
    EXPECT_EQ(print(scheduleCardsOfOrder(db, order, false)).pages.size(), 1);
    EXPECT_THAT(printed.last().text, HasSubstr("MAIN CONTACT"));

    // The order is changed in memory only and passed on as it is. With a department set, its
    // contact replaces the client's MAIN CONTACT on both cards.
    order.cliid = add(arcldept, {.number = client.number, .contact = "DOCK CONTACT", .cliid = 900}).cliid;
    EXPECT_THAT(print(scheduleCardsOfOrder(db, order, true)).pages,
                testing::ElementsAre(HasSubstr("DOCK CONTACT"), HasSubstr("DOCK CONTACT")));
}

const MarginTerms aShift{
    .payrate = 10, .billrate = 14, .units = 8, .wcrate = 0.05_d, .addbperc = 0.10_d, .addperc = 0.12_d, .adddoll = 5};

// For R the profit is 112 - 80 - 4 - 11.20 - 9.60 - 5 = 2.20, and GM/GP is 112 / (80 + 4 + 11.20 +
// 9.60) - 1 = 6.87%. For ot the factor is 1.5: bill, pay, overhead and tax rise, but GM/GP still
// takes 112 and 80 as its base, so 112 / (80 + 4 + 16.80 + 14.40) - 1 = -2.78%. The 5 dollars
// count in the profit alone.
TEST(Margin, ThePayCodeFactorRaisesTheTotalsButNotWorkersCompOrTheGmGpBase)
{
    const auto figuresFor = [](const char* code) {
        MarginTerms terms = aShift;
        terms.factor = payCodeFactor(code);
        const MarginFigures f = formamt(terms);
        return std::vector{f.tbill, f.tpay, f.tworkcom, f.ovramt, f.taxamp, f.myprofit, f.gmgpper};
    };
    EXPECT_EQ(figuresFor("R"), (std::vector{112_d, 80_d, 4_d, 11.2_d, 9.6_d, 2.2_d, 6.87_d}));
    EXPECT_EQ(figuresFor("ot"), (std::vector{168_d, 120_d, 4_d, 16.8_d, 14.4_d, 7.8_d, -2.78_d}));
    EXPECT_EQ(formamt({.payrate = 10, .billrate = 14}).gmgpper, 0);
    EXPECT_EQ(markupText(10, 9), "-10.00%");
    EXPECT_EQ(markupText(10, 0), "");
}

TEST(Margin, TheSearchTakesTheFirstWholeMarkupOnTargetAndAlwaysEnds)
{
    const MarginTerms plain{.payrate = 10, .billrate = 10.05_d, .units = 40};
    EXPECT_EQ(billRateForTarget(plain, 25), 12.5_d);
    // 25% falls short of 25.5, so the next whole markup, 26%, gives 12.60. The highest markup
    // tried is 999%, which gives 109.90; a target above that, a negative one or terms without
    // units give no rate.
    EXPECT_EQ(billRateForTarget(plain, 25.5_d), 12.6_d);
    EXPECT_EQ(billRateForTarget(plain, 0), 10.05_d);
    EXPECT_EQ(billRateForTarget(plain, 999), 109.9_d);
    // With 10% tax on pay the cost is 11, and 12.10 / 11 - 1 reaches the target of 10%.
    EXPECT_EQ(billRateForTarget({.payrate = 10, .units = 40, .addperc = 0.1_d}, 10), 12.1_d);
    EXPECT_EQ(billRateForTarget(plain, 999.5_d), std::nullopt);
    EXPECT_EQ(billRateForTarget(plain, -5), std::nullopt);
    EXPECT_EQ(billRateForTarget({.payrate = 10}, 25), std::nullopt);
}

TEST_F(AssignmentRules, TheMarginPrintsItsFigures)
{
    const auto& page = print(marginReport(aShift, formamt(aShift)));
    EXPECT_EQ(page.line("Overhead"), "Markup 40.00% Overhead, 10.000% of billing (11.20)");
    EXPECT_EQ(page.line("Profit"), "Profit $2.20");
}

} // namespace
} // namespace talvs::assignments
