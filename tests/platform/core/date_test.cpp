/*
 * Checks the calendar arithmetic, parsing and formatting of Date and DateTime. A date that cannot
 * exist becomes the empty date instead of an error, and calculations that start from the empty
 * date stay empty. Parsing is stricter and returns no value for text that is not a date.
 */
#include "platform/core/date.h"

#include <gtest/gtest.h>

namespace talvs {
namespace {

TEST(Date, KnowsTheCalendar)
{
    EXPECT_EQ(Date(1, 1, 1).serial(), 1);
    EXPECT_EQ(Date(2024, 2, 28) + 2, Date(2024, 3, 1));
    EXPECT_EQ(Date(2025, 1, 1) - Date(2024, 1, 1), 366);
    EXPECT_EQ(Date(2026, 7, 4).weekday(), Weekday::Saturday);
    EXPECT_EQ(Date(2026, 9, 30).quarter(), 3);
    // When the target month is too short, the day moves back to that month's last one.
    EXPECT_EQ(Date(2024, 1, 31).plusMonths(1), Date(2024, 2, 29));
    EXPECT_EQ(Date(2024, 1, 31).plusMonths(-14), Date(2022, 11, 30));
    EXPECT_EQ(Date(2100, 2, 3).lastOfMonth(), Date(2100, 2, 28));
    EXPECT_FALSE(Date(9999, 12, 31).empty());
    EXPECT_EQ(Date(9999, 12, 30) + 1, Date(9999, 12, 31));
}

TEST(Date, IsEmptyWhereThereIsNoSuchDay)
{
    // Month 257 would pass for January if it were cut to eight bits, and INT_MAX days would
    // overflow a plain addition.
    for (const Date date : {Date(2026, 2, 29), Date(2026, 257, 1), Date() + 5, Date().plusMonths(30),
                            Date().lastOfMonth(), Date(9999, 12, 31) + 1, Date(2026, 1, 1) + INT_MAX})
        EXPECT_EQ(date, Date());
    EXPECT_LT(Date(), Date(1, 1, 1));
    EXPECT_EQ(Date(2026, 1, 1) - Date(), 0);
    EXPECT_EQ(Date().text("MM/dd"), "");
    EXPECT_TRUE(DateTime(Date(), 8).plusDays(3).empty());
}

TEST(Date, ReadsWhatClerksType)
{
    // Two-digit years fall in either century: 26 is 2026 but 65 is 1965. A blank date mask is a
    // valid entry and gives the empty date.
    const std::pair<const char*, Date> cases[] = {{"12/25/2026", {2026, 12, 25}}, {" 1/ 2/26 ", {2026, 1, 2}},
                                                  {"1/2/65", {1965, 1, 2}},       {"2026-12-25", {2026, 12, 25}},
                                                  {"12-25-2026", {2026, 12, 25}}, {"  /  /    ", {}}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Date::parse(text), expected) << text;
    for (const char* text : {"2/30/2026", "13/1/2026", "1/2", "1/2/202", "1/2/3/4", "1/2/99999999999", "today"})
        EXPECT_EQ(Date::parse(text), std::nullopt) << text;
}

TEST(Date, WritesItselfByAPattern)
{
    const Date date(2026, 7, 4);
    EXPECT_EQ(date.text(), "07/04/2026");
    EXPECT_EQ(date.text("dddd, MMMM d, yyyy"), "Saturday, July 4, 2026");
    EXPECT_EQ(date.text("ddd MMM yyMMdd"), "Sat Jul 260704");
    EXPECT_EQ(DateTime(date, 0, 5).text(), "07/04/2026 12:05:00 AM");
    EXPECT_EQ(DateTime(date, 12).text("h AP"), "12 PM");
    EXPECT_EQ(DateTime(date, 23, 59, 30).plusSeconds(45).text("M/d HH:mm:ss"), "7/5 00:00:15");
}

} // namespace
} // namespace talvs
