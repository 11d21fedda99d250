/*
 * Checks the rules beneath the calendar screens directly, without opening a window: how times and
 * initials are read, how appointments and tasks are ordered and chosen for printing, where the
 * month map begins, and how the two contact logs merge into one list of callbacks. The tests store
 * rows in an order other than the expected one, run the query, listing or reloaddata on the test
 * database, and compare short texts made from the result, so that a wrong order shows at once.
 */
#include "callbacks/diary.h"
#include "callbacks/forms/month_map.h"
#include "callbacks/tables.h"
#include "callbacks/work_list.h"
#include "data/contacts.h"
#include "platform/core/text.h"
#include "support/agency.h"

namespace talvs::callbacks {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

class Diary : public AgencyTest {
protected:
    // The row is returned so that sortMark can be asked about it. The end "00:00" is a value that
    // clockTime accepts for an end but not for a start.
    Apptstaf appointment(Date day, const char* start, const char* mark, const char* initials = "TES")
    {
        return add(apptstaf, {.date = day, .intial = initials, .starthr = start, .ampm = mark, .endhr = "00:00"});
    }
    // A blank mark would leave a blank at the end of the text; trimming it gives "03/15/2021
    // 10:00".
    static Texts times(const std::vector<Apptstaf>& rows)
    {
        Texts texts;
        for (const Apptstaf& row : rows)
            texts.push_back(row.date.text() + " " + row.starthr + trimmedRight(" " + row.ampm));
        return texts;
    }
};

TEST_F(Diary, TimesAreReadFromTheirTwoPairsOfDigits)
{
    // An empty result means that the time is refused. A blank within a pair counts as a missing
    // digit, so "9 :5 " becomes 09:05. Hour zero passes only as "00:00" and only where zeroAllowed
    // is set, that is for an end: "00:10" is refused even there.
    const struct {
        const char* typed;
        bool zeroAllowed;
        std::optional<std::string> stored;
    } cases[] = {
        {"09:05", false, "09:05"}, {"9 :5 ", false, "09:05"}, {" 9: 5", false, "09:05"}, {"24:00", false, "24:00"},
        {"01:59", false, "01:59"}, {"00:30", false, {}},      {"25:00", false, {}},      {"10:60", false, {}},
        {"", false, {}},           {"00:00", true, "00:00"},  {"24:00", true, "24:00"},  {"00:10", true, {}},
    };
    for (const auto& [typed, zeroAllowed, stored] : cases)
        EXPECT_EQ(clockTime(typed, zeroAllowed), stored) << typed << (zeroAllowed ? " as an end" : " as a start");
    EXPECT_EQ(amPm("a"), "A");
    // A blank is a valid mark and gives an empty text, whereas a wrong letter gives nullopt;
    // callers must keep the two apart.
    EXPECT_EQ(amPm(" "), "");
    EXPECT_EQ(amPm("P"), "P");
    EXPECT_EQ(amPm("x"), std::nullopt);
}

TEST_F(Diary, ADayRunsBlankTwelveMorningTwelvePmAfternoon)
{
    const Date day{2021, 3, 15};
    appointment(day, "09:00", "A");
    appointment(day, "12:30", "A");
    appointment(day, "12:15", "P");
    appointment(day, "01:00", "P");
    appointment(day, "10:00", "");
    appointment(day, "12:00", "");
    // Sorting by mark and time alone would put 12:30 A after 09:00 A and 12:15 P after 01:00 P,
    // since "12" is the highest of these hours.
    EXPECT_THAT(times(db.from(apptstaf).orderBy(appointmentOrder()).all()),
                ElementsAre("03/15/2021 10:00", "03/15/2021 12:00", "03/15/2021 12:30 A", "03/15/2021 09:00 A",
                            "03/15/2021 12:15 P", "03/15/2021 01:00 P"));
    // The twelve o'clock hours get marks of their own that sort just before their half of the day:
    // "" < "1" < "A" < "B" < "P". These two calls store further rows, which is harmless only
    // because the ordered query has already run.
    EXPECT_EQ(sortMark(appointment(day, "12:15", "P")), "B");
    EXPECT_EQ(sortMark(appointment(day, "12:15", "A")), "1");
}

TEST_F(Diary, APrintedRangeOverNewYearRunsByDate)
{
    appointment({2022, 1, 3}, "09:00", "A");
    appointment({2021, 12, 1}, "01:00", "P");
    appointment({2021, 12, 1}, "08:30", "A");
    appointment({2021, 12, 31}, "10:00", "A", "MAR");
    appointment({2022, 2, 1}, "10:00", "A");
    // The report hands out its rows as Record pointers. The cast is unchecked, so this may be used
    // only on a listing of appointments.
    const auto printed = [](const Report& report) {
        std::vector<Apptstaf> rows;
        for (const Record* row : report.chosenRows())
            rows.push_back(static_cast<const Apptstaf&>(*row));
        return times(rows);
    };
    // As printed text 01/03/2022 would come before 12/01/2021; the expected order shows that the
    // dates themselves are compared. The first day of the range is included, and February 1 falls
    // just outside it.
    const DateRange range{{2021, 12, 1}, {2022, 1, 31}};
    EXPECT_THAT(printed(appointmentListing(db, "", range)),
                ElementsAre("12/01/2021 08:30 A", "12/01/2021 01:00 P", "12/31/2021 10:00 A", "01/03/2022 09:00 A"));
    // Initials are trimmed and matched in any case, so " tes" drops only the row of MAR. The empty
    // initials above chose every staffer.
    EXPECT_THAT(printed(appointmentListing(db, " tes", range)),
                ElementsAre("12/01/2021 08:30 A", "12/01/2021 01:00 P", "01/03/2022 09:00 A"));
}

TEST_F(Diary, TasksComeByStafferThenDateAndABlankStafferIsOneOfThem)
{
    add(taskstaf, {.date = {2026, 3, 2}, .intial = "mar", .comment = "Call the bank"});
    add(taskstaf, {.date = {2026, 2, 27}, .intial = "TES", .comment = "Order toner"});
    add(taskstaf, {.date = {2026, 3, 1}, .intial = "", .comment = "Water the plants"});
    add(taskstaf, {.date = {2026, 3, 1}, .intial = "MAR", .comment = "Payroll", .done = true});
    Texts ordered;
    db.from(taskstaf).orderBy(taskOrder()).each([&](const Taskstaf& task) { ordered.push_back(task.comment); });
    // The blank staffer comes first. "mar" and "MAR" count as one staffer, so Payroll of March 1
    // precedes the bank of March 2, and TES comes last in spite of the earliest date.
    EXPECT_THAT(ordered, ElementsAre("Water the plants", "Payroll", "Call the bank", "Order toner"));

    const DateRange march{{2026, 3, 1}, {2026, 3, 31}};
    const Report mine = taskListing(db, "Mar", false, march);
    // Both spellings of MAR are found, and the task already done is listed too.
    EXPECT_EQ(mine.chosenRows().size(), 2U);
    // For tasks, empty initials mean the rows with blank initials. Every staffer is asked for with
    // the third argument, which below gives three of the four tasks, as the toner is dated in
    // February.
    const Report nobodys = taskListing(db, "", false, march);
    ASSERT_EQ(nobodys.chosenRows().size(), 1U);
    EXPECT_EQ(static_cast<const Taskstaf&>(*nobodys.chosenRows()[0]).comment, "Water the plants");
    EXPECT_EQ(taskListing(db, "", true, march).chosenRows().size(), 3U);
}

TEST_F(Diary, InitialsMatchTrimmedWhateverTheirCase)
{
    EXPECT_TRUE(initialsMatch(" tes", "TES "));
    EXPECT_FALSE(initialsMatch("TE", "TES"));
    // Two blanks match each other, but a blank is no wildcard: it does not match TES.
    EXPECT_TRUE(initialsMatch("", "  "));
    EXPECT_FALSE(initialsMatch("TES", ""));
    EXPECT_TRUE(looksLikeClient("20000     "));
    EXPECT_FALSE(looksLikeClient("100000001"));
}

TEST_F(Diary, TheMapBeginsOnTheSundayOnOrBeforeTheFirst)
{
    EXPECT_EQ(firstOfMap({2015, 2, 14}), Date(2015, 2, 1));
    // May 1, 2021 is a Saturday, so six days of April come first and May 31 lands on cell 6 + 31 =
    // 37, the furthest that a month can reach.
    EXPECT_EQ(firstOfMap({2021, 5, 31}), Date(2021, 4, 25));
    EXPECT_EQ(firstOfMap({2021, 5, 31}) + 36, Date(2021, 5, 31)); // cell 37
    EXPECT_EQ(longDate({2021, 3, 15}), "Monday -- March 15, 2021");
    EXPECT_EQ(longDate({2021, 3, 1}), "Monday -- March  1, 2021");
}

class WorkList : public AgencyTest {
protected:
    // The time of contact is the same in every row, so the order within one employee rests on the
    // two dates alone. The notes of this log and the action of the client log both end up in
    // Callback::action.
    void employeeCallback(const Premploy& employee, Date contacted, Date callback, const char* initials,
                          const char* notes)
    {
        add(prcontac, {.emp_number = employee.emp_number,
                       .con_date = contacted,
                       .con_time = "09:00:00",
                       .intials = initials,
                       .notes = notes,
                       .callback = callback});
    }
    void clientCallback(const Arcustmr& client, Date contacted, Date callback, const char* initials, const char* action)
    {
        add(arcontac, {.number = client.number,
                       .date = contacted,
                       .ctime = "09:00:00",
                       .intial = initials,
                       .action = action,
                       .callback = callback});
    }
    static Texts names(const std::vector<Callback>& rows)
    {
        Texts texts;
        for (const Callback& row : rows)
            texts.push_back(trimmed(row.name) + " " + row.action);
        return texts;
    }

    Premploy ann = addEmployee("100000001", "ADAMS, ANN", [](Premploy& e) {
        e.emp_phone = "(610)555-0101";
        e.emp_aphone = "(610)555-0102";
    });
    Premploy bob = addEmployee("100000002", "BAKER, BOB");
    Arcustmr zenith = addClient("20000", "ZENITH FOODS", [](Arcustmr& c) {
        c.cname1 = "PAT LEE";
        c.cphone1 = "(814)555-0140";
        c.bname = "JO KING";
        c.bphone = "(814)555-0150";
    });
    Arcustmr acme = addClient("20100", "ACME TOOL");
};

TEST_F(WorkList, ClientsComeFirstThenEmployeesEachByNameCallbackAndContact)
{
    employeeCallback(bob, today - 3, today, "TES", "bob");
    employeeCallback(ann, today - 1, today, "TES", "ann later");
    employeeCallback(ann, today - 5, today, "MAR", "ann earlier");
    employeeCallback(ann, today - 9, today - 2, "TES", "ann first callback");
    // Without a callback date the contact is no work to do and must stay out of the list.
    employeeCallback(ann, today - 2, {}, "TES", "no callback");
    clientCallback(zenith, today - 1, today, "TES", "zenith");
    // Blank initials and a date other than today do not keep a row out; reloaddata returns
    // everybody's callbacks for all days.
    clientCallback(acme, today - 1, today + 1, "", "acme");
    // These two numbers belong to no stored employee or client, and such rows are left out.
    add(prcontac, {.emp_number = "999999999", .con_date = today, .intials = "TES", .notes = "gone", .callback = today});
    add(arcontac, {.number = "29999", .date = today, .intial = "TES", .action = "gone", .callback = today});

    const std::vector<Callback> rows = reloaddata(db);
    // Ann's rows go by callback date first, today - 2 before today, and then by contact date,
    // today - 5 before today - 1.
    EXPECT_THAT(names(rows), ElementsAre("ACME TOOL acme", "ZENITH FOODS zenith", "ADAMS, ANN ann first callback",
                                         "ADAMS, ANN ann earlier", "ADAMS, ANN ann later", "BAKER, BOB bob"));
    const Callback& client = rows[1];
    EXPECT_TRUE(client.wasclient);
    EXPECT_EQ(client.cname1, "PAT LEE");
    EXPECT_EQ(client.phone, "(814)555-0140");
    EXPECT_EQ(client.cname2, "JO KING");
    EXPECT_EQ(client.phone2, "(814)555-0150");
    EXPECT_EQ(client.callback, today);
    const Callback& employee = rows[4];
    EXPECT_FALSE(employee.wasclient);
    EXPECT_EQ(employee.number, "100000001");
    EXPECT_EQ(employee.phone, "(610)555-0101");
    EXPECT_EQ(employee.phone2, "(610)555-0102");
    EXPECT_EQ(employee.cname1, "");
    // The date is that of the contact; the callback has a field of its own.
    EXPECT_EQ(employee.date, today - 1);
    EXPECT_EQ(employee.intial, "TES");
}

} // namespace
} // namespace talvs::callbacks
