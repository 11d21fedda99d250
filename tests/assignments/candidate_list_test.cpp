#include "assignments/calendar_fixture.h"
#include "assignments/forms/calendar_dialogs.h"
#include "platform/core/text.h"

namespace talvs::assignments {
namespace {

/// The list of employees to schedule, read a page at a time, with people of several assignments on the order among
/// more people than a page holds.
class CandidateList : public CalendarTest {
protected:
    CandidateList()
    {
        std::vector<Premploy> people(300);
        for (int i = 0; i < std::ssize(people); ++i) {
            people[i].emp_number = std::to_string(300'000'000 + i);
            people[i].emp_name = "PERSON " + zeroFilled(i, 3);
        }
        db.insertAll(premploy, people);
        for (int times = 0; times < 4; ++times)
            addAssignment(people[100], order);
        for (int times = 0; times < 2; ++times)
            addAssignment(people[250], order);
        addAssignment(people[250], elsewhere);
        addAssignment(people[200], order, [](Prassign& assignment) { assignment.skillcode = "WELD"; });
    }
};

TEST_F(CandidateList, EachAssignmentOnTheOrderHasItsRowReadInWhateverOrderThePagesAre)
{
    // Ann and Bob, then the 300, and the other rows of those with several assignments: 102 to 105 are PERSON 100's,
    // and 255 and 256 PERSON 250's, across the edge of two pages of 128 rows.
    const std::map<int, std::pair<std::string, std::string>> expected{
        {0, {"ADAMS, ANN", "no card"}},   {101, {"PERSON 099", "no card"}}, {106, {"PERSON 101", "no card"}},
        {127, {"PERSON 122", "no card"}}, {128, {"PERSON 123", "no card"}}, {254, {"PERSON 249", "no card"}},
        {257, {"PERSON 251", "no card"}}, {305, {"PERSON 299", "no card"}}};
    for (const bool forward : {true, false}) {
        ui.run([&] { rschd_emp(station, order.jobno, 1); });
        EXPECT_EQ(ui.grid().count(), 306);
        const auto check = [&](int row, const std::string& name, const std::string& card) {
            EXPECT_EQ(ui.grid().cell(row, "Employee"), name) << row;
            EXPECT_EQ(ui.grid().cell(row, "Assign#") == "no card", card == "no card") << row;
        };
        if (forward) {
            for (const auto& [row, cells] : expected)
                check(row, cells.first, cells.second);
        } else {
            for (const auto& [row, cells] : expected | std::views::reverse)
                check(row, cells.first, cells.second);
        }
        for (const int row : {102, 103, 104, 105})
            check(row, "PERSON 100", "");
        for (const int row : {255, 256})
            check(row, "PERSON 250", "");
        EXPECT_NE(ui.grid().cell(255, "Assign#"), ui.grid().cell(256, "Assign#"));
        EXPECT_EQ(ui.grid().cell(102, "Joborder #"), order.jobno);
        ui.close();
    }
}

TEST_F(CandidateList, AFindLandsOnTheFirstRowOfItsEmployeeAndTicksStay)
{
    ui.run([&] { rschd_emp(station, order.jobno, 1); });
    ui.click("FIND");
    ui.keys("PERSON 251{Enter}");
    EXPECT_EQ(ui.grid().current(), 257);
    ui.click("FIND");
    ui.keys("300000100{Enter}");
    EXPECT_EQ(ui.grid().current(), 102);

    // Typed into the list: no name, number or status begins so, but one assignment's skill does.
    ui.grid().click(0, "Employee");
    ui.keys("we");
    EXPECT_EQ(ui.grid().current(), 205);
    EXPECT_EQ(ui.grid().cell(205, "Skill"), "WELD");

    ui.grid().click(103, "Multi");
    ui.grid().click(256, "Multi");
    EXPECT_EQ(ui.grid().current(), 256);
    EXPECT_TRUE(ui.shows("2 of 1 ticked"));
    ui.grid().click(103, "Multi");
    EXPECT_EQ(ui.grid().cell(256, "Multi"), "Yes");
    ui.click("DONE");
    EXPECT_EQ(db.from(prassign).count(), 8) << "choosing writes nothing";
}

} // namespace
} // namespace talvs::assignments
