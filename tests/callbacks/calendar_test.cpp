/*
 * Checks how the callback calendar lays out, colours and moves between days, and what it hands
 * back when closed. Tests open it on a date, work its lists, date field, buttons, keys and map,
 * and compare the result with the map and the other controls.
 */
#include "calendar_office.h"

namespace talvs::callbacks {
namespace {

class Calendar : public CalendarOffice {};

TEST_F(Calendar, OpensOnTodayWithTheUsersOwnAppointmentsMarked)
{
    appointment(today - 6, "TES");
    appointment(today - 5, "MAR");
    appointment(today, "TES");
    // Initials in lower case and a day of the next month: it must still be marked, so neither case
    // nor month matters.
    appointment({2026, 4, 2}, "tes");
    openCalendar();
    EXPECT_EQ(ui.title(), "TES -- Callback Calendar/Appointments");
    EXPECT_EQ(ui.text("Long date"), "Wednesday -- March 11, 2026");
    EXPECT_EQ(ui.text("Month"), "March");
    EXPECT_EQ(ui.text("Year"), "2026");
    EXPECT_EQ(map().dateOf(1), Date(2026, 3, 1));
    ui.picture("showappt");
    // It fits a screen of 1366 x 768 beside the taskbar.
    EXPECT_LE(ui.window()->minimumSizeHint().width(), 1366);
    // Leaves 48 of the 768 pixels for the taskbar.
    EXPECT_LE(ui.window()->minimumSizeHint().height(), 720);
    ui.run([this] { ui.window()->resize(ui.window()->minimumSizeHint()); });
    ui.picture("showappt at its smallest");

    const int chosen = cellOf(today);
    // Today has an appointment too, but the chosen colour wins over the marked one.
    EXPECT_EQ(map().colourOf(chosen), map_colour::chosen);
    EXPECT_TRUE(map().isBold(chosen));
    EXPECT_EQ(map().tipOf(chosen), "03/11/2026");
    EXPECT_EQ(map().captionOf(1), " 1");
    EXPECT_EQ(map().colourOf(cellOf(today - 6)), map_colour::marked);
    EXPECT_EQ(map().colourOf(cellOf(today - 5)), map_colour::ownMonth);
    const int nextMonth = cellOf({2026, 4, 2});
    EXPECT_EQ(map().colourOf(nextMonth), map_colour::marked);
    EXPECT_FALSE(map().isBold(nextMonth));
    EXPECT_EQ(map().colourOf(cellOf({2026, 4, 3})), map_colour::otherMonth);
    EXPECT_EQ(ui.grid("Appointment list").rows(), (std::vector<Texts>{{"TES", "09:00", "A", "00:00", "Interview"}}));
}

TEST_F(Calendar, MapsTheMonthsFromTheSundayOnOrBeforeTheFirst)
{
    // February 2015 begins on a Sunday and has 28 days, so it fills cells 1 to 28 and 1 March is
    // cell 29.
    openCalendar({2015, 2, 14});
    EXPECT_EQ(map().dateOf(1), Date(2015, 2, 1));
    for (int cell = 29; cell <= mapCells; ++cell) {
        EXPECT_EQ(map().dateOf(cell), Date(2015, 3, cell - 28));
        EXPECT_EQ(map().colourOf(cell), map_colour::otherMonth);
        EXPECT_FALSE(map().isBold(cell));
    }
    ui.choose("Year", "2021");
    ui.choose("Month", "May");
    EXPECT_EQ(calendar().result(), Date(2021, 5, 1));
    // 1 May 2021 is a Saturday, so the map begins six days before it; 31 May is then cell 37 and 5
    // June the last, cell 42.
    EXPECT_EQ(map().dateOf(1), Date(2021, 4, 25));
    EXPECT_EQ(map().dateOf(37), Date(2021, 5, 31));
    EXPECT_EQ(map().tipOf(38), "06/01/2021");
    EXPECT_EQ(map().captionOf(42), " 5");
}

TEST_F(Calendar, TheDateControlsChooseTheDay)
{
    openCalendar({2021, 3, 15});
    // Choosing a month goes to its first day, while choosing a year keeps the month and day.
    ui.choose("Month", "April");
    EXPECT_EQ(calendar().result(), Date(2021, 4, 1));
    ui.choose("Year", "2022");
    EXPECT_EQ(calendar().result(), Date(2022, 4, 1));
    EXPECT_EQ(ui.entries("Month")[1], "Feburary");

    ui.type("Date", "03/01/2021");
    ui.click("A day earlier");
    EXPECT_EQ(calendar().result(), Date(2021, 2, 28));
    EXPECT_EQ(ui.text("Month"), "Feburary");
    EXPECT_EQ(ui.text("Long date"), "Sunday -- February 28, 2021");

    clickCell(1); // 31 January, in black
    EXPECT_EQ(calendar().result(), Date(2021, 1, 31));
    // The click has brought January in, where the 31st is cell 36 and no longer cell 1.
    EXPECT_EQ(map().colourOf(cellOf({2021, 1, 31})), map_colour::chosen);
    EXPECT_EQ(ui.text("Month"), "January");

    ui.type("Date", "02/29/2024");
    // 2023 has no 29 February, so the day is cut back to the 28th.
    ui.choose("Year", "2023");
    EXPECT_EQ(calendar().result(), Date(2023, 2, 28));

    ui.click(" T");
    EXPECT_EQ(calendar().result(), today);
    // The map needs the focus to get the keys. PgDown goes from 11 March to 11 April; Left and Up
    // then take off one day and seven.
    ui.run([this] { map().setFocus(); });
    ui.keys("{PgDown}");
    EXPECT_EQ(calendar().result(), Date(2026, 4, 11));
    ui.keys("{Left}{Up}");
    EXPECT_EQ(calendar().result(), Date(2026, 4, 3));
}

TEST_F(Calendar, ADoubleClickOnADayOfAnotherMonthChoosesThatDayOnly)
{
    // The first click brings the month in, and the second lands where 28 March and 6 July lie then.
    appointment({2021, 4, 25}, "TES", "09:00", "A", "Review");
    appointment({2021, 3, 28}, "TES", "09:00", "A", "Not this one");
    appointment({2021, 6, 1}, "TES", "10:00", "A", "Start");
    appointment({2021, 7, 6}, "TES", "10:00", "A", "Not this one");
    // On the map of May, 25 April is cell 1 and 1 June is cell 38. Once the first click has
    // changed the month, those cells hold 28 March and 6 July, whose comments would show if the
    // second click chose again.
    for (const auto& [day, comment] : {std::pair{Date(2021, 4, 25), "Review"}, {Date(2021, 6, 1), "Start"}}) {
        openCalendar({2021, 5, 15});
        clickDay(day, 2);
        EXPECT_EQ(calendar().result(), day);
        EXPECT_EQ(ui.text("Date"), day.text());
        EXPECT_THAT(ui.grid("Appointment list").column("Comment"), ElementsAre(comment));
        ui.close();
    }
}

TEST_F(Calendar, HandsBackTheChosenDayToACallerThatWaits)
{
    Date answer;
    // An empty start opens on today. Closing the window is what passes the date on; no button
    // confirms it.
    openCalendar({}, [&](const Date& chosen) { answer = chosen; });
    ui.click("A day later");
    ui.close();
    EXPECT_EQ(answer, today + 1);
}

} // namespace
} // namespace talvs::callbacks
