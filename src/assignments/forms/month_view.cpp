/*
 * Shows the shifts of one job order, client or employee as a month of daily counts, with buttons
 * that act on the chosen days. load_assg() is the centre: it reads the colours and counts, keeps
 * them, and hands the grid its marks. It runs on opening, when the grid turns to another month,
 * after actions wrapped by thenLoad(), and through the callback given to the day view. The scope,
 * fixed on construction, decides which buttons and hints appear.
 */
#include "assignments/forms/month_view.h"

#include "assignments/forms/calendar_look.h"
#include "assignments/forms/day_view.h"
#include "data/employees.h"
#include "platform/forms/theme.h"
#include "platform/printing/windows/box_feeds.h"
#include "shell/dates.h"

#include <QColorDialog>
#include <QLineEdit>

namespace talvs::assignments {
namespace {

using Of = CalendarScope::Of;

struct LegendEntry {
    const char* caption;
    const Setting<std::int64_t>* colour;
};
const std::array<LegendEntry, 3> legendEntries{{{"All Unfilled Appts", &month_colors::allUnfilled},
                                                {"Filled and Unfilled Appts", &month_colors::mixed},
                                                {"All Filled Appts", &month_colors::allFilled}}};

// Any mode other than job order or client is taken as an employee.
CalendarScope scopeOf(const screens::CalendarArgs& args)
{
    if (args.mode == screens::calendar_mode::jobOrder)
        return {Of::JobOrder, args.key};
    return {args.mode == screens::calendar_mode::client ? Of::Client : Of::Employee, args.key};
}

// With no filled and three unfilled shifts a day gets the first colour, with two and one the mixed
// one, and with three and none the last. Filled is tested first, so a count of none at all would
// pass as unfilled.
const Setting<std::int64_t>& colourFor(DayCount day)
{
    if (day.filled == 0)
        return month_colors::allUnfilled;
    return day.unfilled == 0 ? month_colors::allFilled : month_colors::mixed;
}

/// A line for each day that has shifts.
std::string monthInWords(Date month, const std::map<Date, DayCount>& counts)
{
    // Heading and days go through the same widths of 20, 10 and 10, which keeps the columns in
    // line.
    const auto line = [](const std::string& day, const std::string& filled, const std::string& unfilled) {
        constexpr int dayWidth = 20;
        constexpr int countWidth = 10;
        return padded(day, dayWidth) + paddedLeft(filled, countWidth) + paddedLeft(unfilled, countWidth) + "\n";
    };
    std::string words = line(month.text("MMMM yyyy"), "Filled", "Unfilled");
    for (const auto& [day, count] : counts)
        words +=
            line(day.text() + " " + day.weekdayName(), std::to_string(count.filled), std::to_string(count.unfilled));
    return counts.empty() ? words + noAppointments : words;
}

} // namespace

// The base class is built before the caption is known, so it gets an empty title and setTitle()
// follows. The caption is asked of scope_, which must therefore stay declared ahead of it.
MonthView::MonthView(Workstation& station, const screens::CalendarArgs& args)
    : Screen(station, ""),
      scope_(scopeOf(args)),
      caption_(scope_.caption(db())),
      month_(new MonthGrid(args.month.empty() ? today() : args.month, today(), {"filled", "unfilled"}))
{
    setTitle(caption_);
    setContents(Row{Column{monthBar(), month_}, Column{commands(), legend(), Stretch{}, CloseButton{}}}.shares({1, 0}));
    month_->onTurn = [this] { act("another month", [this] { load_assg(); }); };
    month_->setFocus();
    // The grid does not run onTurn for the month it opens on, so the first counts are read here.
    load_assg();
}

Item MonthView::monthBar()
{
    // Counts from the first selected day, and goTo() leaves a single day selected. The reading of
    // the new month follows through onTurn.
    const auto turn = [this](Symbol symbol, const char* name, int months) {
        return Button{"", [this, months] { month_->goTo(month_->currentDay().plusMonths(months)); }}
            .symbol(symbol)
            .compact()
            .named(name)
            .tip(name);
    };
    return Row{turn(Symbol::Previous, "Previous month", -1), turn(Symbol::Next, "Next month", 1),
               Label{[this] { return month_->currentDay().text("MMMM yyyy"); }}.heading(), Stretch{},
               Label{"Drag, or hold Shift or Ctrl, to select several days"}.tone(Tone::Muted).visibleIf([this] {
                   return scope_.of == Of::JobOrder;
               })};
}

Item MonthView::commands()
{
    // A left click passes the selected days to the action and a right click asks for a weekly
    // pattern; either way the month is read again afterwards.
    const auto scheduling = [this](const char* caption, void (MonthView::*action)(Days), const char* tip) {
        return Button{caption, thenLoad([this, action] { (this->*action)(Days::Selected); })}
            .onRightClick("Weekly", thenLoad([this, action] { (this->*action)(Days::Weekly); }))
            .tip(tip);
    };
    // Not wrapped in thenLoad(), because openDay() passes on its own callback for reading the
    // month again.
    Items buttons{Button{"&Appts", [this] { openDay(); }}.primary().tip("View appointment details")};
    if (scope_.of == Of::JobOrder) {
        buttons.insert(
            buttons.end(),
            {scheduling("&Fill", &MonthView::fill,
                        "Left Click: Fill multiple appointments. Right Click: Fill multiple reoccurring appointments."),
             scheduling("&Express", &MonthView::express,
                        "Left Click:Create and fill an appointment for 1 employee. Right Click: Create a reoccurring "
                        "appointment."),
             scheduling("&Create", &MonthView::create,
                        "Left Click: Create multiple unfilled appointments. Right Click: Create a mulitple reoccurring "
                        "appointments.")});
    }
    // A client's month offers neither scheduling nor deleting, which leaves it with the day view
    // and printing.
    if (scope_.of != Of::Client) {
        buttons.emplace_back(
            Button{"&Delete", thenLoad([this] { erase(false); })}
                .onRightClick("Unfilled", thenLoad([this] { erase(true); }))
                .tip("Left Click: Delete employees/appointments. Right Click: Delete unfilled appointments."));
    }
    if (scope_.of == Of::Employee)
        buttons.emplace_back(Button{"&Hours", [this] { showHours(); }}.tip("Calculate total hours worked."));

    // The page is given both as words and as a drawing. Both rest on the last load_assg(), the
    // words on counts_ and the drawing on the grid's marks.
    const auto printMonth = [this] {
        print(calendarPage(caption_, today().text(), monthInWords(month_->currentDay(), counts_),
                           [this](QPainter& painter, const QRectF& box) { month_->paintForPaper(painter, box); }));
    };
    buttons.emplace_back(PrinterButton{Button{"Print", printMonth}.tip("Print this month")});
    return Group{"APPOINTMENTS", Tiles{1, buttons}};
}

Item MonthView::legend()
{
    Items swatches;
    for (const LegendEntry& entry : legendEntries) {
        // The handlers keep a reference to the entry, so the entries must outlive the screen, as
        // the array at namespace level does.
        swatches.emplace_back(
            Swatch{entry.caption, [this, &entry] { return colours_[entry.colour->name]; }}.onRightClick(
                "Choose the color", thenLoad([this, &entry] { pickColour(*entry.colour); })));
    }
    return Group{"", Column(swatches)}.visibleIf([this] { return scope_.of == Of::JobOrder; });
}

Action MonthView::thenLoad(Action action)
{
    // The reading stands outside guard(), so it does not depend on the action having run to its
    // end.
    return [this, action] {
        guard(caption_, action);
        load_assg();
    };
}

void MonthView::load_assg()
{
    // The colours must be in place before the marks are built. Each setting that colourFor() can
    // return has to be among the legend entries, or the lookup below would add an invalid colour
    // under its name.
    for (const LegendEntry& entry : legendEntries)
        colours_[entry.colour->name] = savedColour(station().home, *entry.colour);
    counts_ = countShifts(db(), scope_, month_->currentDay());
    std::map<Date, MonthGrid::Mark> marks;
    for (const auto& [day, count] : counts_)
        marks[day] = {count.text(), colours_[colourFor(count).name]};
    // Replaces the whole set, so a day whose shifts are gone loses its mark.
    month_->setMarks(std::move(marks));
}

// Days without shifts have no entry, and looking them up must not add one, since openDay() takes
// an entry to mean that there are shifts.
DayCount MonthView::currentCount() const
{
    const auto found = counts_.find(month_->currentDay());
    return found == counts_.end() ? DayCount{} : found->second;
}

// With several days selected the first one opens, and a day without shifts opens nothing.
void MonthView::openDay()
{
    if (counts_.contains(month_->currentDay()))
        (new DayView(station(), scope_, month_->currentDay(), caption_))->openOver(this, [this] { load_assg(); });
}

// Uses the scope's key as an employee number, so it holds for an employee's month alone;
// commands() adds the button just there.
void MonthView::showHours()
{
    const DateRange days = drange(*this);
    inform("Total number of hours for " + trimmed(employeeName(db(), scope_.key)) + " is " +
               scheduledHours(db(), scope_, days).text(0),
           "Total hours from " + days.first.text() + " to " + days.last.text());
}

void MonthView::pickColour(const Setting<std::int64_t>& setting)
{
    const DialogPause pause;
    QColorDialog ask(colours_[setting.name], this);
    // Its boxes hold the parts of a colour, which the dialog bounds itself; the colour is kept as a number.
    for (QLineEdit* box : ask.findChildren<QLineEdit*>())
        tellFeeds(box, "no text", 0);
    // Cancelling stores nothing. colours_ is left as it is, because the thenLoad() around this
    // call reads the saved colour back.
    if (ask.exec() == QDialog::Accepted && ask.selectedColor().isValid())
        saveColour(station().home, setting, ask.selectedColor());
}

} // namespace talvs::assignments
