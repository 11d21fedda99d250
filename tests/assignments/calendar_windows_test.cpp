/*
 * Drives the month and day calendars and the dialogs opened from them, and checks the shifts
 * stored in the end. A test usually adds shifts, opens the month of an order, client or employee,
 * selects days and then creates, fills or deletes shifts there or on the day board. The board and
 * the month are painted widgets, so clicks and drags are aimed at positions that the widgets work
 * out themselves. The month opens on today, 11 March 2026, which is therefore the current day
 * until a test selects another. Windows stack up, and each close takes away the top one.
 */
#include "assignments/calendar_fixture.h"
#include "assignments/forms/calendar_look.h"
#include "assignments/forms/day_board.h"
#include "assignments/forms/month_grid.h"
#include "assignments/forms/shift_dialogs.h"
#include "data/code_tables.h"
#include "shell/screens/assignments.h"

#include <QColorDialog>

namespace talvs::assignments {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CalendarWindows : public CalendarTest {
protected:
    void openMonth(const char* mode, const std::string& key) { open(screens::month_view, {mode, key, today}); }
    void openMonth() { openMonth(screens::calendar_mode::jobOrder, order.jobno); }
    void openToday()
    {
        openMonth();
        ui.click("Appts");
    }

    // The cast is not checked, so the name must be that of a month grid in the open window; the
    // same holds for the board below.
    MonthGrid& month() { return *static_cast<MonthGrid*>(ui.widget("Month")); }
    DayBoard& board() { return *static_cast<DayBoard*>(ui.widget("Day")); }

    // Works while March 2026 is the month shown, as the cell is looked up for that month.
    void clickDay(int day)
    {
        const QPoint point = month().cellOf(march(day)).center().toPoint();
        ui.clickAt(&month(), point.x(), point.y());
    }
    // Aims a little below the top of the box, since pressing on the edge itself would take hold of
    // the start time. Columns count from 0 on the page shown.
    void clickColumn(int column)
    {
        const QRectF box = board().boxOf(column);
        ui.clickAt(board().viewport(), qRound(box.center().x()), qRound(box.top()) + 12);
    }
    // Sends press, move and release one after the other. As Qt has it, a move names no button of
    // its own but reports the left one as held, and a release names the left one with none held
    // any more.
    void drag(QWidget* widget, QPointF from, QPointF to)
    {
        for (const auto& [type, point] :
             {std::pair{QEvent::MouseButtonPress, from}, {QEvent::MouseMove, to}, {QEvent::MouseButtonRelease, to}}) {
            ui.run([widget, type = type, point = point] {
                QMouseEvent event(type, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
                QCoreApplication::sendEvent(widget, &event);
            });
        }
    }
    Texts headings()
    {
        Texts texts;
        for (const DayBoard::Appointment& appointment : board().appointments())
            texts.push_back(appointment.heading);
        return texts;
    }
};

TEST_F(CalendarWindows, TheMonthCountsAndColoursItsOwnDays)
{
    for (int day = 2; day <= 27; ++day) {
        // 1 March is a Sunday, so (day - 1) % 7 is 0 on Sundays and 6 on Saturdays, and % 6 turns
        // both into 0: weekends get no shift. Slot 0 is filled up to the 16th, slot 1 up to the
        // 12th and slot 2 up to the 8th. So the 2nd is wholly filled, the 10th has two filled and
        // one open, and from the 17th on none is filled.
        for (int slot = 0; slot < 3 && (day - 1) % 7 % 6 != 0; ++slot)
            addShift(order, day, hours(8, 17), day + slot * 4 < 17 ? ann : Premploy{});
    }
    addShift(order, 31, hours(22, 6));
    // A shift of another order on a Saturday, which must leave that day unmarked.
    addShift(elsewhere, 7, hours(8, 17), ann);
    openMonth();
    EXPECT_EQ(ui.title(), "ACME TOOL WORKS -- FILE CLERK -- 10001-0001");
    // Drags backwards from the 19th to the 17th; the days still come out in rising order.
    drag(&month(), month().cellOf(march(19)).center(), month().cellOf(march(17)).center());
    EXPECT_THAT(month().selectedDays(), ElementsAre(march(17), march(18), march(19)));
    ui.picture("month_view");

    const auto marks = month().marks();
    EXPECT_EQ(marks.at(march(2)).colour, QColor(0, 255, 0));
    EXPECT_EQ(marks.at(march(10)).colour, QColor(255, 255, 0));
    EXPECT_EQ(marks.at(march(10)).text, (DayCount{2, 1}.text()));
    EXPECT_EQ(marks.at(march(31)).colour, QColor(255, 64, 64));
    EXPECT_FALSE(marks.contains(march(7)));

    ui.click("Print");
    ui.click("Screen");
    EXPECT_THAT(printed.last().pages, ElementsAre(HasSubstr("ACME TOOL WORKS -- FILE CLERK")));
    EXPECT_EQ(printed.last().line("March 2026"), "March 2026 Filled Unfilled");
    EXPECT_EQ(printed.last().line("03/10/2026"), "03/10/2026 Tuesday 2 1");

    // The legend's right click opens a colour dialog. It is confirmed in code, and the new colour
    // must both show at once and be kept in the settings.
    ui.rightClick("All Filled Appts");
    ui.run([picker = static_cast<QColorDialog*>(ui.window())] {
        picker->setCurrentColor({1, 2, 3});
        picker->accept();
    });
    EXPECT_EQ(month().marks().at(march(2)).colour, QColor(1, 2, 3));
    // The colour is stored with red in the lowest byte: red 1, green 2, blue 3 give 0x030201.
    EXPECT_EQ(station.home.get(month_colors::allFilled), 0x030201);

    // April has no shifts, and the day view opened from there follows the month shown, not today.
    // Going back a page must bring the marks of March back in full.
    ui.click("Next month");
    EXPECT_THAT(month().marks(), IsEmpty());
    ui.click("Appts");
    EXPECT_TRUE(ui.shows("April 2026"));
    ui.click("Month");
    ui.keys("{PgUp}");
    EXPECT_EQ(month().marks().size(), marks.size());
}

TEST_F(CalendarWindows, ABlankTitleKeepsItsPlaceInTheCaptionAndThePrintedTitle)
{
    // The client's second order, added without a title: the caption keeps both separators around
    // the gap.
    const Joborder untitled = addJobOrder(*findClient(db, order.custno));
    openMonth(screens::calendar_mode::jobOrder, untitled.jobno);
    EXPECT_EQ(ui.title(), "ACME TOOL WORKS --  -- 10001-0002");
    ui.click("Print");
    ui.click("Screen");
    EXPECT_THAT(printed.last().pages, ElementsAre(HasSubstr("ACME TOOL WORKS --  -- 10001-0002")));
}

TEST_F(CalendarWindows, ADoubleClickOnADayOfAnotherMonthOnlyMakesThatDayCurrent)
{
    // The first click turns the month, and the second lands where 30 April and 6 February 2027 lie then.
    const struct {
        Date opened, clicked;
        const char* dayTitle;
    } cases[] = {{march(1), {2026, 4, 2}, "April 2, 2026 -- Thursday"},
                 {{2026, 12, 1}, {2027, 1, 2}, "January 2, 2027 -- Saturday"}};
    for (const auto& [opened, clicked, dayTitle] : cases) {
        add(assg_appt,
            scheduled({.jrec_id = order.jobno, .arrec_id = order.custno, .skrec_id = skill}, clicked, hours(8, 17)),
            [&](AssgAppt& shift) { shift.record_id = newShiftId(db); });
        open(screens::month_view, {screens::calendar_mode::jobOrder, order.jobno, opened});
        const QPoint point = month().cellOf(clicked).center().toPoint();
        // The last argument makes it a double click at one fixed point, although the month changes
        // under it after the first click.
        ui.clickAt(&month(), point.x(), point.y(), 2);
        EXPECT_EQ(month().currentDay(), clicked);
        EXPECT_THAT(month().selectedDays(), ElementsAre(clicked));
        ui.click("Appts");
        EXPECT_EQ(ui.title(), dayTitle);
        // Closes the day and then the month, so that the next case starts with no window open.
        ui.close();
        ui.close();
    }
}

TEST_F(CalendarWindows, EachModeHasItsOwnButtonsAndTheEmployeesAddsUpHours)
{
    add(assg_appt, shiftOf(elsewhere, 11, hours(22, 6)), [&](AssgAppt& shift) {
        shift.mrec_id = ann.emp_number;
        // Eight hours from 22:00 to 06:00 less half an hour unpaid leave 7.5, which the message
        // gives as 8. With the nine hours of the 12th it is 16.5, given as 17.
        shift.unpaid_amt = 0.5_d;
    });
    addShift(order, 12, hours(8, 17), ann);
    // Returns those of the named buttons that the window has, in the order of this list and not of
    // the window.
    const auto offered = [this] {
        Texts names{"Fill", "Express", "Create", "Delete", "Hours", "All Filled Appts", "Fill Appt", "FIND"};
        std::erase_if(names, [this](const std::string& name) { return !ui.has(name); });
        return names;
    };
    openMonth(screens::calendar_mode::client, "10002");
    EXPECT_EQ(ui.title(), "BAKER FOODS -- 10002");
    EXPECT_THAT(offered(), IsEmpty());
    ui.click("Appts");
    EXPECT_THAT(offered(), ElementsAre("Delete", "FIND"));
    ui.close();
    ui.close();

    openMonth(screens::calendar_mode::employee, ann.emp_number);
    EXPECT_THAT(offered(), ElementsAre("Delete", "Hours"));
    ui.click("Hours");
    // Both dates start as the selected day.
    EXPECT_EQ(ui.text("Start Date") + " " + ui.text("End Date"), "03/11/2026 03/11/2026");
    ui.click("OK");
    EXPECT_EQ(ui.message().title, "Total hours from 03/11/2026 to 03/11/2026");
    EXPECT_EQ(ui.answer(), "Total number of hours for ADAMS, ANN is 8");
    ui.click("Hours");
    ui.type("End Date", "03/17/2026");
    ui.click("OK");
    EXPECT_EQ(ui.answer(), "Total number of hours for ADAMS, ANN is 17");
    // The right click deletes unfilled shifts, and an employee's calendar holds none.
    ui.rightClick("Delete");
    EXPECT_EQ(ui.answer(), "There Are No Unfilled Appointments To Delete");
    ui.click("Appts");
    EXPECT_THAT(offered(), ElementsAre("Delete"));
    ui.picture("day_view_narrow");
}

TEST_F(CalendarWindows, CreateStoresTheTimesShownOnEachSelectedDay)
{
    openMonth();
    clickDay(16);
    // Ctrl with an arrow moves the current day without selecting it, and the space bar adds it:
    // the 16th and 18th are selected and the 17th is not.
    ui.keys("{Ctrl+Right}{Ctrl+Right} ");
    ui.click("Create");
    ui.picture("num_emp");
    // The number is per day, so two employees on two days make four shifts.
    ui.keys("2{Enter}");
    ui.type("Start hour", "13");
    EXPECT_EQ(ui.answer(), "Numbers of hours must be between 1 and 12.");
    // The hour is shown with two digits once the box is left.
    ui.type("Start hour", "7");
    EXPECT_EQ(ui.text("Start hour"), "07");
    ui.choose("End minute", "30");
    ui.type("Unpaid Hours", "0.5");
    // 07:00 to 17:30 is 10.5 hours, less 0.5 unpaid.
    EXPECT_EQ(ui.text("Hours"), "10.00");
    ui.click("DONE");
    EXPECT_THAT(shifts(), ElementsAre("16 07:00-17:30", "16 07:00-17:30", "18 07:00-17:30", "18 07:00-17:30"));
    EXPECT_EQ(month().marks().size(), 2);

    ui.click("Create");
    ui.keys("1{Enter}");
    // Closing the dialog for the times stores nothing, though a number was given.
    ui.close();
    EXPECT_EQ(shifts().size(), 4);
}

// Closing the number prompt gives back the number in its box, by Escape too. The recurrence dialog is cancelled only by
// closing it, and Escape closes it as its close box does.
TEST_F(CalendarWindows, EscapeGivesTheNumberTypedAndClosesTheRecurrenceUnchosen)
{
    openMonth();
    clickDay(16);
    ui.click("Create");
    EXPECT_FALSE(ui.has("OK")) << "Enter or closing it gives the number";
    ui.picture("num_emp");
    // Escape passes the 2 on, so the dialog for the times opens and DONE stores two shifts at its
    // standard times.
    ui.keys("2{Escape}");
    ui.click("DONE");
    EXPECT_THAT(shifts(), ElementsAre("16 08:00-17:00", "16 08:00-17:00"));

    ui.rightClick("Create");
    ui.keys("1{Enter}");
    // Stops the test if the recurrence dialog is not up, as the keys after this would go to
    // another window.
    ASSERT_TRUE(ui.has("Every Day Until"));
    ui.tick("Friday");
    ui.keys("{Escape}");
    EXPECT_FALSE(ui.has("Every Day Until"));
    EXPECT_EQ(shifts().size(), 2);
}

TEST_F(CalendarWindows, AWeeklyCreateMakesNothingAfterItsLastDay)
{
    openMonth();
    // The right click creates by a weekly pattern. It starts from the current day, Wednesday the
    // 11th, so the first match is Friday the 13th, then Sunday the 15th; Monday the 16th lies
    // after the last day.
    ui.rightClick("Create");
    ui.keys("1{Enter}");
    ui.type("Every Day Until", "03/15/2026");
    for (const char* day : {"Monday", "Friday", "Sunday"})
        ui.tick(day);
    ui.picture("recurr_assign");
    ui.click("DONE");
    EXPECT_TRUE(ui.shows("Friday, March 13, 2026"));
    // An emptied end hour shows no hours, yet the shifts are stored with the end they had before,
    // 17:00.
    ui.type("End hour", "");
    EXPECT_EQ(ui.text("Hours"), "0.00");
    ui.click("DONE");
    EXPECT_THAT(shifts(), ElementsAre("13 08:00-17:00", "15 08:00-17:00"));
}

TEST_F(CalendarWindows, TheMarginPanelFollowsItsBoxesAndButtons)
{
    // The company's percentages and the code's rate must be stored before the dialog opens and
    // reads them. With the standard nine hours less one unpaid, pay 10 and bill 14, the panel
    // shows the figures worked out in the margin tests.
    changeCompany([](Prclient& company) {
        company.clover = 0.10_d;
        company.cltaxes = 0.12_d;
        company.cldoll = 5;
    });
    db.from(wkcodes).update({{&Wkcodes::wcrate, 0.05_d}});
    run([this] { add_emp(station, order.jobno, today); });
    ui.type("Unpaid Hours", "1");
    ui.type("Pay Rate", "-10"); // rates take no sign
    ui.type("Bill Rate", "-14");
    EXPECT_EQ(ui.text("PROFIT") + " " + ui.text("Markup %") + " " + ui.text("GM/GP %"), "2.20 40.00% 6.87");
    // The factors take no sign and one whole digit.
    ui.type("OVR %", "-0.2");
    // 20% of 14 * 8 = 112 is 22.40.
    EXPECT_EQ(ui.text("OVR %") + " " + ui.text("Overhead amount"), "0.20000 22.40");
    // The box takes the 1, refuses a second whole digit and goes on with .5, which leaves 1.50000.
    ui.type("TAX %", "12.5");
    EXPECT_EQ(ui.text("TAX %"), "1.50000");
    ui.type("ADDITIONAL $", "-5");
    EXPECT_EQ(ui.text("ADDITIONAL $"), "5.00");
    ui.type("OVR %", "0.1");
    ui.type("TAX %", "0.12");
    EXPECT_EQ(ui.text("PROFIT"), "2.20");
    // Overtime multiplies pay by 1.5. The profit is 168 - 120 - 4 - 16.80 - 14.40 - 5 = 7.80.
    ui.choose("Transcode", "OT");
    EXPECT_EQ(ui.text("Calc Pay Rate") + " " + ui.text("PROFIT"), "15.00 7.80");
    ui.choose("Transcode", "R");

    ui.click("GM/GP %");
    ui.picture("markupg");
    // Out of reach: at the highest markup, 999%, the bill rate is 109.90 against an hourly cost of
    // 10 + 0.50 + 1.20 + 10.99 = 22.69, about 384%. The bill rate then stays as it was.
    ui.keys("950{Enter}");
    EXPECT_THAT(ui.answer(), HasSubstr("No whole markup"));
    EXPECT_EQ(ui.text("Bill Rate"), "14.00");
    ui.click("GM/GP %");
    // At 16.00 the hourly cost is 11.70 + 1.60 = 13.30 and 16 / 13.30 - 1 is 20.3%. One step
    // lower, 15.90 gives 19.6%, which is short of the target.
    ui.keys("20{Enter}");
    EXPECT_EQ(ui.text("Bill Rate"), "16.00");
    // The target prompt has no Cancel: Escape and the close box give what its box holds, and closed as it opened it
    // changes nothing.
    ui.click("GM/GP %");
    EXPECT_FALSE(ui.has("Cancel"));
    ui.keys("{Ctrl+A}30{Escape}");
    EXPECT_EQ(ui.text("Bill Rate"), "17.50");
    ui.click("GM/GP %");
    ui.keys("{Ctrl+A}20");
    ui.close();
    EXPECT_EQ(ui.text("Bill Rate"), "16.00");
    ui.click("GM/GP %");
    ui.close();
    EXPECT_EQ(ui.text("Bill Rate"), "16.00");
    ui.click("Markup %");
    // The bill rate becomes 12.50, and 100 - 80 - 4 - 10 - 9.60 - 5 = -8.60, shown in brackets as
    // a loss.
    ui.keys("25{Enter}");
    EXPECT_EQ(ui.text("PROFIT"), "(8.60)");
    ui.picture("add_emp");

    ui.click("WORKER COMP");
    // Print is clicked straight after typing, and the printout must already hold the amount just
    // typed.
    ui.keys("{Ctrl+A}3.33");
    ui.click("Print");
    ui.click("Screen");
    EXPECT_THAT(printed.of("gmcalc").line("compensation"), HasSubstr("(3.33)"));
}

TEST_F(CalendarWindows, TheMarkupConfirmedAsItOpenedLeavesTheShiftsBillRate)
{
    // Markups that could not be typed: above 999, below 0, between 999 and 999.99.
    struct Case {
        Decimal pay, bill;
        std::string caption;
    };
    const Case cases[] = {{100, 5'000, "4900.00%"}, {20, 15, "-25.00%"}, {10, 109.95_d, "999.50%"}};
    // Used on the dialog for a new shift and on the details of a stored one, which must both keep
    // the bill rate when the markup is confirmed unchanged.
    const auto confirmTheMarkup = [&](const Case& each) {
        EXPECT_EQ(ui.text("Markup %"), each.caption);
        ui.click("Markup %");
        ui.keys("{Enter}");
        EXPECT_EQ(ui.text("Bill Rate"), each.bill.grouped());
        EXPECT_EQ(ui.text("Markup %"), each.caption);
    };
    // This name hides the fixture's function stored in the test, so the row is read back with find
    // below.
    const AssgAppt stored = addShift(order, 12, hours(8, 16));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.caption);
        // A new shift takes its rates from the order, and a stored one keeps its own, so each is
        // set before its window opens.
        db.from(joborder).update({{&Joborder::payrate, each.pay}, {&Joborder::billrate, each.bill}});
        std::optional<AssgAppt> added;
        run([&] { added = add_emp(station, order.jobno, today); });
        confirmTheMarkup(each);
        ui.click("DONE");
        ASSERT_TRUE(added);
        EXPECT_EQ(std::tie(added->pay, added->bill), std::tie(each.pay, each.bill));

        db.from(assg_appt).update({{&AssgAppt::pay, each.pay}, {&AssgAppt::bill, each.bill}});
        run([&] { emp_detail(station, stored.record_id); });
        confirmTheMarkup(each);
        // The details are written on closing, so the bill rate is read after it.
        ui.close();
        EXPECT_EQ(db.find(assg_appt, &AssgAppt::record_id, stored.record_id)->bill, each.bill);
    }
}

// The employees ticked fill the day's shifts in the order that the list shows: by a heading that the clerk clicked
// (BROWN, without an assignment on the order yet, has no job number and comes first), or by name as it opens.
TEST_F(CalendarWindows, FillTakesTheEmployeesInTheOrderThatTheListShows)
{
    // Gives ann a job number in the list and leaves bob without one, so that the two sort orders
    // differ.
    addAssignment(ann, order);
    for (const bool sorted : {true, false}) {
        SCOPED_TRACE(sorted ? "sorted by Joborder #" : "by name");
        // Clears what the first round filled, as the second expects two open shifts again.
        db.from(assg_appt).remove();
        addShift(order, 11, hours(8, 17));
        addShift(order, 11, hours(8, 17));
        openMonth();
        clickDay(11);
        ui.click("Fill");
        ui.keys("2{Enter}");
        if (sorted)
            ui.grid().clickHeader("Joborder #");
        EXPECT_EQ(ui.grid().column("Employee"),
                  sorted ? Texts({"BROWN, BOB", "ADAMS, ANN"}) : Texts({"ADAMS, ANN", "BROWN, BOB"}));
        // The ticks go down the rows as shown, and the employees must land on the shifts in that
        // same order.
        ui.grid().click(0, "Multi");
        ui.grid().click(1, "Multi");
        ui.click("DONE");
        EXPECT_THAT(shifts(), sorted ? ElementsAre("11 08:00-17:00 222222222", "11 08:00-17:00 111111111")
                                     : ElementsAre("11 08:00-17:00 111111111", "11 08:00-17:00 222222222"));
        ui.close();
    }
}

TEST_F(CalendarWindows, FillChecksTheDaysAndCountsEachEmployeeOnce)
{
    addEmployee("333333333", "CHIEF, CY", [](Premploy& row) { row.pcycle = staffCycle; });
    // Without this right the staff member added above does not appear in the list, which has three
    // rows below: two for ann's assignments and one for bob.
    revoke(Right::ViewStaff);
    addAssignment(ann, order);
    addAssignment(ann, order);
    // Ends at 08:00, exactly when the order's shifts begin. Shifts that only touch count as a
    // conflict, which decides the end of this test.
    addShift(elsewhere, 12, hours(6, 8), bob);
    // Two shifts on the 11th, two on the 12th and one on the 13th.
    for (const int day : {11, 11, 12, 12, 13})
        addShift(order, day, hours(8, 17));
    openMonth();
    ui.keys("{Shift+Right}{Shift+Right}");
    ui.click("Fill");
    // The prompt stays open after the refusal and takes another number. Two passes that check but
    // then fails on the 13th, which has a single shift.
    ui.keys("3{Enter}");
    EXPECT_EQ(ui.answer(), "Number of employees is greater then the unfilled appointments");
    ui.keys("2{Enter}");
    EXPECT_THAT(ui.answer(), HasSubstr("All days MUST have the same number"));
    // Evens out the count per day, so the next check, for equal times, is the one that refuses.
    addShift(order, 13, hours(9, 17));
    ui.click("Fill");
    ui.keys("2{Enter}");
    EXPECT_THAT(ui.answer(), HasSubstr("All appointments MUST be the same time frame."));
    ui.rightClick("Fill");
    ui.keys("2{Enter}");
    ui.click("DONE");
    EXPECT_EQ(ui.answer(), "No Dates Chosen");

    clickDay(11);
    ui.keys("{Shift+Right}");
    ui.click("Fill");
    ui.keys("2{Enter}");
    // The list has a row for each assignment, so ann stands there twice. Ticking both rows counts
    // her once, and unticking one leaves her chosen by the other.
    EXPECT_THAT(ui.grid().column("Assign#"), ElementsAre("2", "3", "no card"));
    ui.grid().click(0, "Multi");
    ui.grid().click(1, "Multi");
    EXPECT_TRUE(ui.shows("1 of 2 ticked"));
    ui.picture("rschd_emp");
    ui.click("DONE");
    EXPECT_EQ(ui.answer(), "You have not selected enough employees");
    ui.grid().click(0, "Multi"); // her other row still counts
    ui.click("FIND");
    ui.picture("find_assg2");
    ui.pick("BROWN, BOB");
    // Finding an employee makes the row current but does not tick it.
    EXPECT_EQ(ui.grid().current(), 2);
    ui.grid().click(2, "Multi");
    ui.click("DONE");

    EXPECT_THAT(ui.grid().rows(),
                ElementsAre(Texts{"BAKER FOODS", "BROWN, BOB", "03/12/2026 06:00 AM", "03/12/2026 08:00 AM"}));
    ui.picture("conflicts");
    ui.click("Print");
    ui.click("Screen");
    EXPECT_THAT(printed.of("conflict_repo").line("BROWN, BOB"), HasSubstr("03/12/2026 05:00 PM"));
    ui.close();
    // The conflict holds back only the day it falls on: bob fills the 11th, and the second shift
    // of the 12th stays open. The 13th was not selected.
    EXPECT_THAT(shifts(),
                ElementsAre("11 08:00-17:00 111111111", "11 08:00-17:00 222222222", "12 08:00-17:00 111111111",
                            "12 08:00-17:00", "13 08:00-17:00", "13 09:00-17:00"));
}

TEST_F(CalendarWindows, ExpressSchedulesARunOrAWeeklyPatternAndNothingWithoutAnEmployee)
{
    // The pay differs from the 12 of the order's shifts, to show that Express takes the rate of
    // the employee's assignment.
    addAssignment(ann, order, [](Prassign& row) { row.pay = 13; });
    openMonth();
    ui.keys("{Shift+Right}");
    ui.click("Express");
    ui.pick("ADAMS, ANN");
    EXPECT_EQ(ui.title(), "ADAMS, ANN -- 03/11/2026");
    ui.click("DONE");
    // Closing the employee list schedules nobody, so just the two shifts of the 11th and 12th
    // exist.
    ui.click("Express");
    ui.close();
    EXPECT_THAT(valuesOf(assg_appt, &AssgAppt::pay), ElementsAre(13, 13));

    ui.rightClick("Express");
    ui.pick("BROWN, BOB");
    ui.click("DONE");
    // The last day counts: the 23rd is itself a Monday and gets a shift.
    ui.type("Every Day Until", "03/23/2026");
    ui.tick("Monday");
    ui.click("DONE");
    EXPECT_THAT(shifts(), ElementsAre("11 08:00-17:00 111111111", "12 08:00-17:00 111111111",
                                      "16 08:00-17:00 222222222", "23 08:00-17:00 222222222"));
}

TEST_F(CalendarWindows, DeleteVacatesOrRemovesWhatIsTicked)
{
    for (const int day : {11, 12, 13})
        addShift(order, day, hours(8, 17), ann);
    openMonth();
    ui.click("Delete");
    EXPECT_FALSE(ui.has("Cancel")) << "an option ends it, and closing it chooses none";
    ui.grid().click(0, "Multi");
    // Escape drops the tick and deletes nothing.
    ui.keys("{Escape}");
    EXPECT_NE(ui.title(), "Select Employees");
    EXPECT_EQ(shifts().size(), 3u);
    ui.click("Delete");
    ui.grid().click(0, "Multi");
    EXPECT_THAT(ui.grid().row(0), ElementsAre("Yes", "ADAMS, ANN", "08:00:00 AM", "05:00:00 PM"));
    ui.picture("emp_delete");
    ui.click("All future appts. at this time");
    EXPECT_EQ(ui.text("Until"), "12/31/2026");
    ui.picture("assign_delete");
    ui.type("Until", "03/12/2026");
    // Takes the employee off and keeps the shifts, from the selected day up to and including the
    // 12th; the 13th stays filled.
    ui.click("Employee");
    EXPECT_THAT(shifts(), ElementsAre("11 08:00-17:00", "12 08:00-17:00", "13 08:00-17:00 111111111"));
    ui.click("Delete");
    EXPECT_EQ(ui.answer(), "There Are No Filled Appointments To Delete");

    // The right click lists the unfilled shifts. They have no employee to take off, so that choice
    // is missing, and the others remove the shift itself.
    ui.rightClick("Delete");
    ui.grid().click(0, "Multi");
    ui.click("All future appts.");
    EXPECT_FALSE(ui.has("Employee"));
    ui.click("Cancel");
    ui.rightClick("Delete");
    ui.grid().click(0, "Multi");
    // Removes the shift of the 11th alone; the open one of the 12th stays.
    ui.click("Only this appt.");
    EXPECT_THAT(shifts(), ElementsAre("12 08:00-17:00", "13 08:00-17:00 111111111"));
}

TEST_F(CalendarWindows, TheDayPagesByFourAndStaysOnThePageAfterDetails)
{
    // The order is tied to this department, whose contact the details show.
    add(arcldept, {.number = order.custno, .contact = "LEE", .phone = "(610)555-0100", .ext = "12", .cliid = 900});
    db.from(joborder).update({{&Joborder::cliid, 900}});
    const AssgAppt bobs = addShift(order, 11, hours(8, 22), bob);
    addShift(order, 11, hours(13, 17), ann);
    addShift(order, 11, hours(8, 12), ann);
    addShift(order, 11, hours(9, 14));
    addShift(order, 11, {10 * 60 + 30, 11 * 60});
    openToday();
    EXPECT_EQ(ui.title(), "March 11, 2026 -- Wednesday");
    // Unfilled shifts come first and the employees follow by name, so with five shifts bob's falls
    // on the second page.
    EXPECT_THAT(headings(), ElementsAre("Unfilled", "Unfilled", "Adams, Ann", "Adams, Ann"));
    EXPECT_THAT(board().appointments()[0].lines,
                ElementsAre("ACME TOOL WORKS", "@ $12.00", "Billed @ $18.00", "0.00 unpaid hours", "GENERAL_CLERICAL"));
    EXPECT_FALSE(ui.has("PREV"));
    clickColumn(3);
    ui.picture("day_view");
    ui.rightClick("Print");
    ui.click("Screen");
    EXPECT_THAT(printed.last().pages, ElementsAre(HasSubstr("March 11, 2026 -- Wednesday")));
    EXPECT_THAT(printed.last().text, HasSubstr("Unfilled  10:30 AM – 11:00 AM\nACME TOOL WORKS\n@ $12.00\n"));

    const int wide = ui.window()->width();
    ui.click("FIND");
    // Two names for three filled shifts: an employee is listed once.
    EXPECT_EQ(ui.grid().count(), 2);
    ui.picture("emp_loc");
    ui.pick("BROWN, BOB");
    // Finding bob turns to his page, which has a single column and is narrower.
    EXPECT_LT(ui.window()->width(), wide);
    EXPECT_FALSE(ui.has("NEXT"));
    clickColumn(0);
    ui.click("Appt Details");
    // 08:00 to 22:00 is 14 hours. The message is a warning, and the details open all the same.
    EXPECT_EQ(ui.answer(), "Please checked hours scheduled.  Total hours are greater than 12.");
    EXPECT_TRUE(ui.shows("LEE - (610)555-0100 Ext. 12"));
    ui.picture("emp_detail");
    ui.click("Skillcode Text");
    ui.pick("WHSE");
    EXPECT_EQ(stored(assg_appt, bobs).skrec_id, "WHSE");
    // The end was 10 PM and stays in the afternoon, so 4 means 16:00. The time is stored when the
    // window closes.
    ui.type("End hour", "4");
    ui.close();
    EXPECT_EQ(stored(assg_appt, bobs).end_time, DateTime(today, 16));
    // The board is still on bob's page, but no column is chosen after the reload, so Delete is
    // off.
    EXPECT_THAT(headings(), ElementsAre("Brown, Bob"));
    EXPECT_FALSE(ui.isEnabled("Delete"));
}

TEST_F(CalendarWindows, DraggingKeepsTheRealEndOfANightShiftUnlessThatIsMoved)
{
    const AssgAppt night = addShift(order, 11, hours(22, 6));
    openToday();
    // A shift past midnight is drawn to half an hour into the next day: 24 * 60 + 30 = 1470
    // minutes.
    EXPECT_EQ(board().appointments()[0].drawnEnd(), 1470);
    // The box runs from 22:00 to the drawn end at 00:30, which is 2.5 hours.
    const qreal hour = board().boxOf(0).height() / 2.5;
    const auto dragEdge = [&](qreal y, qreal by) {
        const qreal x = board().boxOf(0).center().x();
        drag(board().viewport(), {x, y}, {x, y + by * hour});
        return shifts().front();
    };
    // Dragging the top edge changes the start alone, and dragging the middle moves both ends. Each
    // time the real end, 06:00 and then 05:30, is kept on the 12th although the box ends at 00:30.
    EXPECT_EQ(dragEdge(board().boxOf(0).top(), -1), "11 21:00-06:00");
    EXPECT_EQ(dragEdge(board().boxOf(0).center().y(), -0.5), "11 20:30-05:30");
    EXPECT_EQ(stored(assg_appt, night).end_time.date(), march(12));
    // The bottom edge is counted from the drawn end, so 00:30 less 1.5 hours is 23:00, and the end
    // moves back to the 11th.
    EXPECT_EQ(dragEdge(board().boxOf(0).bottom(), -1.5), "11 20:30-23:00");
    EXPECT_EQ(stored(assg_appt, night).end_time.date(), march(11));

    ui.click("View 15 min");
    ui.click("View 10 hrs");
    // The buttons name the view they would switch to, so after the clicks they offer the former
    // ones.
    EXPECT_TRUE(ui.has("View 30 min") && ui.has("View 7 hr"));
    // The view buttons took the focus; the keys must reach the board. One step is now 15 minutes
    // and moves the end to 23:15.
    ui.run([this] { board().setFocus(); });
    ui.keys("{Shift+Down}");
    EXPECT_THAT(shifts(), ElementsAre("11 20:30-23:15"));
}

TEST_F(CalendarWindows, TheDayFillsAShiftAtItsNewTimesAndEmptiesItAgain)
{
    addShift(elsewhere, 11, {12 * 60 + 30, 14 * 60}, ann);
    addShift(order, 11, hours(8, 12));
    openToday();
    // Chooses the first column and moves the end one step of 30 minutes, to 12:30. That is when
    // ann's shift on the other order begins, so choosing her leads to a conflict, and no
    // assignment is added for her.
    ui.keys("{Right}{Shift+Down}");
    ui.click("Fill Appt");
    ui.close();
    EXPECT_EQ(ui.answer(), "No Employee Chosen");
    ui.click("Fill Appt");
    ui.picture("schd_emp");
    ui.keys("{Enter}");
    EXPECT_EQ(ui.title(), "Appointment Conflicts");
    ui.close();
    EXPECT_EQ(db.from(prassign).count(), 0);

    clickColumn(0);
    ui.click("Fill Appt");
    // The double click chooses bob, who has no conflict. A window for his new assignment opens,
    // and the shift is filled at the times set on the board.
    ui.grid().doubleClick(1, "Employee");
    EXPECT_THAT(ui.title(), HasSubstr("BROWN, BOB - "));
    ui.close();
    EXPECT_THAT(shifts(), ElementsAre("11 08:00-12:30 222222222"));
    EXPECT_THAT(valuesOf(prassign, &Prassign::emp_status), ElementsAre("CON"));

    clickColumn(0);
    // Deleting a filled shift first offers to take the employee off; once it is empty, deleting
    // asks and removes the shift.
    ui.click("Delete");
    EXPECT_FALSE(ui.has("Until"));
    ui.click("Employee");
    clickColumn(0);
    ui.click("Delete");
    EXPECT_EQ(ui.answer("Yes"), "Are you sure that you want to delete this appointment?");
    EXPECT_THAT(headings(), IsEmpty());
    ui.close();
    EXPECT_THAT(month().marks(), IsEmpty());
}

TEST_F(CalendarWindows, TheDayDeletesAShiftThatWasMovedMeanwhileButNotOneThatWasFilled)
{
    const AssgAppt moved = addShift(order, 11, hours(8, 12));
    const AssgAppt filled = addShift(order, 11, hours(13, 17));
    openToday();
    // The board still shows the old times. A shift with changed times is deleted all the same.
    retimeShift(db.connect(), moved, hours(9, 12));
    clickColumn(0);
    ui.click("Delete");
    ui.answer("Yes");
    EXPECT_THAT(shifts(), ElementsAre("11 13:00-17:00"));

    // Filled by someone else after the board was read: the board still shows it as open, but
    // deleting it would lose the employee, so it is refused and the board is read again.
    fillShift(db.connect(), filled.record_id, ann.emp_number, 0);
    clickColumn(0);
    ui.click("Delete");
    ui.answer("Yes");
    EXPECT_THAT(ui.answer(), HasSubstr("changed by someone else"));
    EXPECT_THAT(headings(), ElementsAre("Adams, Ann"));

    ui.click("FIND");
    // Removes all shifts while the list of names is open. The pick then finds nothing, and the day
    // gives way to the month.
    db.connect().from(assg_appt).remove();
    ui.pick("ADAMS, ANN");
    EXPECT_EQ(ui.answer(), "There are no employees scheduled.");
    EXPECT_THAT(ui.title(), HasSubstr("FILE CLERK"));
}

TEST_F(CalendarWindows, TheDetailsKeepOddMinutesAndPayCodesAndWriteNothingForAShiftThatIsGone)
{
    // Runs from 00:05 to 12:40, minutes outside the usual steps, and the pay code below is not one
    // of those offered. Tabbing through the boxes and closing must store all of them unchanged.
    AssgAppt shift = addShift(order, 11, {5, 12 * 60 + 40}, ann);
    shift.hr_type = "XX";
    shift.unpaid_amt = 1;
    db.update(assg_appt, shift);
    const auto openDetails = [&] { run([&] { emp_detail(station, shift.record_id); }); };
    openDetails();
    EXPECT_EQ(ui.text("Start hour") + ui.text("Start minute") + ui.text("Start AM/PM"), "1205AM");
    EXPECT_EQ(ui.text("Transcode"), "XX");
    ui.keys("{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}");
    ui.close();
    EXPECT_THAT(shifts(), ElementsAre("11 00:05-12:40 111111111"));
    EXPECT_EQ(stored(assg_appt, shift).hr_type, "XX");

    openDetails();
    // The shift vanishes while its details are open, so closing says that the changes were not
    // stored and does not add the shift again.
    db.connect().from(assg_appt).remove();
    ui.close();
    EXPECT_THAT(ui.answer(), HasSubstr("have not been stored"));
    // Opened for an id that no longer exists, the window comes up empty, and closing it stores
    // nothing.
    openDetails();
    EXPECT_EQ(ui.title(), "Assignment detail");
    EXPECT_EQ(ui.text("Start hour") + ui.text("Hours"), "0.00");
    ui.close();
    EXPECT_THAT(shifts(), IsEmpty());
}

} // namespace
} // namespace talvs::assignments
