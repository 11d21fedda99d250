/*
 * Tests which people the new year purge selects, the criteria it starts from, and the name given
 * to the copy of the year's checks. The selection tests first build people with their checks,
 * contacts and assignments, then call selected(), which carries the year and returns the employee
 * numbers of those who would go. Most cases come in pairs on either side of a limit, counted from
 * the fixture's today.
 */
#include "support/all_or_nothing.h"
#include "year_end_fixture.h"

#include <set>

namespace talvs::yearend {
namespace {

using testing::UnorderedElementsAreArray;

std::vector<std::string> numbersOf(const std::vector<maintenance::PurgedPerson>& people)
{
    std::vector<std::string> numbers;
    for (const maintenance::PurgedPerson& person : people)
        numbers.push_back(person.emp_number);
    return numbers;
}

// Supplies the one client and job order that the assignments of all its people refer to.
class Selection : public YearEndTest {
protected:
    Selection()
    {
        client_ = addClient("C1", "ACME");
        order_ = addJobOrder(client_);
    }

    // Without an end date the assignment gets an empty Date.
    void assignment(const Premploy& employee, const char* status, Date start, Date end = {})
    {
        addAssignment(employee, order_, [&](Prassign& row) {
            row.emp_status = status;
            row.startdate = start;
            row.enddate = end;
        });
    }

    std::vector<std::string> selected(const screens::PurgeCriteria& criteria = newYearCriteria())
    {
        // The carry comes before the choice, as in the purge itself, so checks have to be added
        // before this call.
        carryYear(db);
        return numbersOf(newYearCandidates(db, criteria, today));
    }

    Arcustmr client_;
    Joborder order_;
};

// Each of the five tests keeps a person on its own; the one beside it, a day or a status away, goes.
TEST_F(Selection, EachTestKeepsAPersonAndTheDatesCountAtTheirEdges)
{
    std::set<std::string> goes;
    // Notes the person as one who must go and hands the record back, so it can wrap person() or
    // contact() in the middle of an expression.
    const auto gone = [&](Premploy employee) {
        goes.insert(employee.emp_number);
        return employee;
    };

    // 1. paid in the year
    check(person("100000001"), {2026, 1, 9}, 300);
    gone(person("100000002"));
    // 2. a global status of the eleven, in any case; another text is no status
    person("100000003", [](Premploy& e) { e.emp_status = "ina"; });
    person("100000004", [](Premploy& e) { e.emp_status = "T/H"; });
    gone(person("100000005", [](Premploy& e) { e.emp_status = "XYZ"; }));
    gone(person("100000006", [](Premploy& e) { e.emp_status = " AV"; }));
    // 3. in the system exactly 180 days stays; a day longer goes; no second record counts as long enough
    const Premploy exactly = person("100000007");
    db.from(premplo2).where(&Premplo2::emp_number, exactly.emp_number).update({{&Premplo2::empdate, today - 180}});
    const Premploy dayLonger = gone(person("100000008"));
    db.from(premplo2).where(&Premplo2::emp_number, dayLonger.emp_number).update({{&Premplo2::empdate, today - 181}});
    const Premploy noSecond = person("100000009");
    // With the second record gone there is no start date to count the 180 days from, and the
    // person is let go.
    db.from(premplo2).where(&Premplo2::emp_number, noSecond.emp_number).remove();
    gone(noSecond);
    // 4. a contact fewer than 14 days old
    const auto contact = [&](const Premploy& e, Date date) {
        add(prcontac, {.emp_number = e.emp_number, .con_date = date});
        return e;
    };
    contact(person("100000010"), today);
    contact(person("100000011"), today - 13);
    gone(contact(person("100000012"), today - 14));
    // A contact without a date protects nobody.
    gone(contact(person("100000013"), Date{}));
    // 5. an assignment: CON whatever its dates, T/H and FIN ended fewer than 30 days ago
    assignment(person("100000014"), "CON", {2019, 1, 1}, {2019, 2, 1});
    assignment(person("100000015"), "FIN", {2025, 1, 1}, today - 29);
    assignment(gone(person("100000016")), "FIN", {2025, 1, 1}, today - 30);
    assignment(person("100000017"), "T/H", {2025, 1, 1}, today - 29);
    // An accepted assignment protects nobody here although it starts in ten days, because accsta
    // is off in the criteria offered.
    assignment(gone(person("100000018")), "ACC", today + 10);
    // Assignment statuses are compared with their case, unlike the global status, where "ina"
    // counted.
    assignment(gone(person("100000019")), "con", {2019, 1, 1});
    // Staff are never removed.
    person("100000020", [](Premploy& e) { e.pcycle = "S"; });

    // The match is exact both ways: someone kept by mistake and someone let go by mistake both
    // fail it. Of the twenty people ten go.
    EXPECT_THAT(selected(), UnorderedElementsAreArray(goes));
}

// The criteria as the user leaves them: the global statuses off, a start-date status on, no contact window.
TEST_F(Selection, TheCriteriaTheUserLeavesDecide)
{
    const Premploy available = person("200000001", [](Premploy& e) { e.emp_status = "AVL"; });
    const Premploy accepted = person("200000002");
    assignment(accepted, "ACC", today + 10);
    const Premploy oldStart = person("200000003");
    assignment(oldStart, "ACC", today - 10);
    const Premploy future = person("200000004");
    add(prcontac, {.emp_number = future.emp_number, .con_date = today + 1});
    const Premploy today0 = person("200000005");
    add(prcontac, {.emp_number = today0.emp_number, .con_date = today});
    const Premploy paid = person("200000006");
    check(paid, {2026, 2, 6}, 250);

    screens::PurgeCriteria criteria = newYearCriteria();
    // Only the AVL status protected this person, so with its switch off they go.
    criteria.avlemp = false;
    criteria.accsta = true;
    // The start dates lie ten days either side of today: the one ahead still protects, while the
    // one ten days back is already outside the window.
    criteria.accday = 10;
    // A contact protects when it is fewer than lastcon days old. At 0, today's contact is 0 days
    // old and no longer counts, while tomorrow's is -1 and still does.
    criteria.lastcon = 0;
    // With this off, a check in the year no longer protects the person who was paid.
    criteria.waswork = false;
    EXPECT_THAT(selected(criteria),
                ElementsAre(available.emp_number, oldStart.emp_number, today0.emp_number, paid.emp_number));
}

TEST(NewYearCriteria, SpareEveryGlobalStatusAndKeepTheApplicantPurgesOthers)
{
    const screens::PurgeCriteria criteria = newYearCriteria();
    EXPECT_EQ(criteria.purgedays, 180);
    EXPECT_EQ(criteria.lastcon, 14);
    EXPECT_TRUE(criteria.waswork && criteria.consta && criteria.thsta && criteria.finsta);
    EXPECT_EQ(criteria.thday, 30);
    EXPECT_EQ(criteria.finday, 30);
    // Of the assignment statuses only CON, T/H and FIN protect at first; these eight are for the
    // user to switch on.
    EXPECT_FALSE(criteria.accsta || criteria.intsta || criteria.lpmsta || criteria.pensta || criteria.avlsta ||
                 criteria.rejsta || criteria.nersta || criteria.inasta);
    EXPECT_TRUE(criteria.conemp && criteria.accemp && criteria.intemp && criteria.lpmemp && criteria.penemp &&
                criteria.avlemp && criteria.themp && criteria.finemp && criteria.rejemp && criteria.neremp &&
                criteria.inaemp);
}

TEST(YearCopyName, IsEightLettersAndDigitsOfTheMomentAndSteps)
{
    const DateTime moment(Date(2026, 1, 2), 9, 30);
    const std::string name = yearCopyName(moment);
    // Eight characters of the table's own name and eight more for the moment.
    ASSERT_EQ(name.size(), 16U);
    EXPECT_TRUE(name.starts_with("prsnpsht"));
    EXPECT_NE(yearCopyName(moment, 1), name);
    EXPECT_NE(yearCopyName(moment.plusSeconds(1)), yearCopyName(moment));
    // A step counts as one second, so step 1 gives the very name that a purge one second later
    // would start with.
    EXPECT_EQ(yearCopyName(moment.plusSeconds(1)), yearCopyName(moment, 1));
}

} // namespace
} // namespace talvs::yearend
