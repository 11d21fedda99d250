/*
 * Shows one assignment's schedule as a table of editable boxes, with a heading row and one row for
 * each day line. The cursor is limited to the row id in the arguments, and the boxes read and
 * write elements of that row's array columns. Pay alone is worked out for display and has no
 * column behind it.
 */
#include "timecards/forms/schedule_form.h"

#include "platform/core/text.h"
#include "shell/dates.h"

namespace talvs::timecards {
namespace {

constexpr std::array headings{"Day/Date", "Shift", "Start", "End", "Rate", "Hrs", "Pay", "Expenses"};
constexpr int boxCharacters = 10;

} // namespace

ScheduleForm::ScheduleForm(Workstation& station, const screens::ScheduleArgs& args)
    : Screen(station, "Employee Timecard  --  " + trimmed(args.emp_name) + "  --  " + std::to_string(args.assignment)),
      assignment_(*this, prassign, {}, rowId() == args.assignment)
{
    // One flat list that Tiles breaks into rows of eight, so each day line must supply exactly as
    // many cells as there are headings.
    Items cells;
    for (const char* heading : headings)
        cells.push_back(Label{heading}.bold());
    for (int day = 0; day < Prassign::dayLines; ++day)
        std::ranges::copy(dayLine(day), std::back_inserter(cells));
    setContents(Tiles{static_cast<int>(headings.size()), std::move(cells)});
}

Items ScheduleForm::dayLine(int day)
{
    // Binds a box to one day's element of an array column; `day` counts from 0.
    const auto box = [&](auto Prassign::*member) { return field(assignment_, element(member, day)); };
    const auto chooseDate = [this, day] {
        assignment_.set(element(&Prassign::m, day), datepick(*this, today()).text());
    };
    // Rate times hours, taken afresh from the row: 12.50 for 7.5 hours shows 93.75. It captures
    // `day` by value because it runs after dayLine has returned.
    const auto pay = [this, day] { return (assignment_->r[day] * assignment_->sh[day]).cents(); };
    // The order must match `headings`, which also names the boxes below.
    std::array<Field, headings.size()> boxes{box(&Prassign::m).onRightClick(chooseADate, chooseDate),
                                             box(&Prassign::s),
                                             box(&Prassign::st),
                                             box(&Prassign::f),
                                             box(&Prassign::r).dollars().blankZero(),
                                             box(&Prassign::sh).blankZero(),
                                             shown(pay).dollars().blankZero(),
                                             box(&Prassign::e).dollars().blankZero()};
    Items line;
    // Names count days from 1, as in "Shift 1". The inner brackets make a std::string first, since
    // two character pointers cannot be added.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        line.push_back(boxes[i].characters(boxCharacters).named(headings[i] + (" " + std::to_string(day + 1))));
    return line;
}

} // namespace talvs::timecards
