/*
 * Checks the named date presets as plain calculations, then drives the date and range dialogs and
 * the date boxes that open them. `run` starts a dialog and comes back while it is still open; the
 * test then types and clicks, and the lambda stores the answer once the dialog has closed.
 * Whatever the lambda captures by reference must therefore live until then. Besides their answer,
 * the dialogs leave their dates in `station.workingDate` or `station.reportDates`. Expected dates
 * with no visible source follow from the test's fixed `today`, 11 March 2026.
 */
#include "shell/date_presets.h"
#include "shell/dates.h"
#include "shell/screen.h"
#include "support/office.h"

#include <QCalendarWidget>
#include <QTableView>

namespace talvs {
namespace {

TEST(DatePresets, AreReckonedFromToday)
{
    // The days are chosen for their edges. 2 June 2026 is a Tuesday, so its week began on 31 May;
    // 8 March 2026 is itself a Sunday, so its week to date is one day long. Four weeks to that
    // Sunday are 28 days counting both ends, 9 February to 8 March. From 29 February 2028 a year
    // back there is no such day, and the range ends on the 28th.
    const struct {
        Date today;
        const char* name;
        const char* dates;
    } cases[] = {
        {{2026, 6, 2}, "Week to Date from Sun", "05/31/2026 06/02/2026"},
        {{2026, 3, 8}, "Week to Date from Sun", "03/08/2026 03/08/2026"},
        {{2026, 3, 8}, "Last 4 Weeks to Sun", "02/09/2026 03/08/2026"},
        {{2026, 3, 8}, "Last Full Week", "03/01/2026 03/07/2026"},
        {{2026, 3, 8}, "Last 7 Days", "03/02/2026 03/08/2026"},
        {{2026, 1, 15}, "Last Full Month", "12/01/2025 12/31/2025"},
        {{2026, 3, 1}, "All Dates to Yesterday", "01/01/1990 02/28/2026"},
        {{2026, 12, 31}, "All Dates from Tomorrow", "01/01/2027 12/31/2026"},
        {{2026, 3, 8}, "Calendar 3rd Qtr", "07/01/2026 09/30/2026"},
        {{2028, 2, 29}, "Last Year MTD", "02/01/2027 02/28/2027"},
        {{2026, 3, 8}, "Last Year YTD", "01/01/2025 03/08/2025"},
    };
    for (const auto& [today, name, dates] : cases) {
        const std::vector<DatePreset> presets = datePresets(today);
        const auto preset = std::ranges::find(presets, name, &DatePreset::name);
        // Must stop the test when the name is missing, since the next line dereferences the
        // iterator.
        ASSERT_NE(preset, presets.end()) << name;
        EXPECT_EQ(preset->dates.first.text() + " " + preset->dates.last.text(), dates) << name;
    }
}

class DateDialogs : public OfficeTest {
protected:
    // Written by the lambda given to `run` when the dialog closes, so it is not valid before that.
    Date answer;
};

TEST_F(DateDialogs, AnEmptyDateStartsOnTodayAndClosingTakesWhatIsShown)
{
    // No date is passed, and the dialog falls back to today.
    run([this] { answer = datepick(station); });
    EXPECT_EQ(ui.title(), "Choose A Date");
    ui.picture("datepick");
    ui.close();
    EXPECT_EQ(answer, today);
}

// The date dialogs have no OK, Done or Cancel: Escape, like the close box, answers with the date typed in the box.
TEST_F(DateDialogs, EscapeKeepsTheDateBeingTypedAsTheCloseBoxDoes)
{
    for (const auto dialog : {datepick, datepickf}) {
        for (const char* closing : {"{Escape}", "close box"}) {
            SCOPED_TRACE(closing);
            run([this, dialog] { answer = dialog(station, {2026, 3, 2}, chooseADate); });
            EXPECT_FALSE(ui.has("Done") || ui.has("OK") || ui.has("Cancel"));
            ui.click("Date");
            // No Tab follows: the date is still being typed when the dialog is closed, and must be
            // taken over all the same.
            ui.keys("03/20/2026");
            // The comparison goes through `string_view` because `==` on two `const char*` would
            // compare addresses.
            std::string_view(closing) == "close box" ? ui.close() : ui.keys(closing);
            // An empty title means that no window is left open.
            EXPECT_EQ(ui.title(), "");
            EXPECT_EQ(answer, Date(2026, 3, 20));
            EXPECT_EQ(station.workingDate, answer);
        }
    }
}

TEST_F(DateDialogs, TheControlsFollowEachOther)
{
    run([this] { answer = datepick(station, {2027, 12, 31}, "Select Check Date"); });
    ui.click("A day later");
    // The step crosses the year, from 31 December 2027 to Saturday 1 January 2028. A one-digit day
    // is padded to two places, hence the double blank.
    EXPECT_TRUE(ui.shows("Saturday -- January  1, 2028"));
    ui.click("Today");
    EXPECT_EQ(ui.text("Date"), today.text());
    ui.type("Date", "03/01/2028");
    ui.click("A day earlier");
    // 2028 is a leap year, so the day before 1 March is the 29th. The calendar must follow the
    // box, not just the box the calendar.
    EXPECT_EQ(ui.window()->findChild<QCalendarWidget*>()->selectedDate(), QDate(2028, 2, 29));
    ui.close();
    EXPECT_EQ(answer, Date(2028, 2, 29));
    EXPECT_EQ(station.workingDate, answer);
}

TEST_F(DateDialogs, OnlyATypedPostingDateFarFromTodayIsQuestioned)
{
    run([this] { answer = datepickf(station); });
    // Exactly 90 days away is still accepted without a question; 91 days, before or after, is
    // asked about. Cancel puts today in the box and OK lets the typed date stand.
    ui.type("Date", (today + 90).text());
    EXPECT_EQ(ui.message().text, "");
    ui.type("Date", (today - 91).text());
    EXPECT_EQ(ui.answer("Cancel"), "Date outside 90 day range: 12/10/2025");
    EXPECT_EQ(ui.text("Date"), today.text());
    ui.type("Date", (today + 91).text());
    ui.answer("OK");
    ui.close();
    EXPECT_EQ(answer, today + 91);

    // A far date that the caller passes raises no question. Right adds 1 day and Down 7, which
    // makes 200 + 8 = 208.
    run([this] { answer = datepickf(station, today + 200); });
    ui.keys("{Right}{Down}{Enter}");
    EXPECT_EQ(answer, today + 208);
}

TEST_F(DateDialogs, ADoubleClickOnADayOfAnotherMonthTakesThatDayAndCloses)
{
    // Of May 2021 the first row begins on Sunday 25 April, and the last on Sunday 30 May.
    const struct {
        const char* day;
        // Tells equal day numbers on one sheet apart, counted from the top: the first "25" is 25
        // April, and the second "1" is 1 June.
        int nth;
        Date answer;
    } cases[] = {{"25", 1, {2021, 4, 25}}, {"1", 2, {2021, 6, 1}}, {"20", 1, {2021, 5, 20}}};
    for (const auto dialog : {datepick, datepickf}) {
        for (const auto& [day, nth, expected] : cases) {
            run([this, dialog] { answer = dialog(station, {2021, 5, 15}, chooseADate); });
            auto* days = ui.window()->findChild<QCalendarWidget*>()->findChild<QTableView*>();
            const QAbstractItemModel& cells = *days->model();
            QModelIndex cell;
            // Row 0 holds the names of the weekdays, so the search starts at row 1. `seen` grows
            // only on a matching text, and a valid `cell` ends both loops.
            for (int row = 1, seen = 0; row < cells.rowCount() && !cell.isValid(); ++row)
                for (int column = 0; column < cells.columnCount() && !cell.isValid(); ++column)
                    if (cells.index(row, column).data().toString() == day && ++seen == nth)
                        cell = cells.index(row, column);
            const QPoint centre = days->visualRect(cell).center();
            ui.clickAt(days->viewport(), centre.x(), centre.y(), 2);
            // Stops here if the dialog stayed open, as the next round would otherwise open one on
            // top of it.
            ASSERT_EQ(ui.title(), "") << day;
            EXPECT_EQ(answer, expected);
        }
    }
}

TEST_F(DateDialogs, ARightClickOnADateBoxStoresTheAnswer)
{
    answer = {2026, 5, 4};
    Screen& form = ui.open<Screen>(station, "Dates");
    // `field(answer)` ties the box to the variable, which is why the choice shows up in both.
    ui.run([&] { form.setContents(Fields{{"Start", dateField(form, field(answer), "Choose A Starting Date")}}); });
    ui.rightClick("Start");
    EXPECT_EQ(ui.title(), "Choose A Starting Date");
    ui.keys("{Right}{Enter}");
    EXPECT_EQ(answer, Date(2026, 5, 5));
    EXPECT_EQ(ui.text("Start"), "05/05/2026");
}

TEST_F(DateDialogs, TheDialogOfAPostingDateBoxQuestionsAFarDate)
{
    Screen& form = ui.open<Screen>(station, "Dates");
    ui.run([&] { form.setContents(Fields{{"Posted", postingDateField(form, field(answer))}}); });
    // `answer` is still empty, so the dialog opens on today.
    ui.rightClick("Posted");
    ui.type("Date", (today + 91).text());
    ui.answer("Cancel");
    ui.close();
    EXPECT_EQ(answer, today);
}

TEST_F(DateDialogs, TabbingPastThePresetsKeepsATypedRange)
{
    run([this] { drange(station); });
    ui.type("Start Date", "01/05/2026");
    ui.type("End Date", "01/09/2026");
    // Tab carries the cursor into the list of presets. Arriving there must not apply the
    // highlighted one over the typed dates.
    ui.keys("{Tab}");
    ui.click("OK");
    EXPECT_EQ(station.reportDates, (DateRange{{2026, 1, 5}, {2026, 1, 9}}));
}

TEST_F(DateDialogs, TheRangeOpensOnTodayAndCancelKeepsTheBoxes)
{
    station.reportDates = {{2020, 1, 1}, {2020, 2, 2}};
    run([this] { drange(station); });
    EXPECT_EQ(ui.text("Start Date"), today.text());
    EXPECT_EQ(ui.grid().count(), 19);
    ui.grid().click(ui.grid().rowOf("Month to Date"));
    // Ticked after the preset was applied, it leaves the dates in the boxes alone: they stay in
    // 2026.
    ui.tick("Prior Year");
    ui.picture("drange");
    // The second button of that name belongs to the end date and moves it from 11 to 12 March.
    ui.click({"A day later", 2});
    ui.click("Cancel");
    EXPECT_EQ(station.reportDates, (DateRange{{2026, 3, 1}, {2026, 3, 12}}));
}

// Escape ends the range dialogs as Cancel and the close box do: with the dates and the client number the boxes show.
TEST_F(DateDialogs, EscapeKeepsTheRangeAndTheClientBeingTyped)
{
    for (const auto dialog : {drange, daterange_picker}) {
        run([this, dialog] { dialog(station); });
        ui.click("End Date");
        ui.keys("01/09/2026");
        ui.keys("{Escape}");
        EXPECT_EQ(ui.title(), "");
        EXPECT_EQ(station.reportDates, (DateRange{today, {2026, 1, 9}}));
    }
    std::string client = "old";
    DateRange dates;
    run([&] { dates = drange_client(station, client); });
    ui.type("Start Date", "01/02/2026");
    ui.click("Company #");
    ui.keys("20000");
    ui.keys("{Escape}");
    // The client number goes back through the caller's variable, the dates as the return value.
    EXPECT_EQ(client, "20000");
    EXPECT_EQ(dates, (DateRange{{2026, 1, 2}, today}));
}

TEST_F(DateDialogs, ADoubleClickAppliesAPresetOnceAndCloses)
{
    run([this] { drange(station); });
    ui.tick("Prior Year");
    // The preset gives 1 January to 11 March 2025, and Prior Year takes one more year off. If both
    // clicks applied it, the range would land in 2023.
    ui.grid().doubleClick(ui.grid().rowOf("Last Year YTD"));
    EXPECT_EQ(ui.title(), "");
    EXPECT_EQ(station.reportDates, (DateRange{{2024, 1, 1}, {2024, 3, 11}}));
}

} // namespace
} // namespace talvs
