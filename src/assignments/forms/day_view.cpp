/*
 * Shows one day's shifts in pages of four and runs the commands on the one selected. shifts_ holds
 * the whole day as last read, while the board holds one page of it, so a column's shift is found
 * at page_ * columnsPerPage + column. That holds as long as showPage() follows each new reading of
 * shifts_, as load() and retime() see to. Commands write to the database and then read the day
 * again, rather than altering shifts_ themselves.
 */
#include "assignments/forms/day_view.h"

#include "assignments/forms/calendar_dialogs.h"
#include "assignments/forms/calendar_look.h"
#include "assignments/forms/day_board.h"
#include "assignments/forms/shift_dialogs.h"
#include "platform/forms/theme.h"

#include <QAbstractButton>

namespace talvs::assignments {
namespace {

using Of = CalendarScope::Of;

constexpr int columnsPerPage = 4;
constexpr int narrowWidth = 520;
constexpr int fullWidth = 1060;
// Seven and ten hours hold for slots of 30 minutes, with which the board begins.
constexpr int slotsInSevenHours = 14;
constexpr int slotsInTenHours = 20;

/// A button that stays pressed. Its caption names the view that the next click gives.
struct Toggle {
    std::string atFirst;
    std::string pressed;
    std::string released;
    std::function<void(bool)> apply;

    QWidget* build(Form& form) const
    {
        // Shared, because both closures outlive this Toggle and must see the same state. It is
        // empty until the first click, which is when `atFirst` shows.
        const auto state = std::make_shared<std::optional<bool>>();
        const auto caption = [state, *this] { return !*state ? atFirst : **state ? pressed : released; };
        // Empty counts as released, so the first click stores true and applies it, the second
        // false. The button's own checked mark also starts off and changes with each click, which
        // keeps the two in step.
        const auto flip = [state, apply = apply] { apply(state->emplace(!state->value_or(false))); };
        auto* button = static_cast<QAbstractButton*>(Button{caption, flip}.build(form));
        button->setCheckable(true);
        return button;
    }
};

/// `emp_loc`: one of the employees who work that day.
std::optional<std::string> emp_loc(std::vector<NamedShift> shifts)
{
    // Works on a copy, so the positions in the caller's list stay valid. An unfilled shift has no
    // employee to offer; after that, unique() drops neighbouring repeats alone, so the order of
    // the list matters.
    std::erase_if(shifts, [](const NamedShift& shift) { return !isFilled(shift); });
    const auto repeated = std::ranges::unique(shifts, {}, &NamedShift::mrec_id);
    shifts.erase(repeated.begin(), repeated.end());
    return Picker{
        "Select an employee", shifts, {column("Name", &NamedShift::emp_name), column("Number", &NamedShift::mrec_id)}}
        .pick(&NamedShift::mrec_id);
}

} // namespace

DayView::DayView(Workstation& station, CalendarScope scope, Date day, std::string printhead)
    : Screen(station, ""),
      scope_(std::move(scope)),
      day_(day),
      caption_(day.text("MMMM d, yyyy") + " -- " + day.weekdayName()),
      printhead_(std::move(printhead)),
      unfilledColour_(savedColour(station.home, month_colors::allUnfilled)),
      board_(new DayBoard)
{
    setTitle(caption_);
    const Item legend = Group{"", Swatch{"Unfilled Appt", [this] { return unfilledColour_; }},
                              Swatch{"Filled Appt", [] { return inkOf(Tone::Accent); }}};
    const auto place = [this] { return "Page " + std::to_string(page_ + 1) + " of " + std::to_string(pageCount()); };
    const Item paging = Row{
        Button{"&PREV", [this] { load(page_ - 1); }}.visibleIf([this] { return page_ > 0; }), Stretch{},
        Label{place}.tone(Tone::Muted), Button{"&NEXT", [this] { load(page_ + 1); }}.visibleIf([this] {
            return page_ + 1 < pageCount();
        })}.visibleIf([this] { return pageCount() > 1; });
    setContents(
        Row{Column{board_, paging}, Column{commands(), viewSettings(), legend, Stretch{}, CloseButton{}}}.shares(
            {1, 0}));

    board_->onSelect = [this] { refresh(); };
    board_->onRetime = [this](int column, ShiftTimes times) { act("new times", [&] { retime(column, times); }); };
    board_->setFocus();
    // Comes last, as it needs the board and the contents in place. Until then shifts_ is empty and
    // pageCount() gives 1.
    load(0);
}

Item DayView::commands()
{
    const auto selectedIs = [this](bool filled) {
        // False for both kinds when nothing is selected. showDetails(), fill() and erase() use
        // selected() without a check and rely on these conditions.
        return [this, filled] { return selected() && isFilled(*selected()) == filled; };
    };
    Items buttons{Button{"&Appt Details", [this] { showDetails(); }}.enabledIf(selectedIs(true))};
    // fill() hands the calendar's key to schd_emp as that of a job order, so other calendars do
    // not offer it.
    if (scope_.of == Of::JobOrder)
        buttons.emplace_back(Button{"Fi&ll Appt", [this] { fill(); }}.enabledIf(selectedIs(false)));
    buttons.emplace_back(Button{"&Delete", [this] { erase(); }}.enabledIf([this] { return selected() != nullptr; }));
    if (scope_.of != Of::Employee)
        buttons.emplace_back(Button{"&FIND", [this] { findEmployee(); }});
    const Button printPage =
        Button{"Print", [this] { printDay(printhead_, caption_); }}
            .tip("Print this page of the day")
            .onRightClick("Print it under the day's name", [this] { printDay(caption_, today().text()); });
    buttons.emplace_back(PrinterButton{printPage});
    return Group{"", Tiles{1, buttons}};
}

Item DayView::viewSettings()
{
    const auto shorten = [this](bool on) { board_->setSlotsInView(on ? slotsInTenHours : slotsInSevenHours); };
    const auto quarter = [this](bool on) { board_->setSlotMinutes(minutesPerHour / (on ? 4 : 2)); };
    return Group{"", Tiles{1,
                           {Toggle{"View 10 hrs", "View 7 hr", "View 10 hr", shorten},
                            Toggle{"View 15 min", "View 30 min", "View 15 min", quarter}}}};
}

void DayView::load(int page)
{
    // Reading comes before showPage(), which limits the page by the new number of shifts: when the
    // last shift of page 3 is gone, page 2 appears.
    shifts_ = dayList(db(), scope_, day_);
    showPage(page);
    board_->scrollToEarliest();
}

void DayView::showPage(int page)
{
    page_ = std::clamp(page, 0, pageCount() - 1);
    std::vector<DayBoard::Appointment> appointments;
    // With 9 shifts, the third page starts at index 8 and shows that one alone.
    for (int index = page_ * columnsPerPage; index < std::ssize(shifts_) && index / columnsPerPage == page_; ++index) {
        const NamedShift& shift = shifts_[index];
        // The end is counted on from the start, so a shift from 10 PM to 6 AM becomes 1320 to
        // 1800, as the board expects of one that runs past midnight.
        const ShiftTimes times = ShiftTimes::of(shift);
        appointments.push_back({isFilled(shift) ? proper(shift.emp_name) : "Unfilled", shift.description(),
                                isFilled(shift) ? inkOf(Tone::Accent) : unfilledColour_, times.start,
                                times.start + times.minutes()});
    }
    board_->setAppointments(std::move(appointments));
    fitWidth();
}

/// Only when the page has changed between one column and several, so that the user's own size otherwise stands.
void DayView::fitWidth()
{
    const bool narrow = board_->appointments().size() <= 1;
    // narrow_ is updated even when the window is maximized and keeps its size. It is empty at
    // first, which equals neither value, so the first page always sets a width.
    if (std::exchange(narrow_, narrow) == narrow || isMaximized())
        return;
    const int wanted = narrow ? narrowWidth : fullWidth;
    // Both sides move by the same amount, so the window keeps its centre: from 520 to 1060 is 270
    // to the left and 270 to the right.
    if (isVisible())
        setGeometry(geometry().adjusted((width() - wanted) / 2, 0, (wanted - width()) / 2, 0));
    else
        setOpeningSize(wanted, 0);
}

int DayView::pageCount() const
{
    // Rounds up: 9 shifts give (9 + 3) / 4 = 3 pages. An empty day still has one, which showPage()
    // needs for its clamp.
    return std::max(1, (static_cast<int>(shifts_.size()) + columnsPerPage - 1) / columnsPerPage);
}

const NamedShift* DayView::selected() const
{
    // Points into shifts_, so it must not be used after the day has been read again.
    return board_->selected() < 0 ? nullptr : &shifts_.at(page_ * columnsPerPage + board_->selected());
}

void DayView::showDetails()
{
    emp_detail(*this, selected()->record_id);
    load(page_);
}

void DayView::fill()
{
    // The number is copied before the dialog opens, so it does not depend on the selection
    // afterwards.
    const std::int64_t shiftId = selected()->record_id;
    const std::optional<Candidate> chosen = schd_emp(*this, scope_.key);
    if (!chosen)
        throw Refusal("No Employee Chosen", "Alert");
    guard("Fill Appt", [&] {
        const Conflicts conflicts = fillShift(db(), shiftId, chosen->emp_number, chosen->record_id);
        if (conflicts.empty())
            emp_detail(*this, shiftId);
        showConflicts(*this, conflicts);
    });
    load(0);
}

void DayView::erase()
{
    const AssgAppt shift = *selected();
    // An empty `removal` means that the user backed out. An unfilled shift needs a plain yes and
    // keeps the default Removal; a filled one lets assign_delete settle it.
    std::optional<Removal> removal = Removal{};
    if (isFilled(shift))
        removal = assign_delete(*this, *removal, day_, false);
    else if (!askYesNo("Are you sure that you want to delete this appointment?", "Delete"))
        removal.reset();
    if (!removal)
        return;
    guard("Delete", [&] { removeShift(db(), shift, removal->fate); });
    load(0);
}

void DayView::findEmployee()
{
    const std::optional<std::string> emp_number = emp_loc(shifts_);
    if (!emp_number)
        return;
    // The choice was made from the old list. If the employee is gone from the new one, the first
    // page simply stays; if nobody is left at all, the view closes.
    load(0);
    if (shifts_.empty()) {
        complain("There are no employees scheduled.", "No employees.");
        close();
    } else if (const auto first = std::ranges::find(shifts_, *emp_number, &NamedShift::mrec_id);
               first != shifts_.end()) {
        showPage(static_cast<int>(first - shifts_.begin()) / columnsPerPage);
        board_->scrollToEarliest();
    }
}

/// The board then shows what is stored, also when the change was refused, and the shift stays selected.
void DayView::retime(int column, ShiftTimes times)
{
    const NamedShift shift = shifts_.at(page_ * columnsPerPage + column);
    guard("new times", [&] { retimeShift(db(), shift, times); });
    // Not load(), which would scroll to the earliest shift and take the user away from the one
    // just changed.
    shifts_ = dayList(db(), scope_, day_);
    showPage(page_);
    // A shift that is no longer found gives the size of the list, and the test below then leaves
    // nothing selected.
    const auto index = std::ranges::find(shifts_, shift.record_id, &NamedShift::record_id) - shifts_.begin();
    if (index < std::ssize(shifts_) && index / columnsPerPage == page_)
        board_->select(static_cast<int>(index % columnsPerPage));
}

void DayView::printDay(const std::string& title, const std::string& subtitle)
{
    // Words and drawing both come from the board, so one page of the day is printed, not all of
    // its shifts.
    print(calendarPage(title, subtitle, board_->inWords(),
                       [this](QPainter& painter, const QRectF& box) { board_->paintForPaper(painter, box); }));
}

} // namespace talvs::assignments
