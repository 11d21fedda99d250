/*
 * Shows who is placed on the current order and carries out the work on those lines: adding,
 * finding, removing, changing statuses and offering the job. list_ holds what was read, lines_ is
 * the cursor over it, and assignment_ and employee_ move with lines_ to the stored rows. Commands
 * write to the database, not to list_, which is then read afresh: showassn does so
 * unconditionally, catchUp on a refresh if the change counts have moved. As catchUp does not
 * notice that the order itself has changed, showassn has to be called for that.
 */
#include "joborders/forms/staffing_panel.h"

#include "assignments/lifecycle.h"
#include "assignments/widgets/placement.h"
#include "employees/widgets/pickers.h"
#include "joborders/forms/appointments.h"
#include "joborders/status_comments.h"
#include "platform/forms/badge.h"
#include "shell/prompts.h"
#include "shell/screens/assignments.h"
#include "shell/screens/documents.h"

namespace talvs::joborders {
namespace {

using Line = StaffingLine;

namespace marks {
// The grid and the colour key both take their tones from here and so stay in step. The tips that
// speak of blue and red are plain text and have to be changed by hand.
constexpr Tone unemployed = Tone::Accent;
constexpr Tone lacksPapers = Tone::Alert;
constexpr Tone refusedByClient = Tone::Warning;
constexpr Tone emailed = Tone::Muted;
constexpr Tone texted = Tone::Good;
} // namespace marks

Tone unemploymentMark(const Line& line)
{
    return line.unemp ? marks::unemployed : Tone::Normal;
}

// A line has room for one mark, so the order of the tests is a ranking: a line both emailed and
// texted shows as emailed, and a refusal by the client hides both.
Tone offerMark(const Line& line)
{
    if (line.nered)
        return marks::refusedByClient;
    return line.emailed ? marks::emailed : line.texted ? marks::texted : Tone::Normal;
}

} // namespace

StaffingPanel::StaffingPanel(Screen& screen, CurrentOrder& current)
    : screen_(screen), current_(current), lines_(screen), assignment_(screen, prassign), employee_(screen, premploy)
{
    employee_.follow(lines_, &Premploy::emp_number, &Line::emp_number);
    // The assignment is found by row id. If it is gone, the cursor must leave its old row, or an
    // edit would land on the assignment of the line shown before.
    lines_.onMove([this] {
        if (!assignment_.goTo(lines_->assignment))
            assignment_.leaveRow();
    });
    screen.onRefresh([this] { catchUp(); });
}

Item StaffingPanel::card()
{
    // Counted from list_ whenever the box is drawn, so it agrees with the lines in the grid and
    // needs no update of its own.
    const auto emphave = [this] { return confirmedCount(list_); };
    const auto needed = [this] { return "of " + std::to_string(current_.order->empneed) + " needed"; };
    return Group{
        "",
        Row{Label{"Staffing"}.bold(), Stretch{},
            Fields{{"Confirmed", shown(emphave).characters(3).skipped().named("Confirmed"),
                    Label{needed}.tone(Tone::Muted)}}},
        grid(),
        colourKey(),
        employeeDetails(),
        commands(),
    };
}

Item StaffingPanel::grid()
{
    // These four actions go through onEmployee, so the check on the employee runs at the click,
    // before a screen is opened.
    const Action openRecord = onEmployee([this] { screen_.open(screens::employee, {lines_->emp_number}); });
    const Action addAppointment = onEmployee(
        [this] { showAppointment(employeeAppointment(*current_.order, *assignment_, *employee_, screen_.today())); });
    const Action openAssignment = onEmployee([this] {
        screen_.open(screens::assign,
                     {lines_->emp_number, lines_->emp_name, current_.order->jobno, lines_->assignment});
    });
    const Action openSummary = onEmployee([this] {
        screen_.open(screens::assignb, {lines_->emp_number, lines_->emp_name});
    });

    // Colours in the J column depend on the usener option, which is looked up as each cell is
    // drawn. A line with a blank employee status has its assignment button disabled.
    const GridColumns columns{
        buttonColumn("", "…", openAssignment)
            .tip("Left Click For Assignment/Right Click For Summary")
            .onRightClick("summary", openSummary)
            .needs(Right::JobOrderAssignment)
            .enabledIf([](const Line& line) { return !isBlank(line.emp_status); }),
        column("G", &Line::emp_status)
            .tip("Blue is Unemployment Flag/Red Missing I9 or W4")
            .wash(unemploymentMark)
            .tone(unemploymentMark) // the ground alone looks much like the highlight
            .onClick([this] { changeGlobalStatus(); }),
        column("NAME", &Line::emp_name)
            .characters(22)
            .tip("Double Click For Record/Right Click Outlook/Red is I9 or W4 Needed/"
                 "Blue is Possible Eligible Unemployment")
            .wash([](const Line& line) { return line.lacks_papers ? marks::lacksPapers : Tone::Normal; })
            .onDoubleClick(openRecord)
            .onRightClick("add an appointment", addAppointment)
            .needs(Right::JobOrderEmployee)
            .as(name_),
        column("J", &Line::job_status)
            .tip("Right Click to reset Text/Email flag.")
            .wash(
                [this](const Line& line) { return screen_.station().options.usener ? offerMark(line) : Tone::Normal; })
            .onClick([this] { changeJobStatus(); })
            .onRightClick("reset the flags", [this] { resetOfferFlags(); }),
    };
    return Grid{lines_, columns}.unsorted().whenEmpty("No one is on this order").named("Staffing");
}

Item StaffingPanel::colourKey()
{
    // The tone is captured by value, since the badge asks for it after this helper's argument is
    // gone.
    const auto key = [](const char* text, Tone ground) { return Badge{Label{text}, [ground] { return ground; }}; };
    return Row{
        key("Unempl.", marks::unemployed), key("No I9/W4", marks::lacksPapers),
        Row{key("NER", marks::refusedByClient), key("Emailed", marks::emailed), key("Texted", marks::texted)}.visibleIf(
            [this] { return screen_.station().options.usener; })};
}

Item StaffingPanel::employeeDetails()
{
    const auto town = [this] { return joinedFilled({employee_->emp_city, employee_->emp_state}, ", "); };
    return Column{
        Row{Label{[this] { return employee_->emp_name; }}.bold().named("Employee name"), Stretch{},
            Label{[this] { return employee_->emp_phone; }}.bold().named("Employee phone")},
        Label{town}.tone(Tone::Muted).named("Employee town"),
    };
}

Item StaffingPanel::commands()
{
    // This names the cursor inside current_, not a local copy, so the calendar's right click may
    // hold it by reference after this method has returned.
    const Cursor<Joborder>& order = current_.order;
    // The offer screens get the job number alone and so concern the whole order, not the current
    // line. They still need a line, which keeps them disabled for an empty list.
    const auto offer = [this](const char* caption, const char* tip, ScreenKey<std::string> list) {
        return Button{caption, [this, list] { screen_.open(list, current_.order->jobno); }}
            .named(tip)
            .tip(tip)
            .compact()
            .needsRow(lines_);
    };
    return Row{
        Button{"Add", [this] { addemp(By::Name); }}
            .tip("Manually place an employee on this job")
            .onRightClick("choose by number", [this] { addemp(By::Number); })
            .needs(Right::CandidateSearch)
            .compact()
            .needsRow(order),
        Button{"Fnd", [this] { findemp(); }}.tip("Find an employee on this joborder").compact().needsRow(order),
        Button{"Del", [this] { removeCandidates(); }}
            .tip("Delete employee's from this list (\"LPM\"  OR \"AVL\"  OR \"INA\")")
            .needs(Right::AddDeleteJobOrder)
            .compact()
            .needsRow(order),
        Stretch{},
        Button{"Cal", [this] { openCalendar(screen_.today()); }}
            .tip("Employee Schedule")
            .onRightClick("at the start date", [this, &order] { openCalendar(order->startdate); })
            .compact(),
        offer("Text", "Text Job Offer", screens::text_job_list),
        offer("Email", "Email Job Offer", screens::email_job_list),
    };
}

// One sum stands for both tables. That works as long as neither count falls, since a fall in one
// could cancel a rise in the other.
std::int64_t StaffingPanel::changeCount() const
{
    return screen_.db().changeCount(prassign) + screen_.db().changeCount(premploy);
}

void StaffingPanel::showassn()
{
    // The count is taken before the list is read. A change that arrives in between then still
    // looks new to catchUp; taken afterwards, it would be missed.
    seenChanges_ = changeCount();
    list_ = current_.order.hasRow() ? staffingList(screen_.db(), *current_.order) : StaffingList();
    lines_.assign(list_);
    // If this writes to the employees, it does so after the count was taken, so the next catchUp
    // reads the list once more and compares it.
    clearUnemploymentOfConfirmed(screen_.db(), list_);
}

void StaffingPanel::catchUp()
{
    const std::int64_t changes = changeCount();
    // The exchange stores the new count and yields the old one: with 41 seen and 42 now the method
    // goes on, and at the next refresh 42 meets 42 and it returns. Without an order the exchange
    // is not reached, so the change stays pending.
    if (!current_.order.hasRow() || std::exchange(seenChanges_, changes) == changes)
        return;
    StaffingList fresh = staffingList(screen_.db(), *current_.order);
    // Most changes concern other orders, and must not move the list under the user.
    if (std::ranges::equal(fresh, list_, [](const Line& a, const Line& b) { return differences(a, b).empty(); }))
        return;
    // Must be read before the list is replaced, because lines_ then no longer stands on this line.
    // The row id finds the line again even if its position has shifted.
    const RowId assignment = lines_->assignment;
    list_ = std::move(fresh);
    lines_.assign(list_);
    goToAssignment(assignment);
}

void StaffingPanel::goToAssignment(RowId assignment)
{
    lines_.find(col(&Line::assignment) == assignment);
}

void StaffingPanel::addemp(By by)
{
    if (!confirm("Do you want to add an employee?", "Add An Employee"))
        return;
    const Pick picked = locemp(screen_, {}, by);
    // A cancelled pick and a number that is not on file both end up as no employee. Nothing is
    // proposed then, but the list is still read again.
    const std::optional<Premploy> employee = picked ? findEmployee(screen_.db(), picked->number) : std::nullopt;
    if (employee && wantsToAdd(*employee))
        proposeByHand(screen_.db(), *current_.order, employee->emp_number);
    showassn();
}

// At most one question is asked. Someone not available is asked about with their status and first
// engagement, and that answer decides; someone available is asked about only if already in the
// list, and otherwise passes without a question.
bool StaffingPanel::wantsToAdd(const Premploy& employee) const
{
    if (employee.emp_status != status::available) {
        return confirm(nameAtFullWidth(employee.emp_name) + " " + employee.emp_status + " " +
                           firstEngagement(screen_.db(), employee.emp_number),
                       "Employee currently not available -- Add anyway?");
    }
    return std::ranges::find(list_, employee.emp_number, &Line::emp_number) == list_.end() ||
           confirm(employee.emp_name + " is already on this job order. Add another assignment?", "Add An Employee");
}

/// The dialog is `locassgb`.
void StaffingPanel::findemp()
{
    if (!lines_.hasRow())
        return;
    const GridColumns columns{column("Name", &Line::emp_name), column("Number", &Line::emp_number),
                              column("Start Date", &Line::startdate), column("Status", &Line::job_status)};
    // By name, and then by the start date's text, month first: a December start lists after a January one of the
    // next year. Equal names keep the order given to them here.
    StaffingList byName = list_;
    // Sorts the copy, so list_ keeps the order that the grid shows.
    std::ranges::stable_sort(byName, {}, [](const Line& line) { return line.startdate.text(); });
    // The pick answers an assignment rather than an employee number, because one employee may have
    // several lines on the same order.
    const auto picked = Picker{"Locate An Employee", byName, columns}
                            .orderBy({&Line::emp_name})
                            .startAt(&Line::assignment, lines_->assignment)
                            .closingCancels()
                            .pick(&Line::assignment);
    if (picked)
        goToAssignment(*picked);
    focus();
}

void StaffingPanel::removeCandidates()
{
    if (!confirm("Do you want to delete assignments?", "Delete Assignments"))
        return;
    // Called on the spot so that the progress window is closed before the messages below appear.
    // What comes back are the lines that could not be deleted, and the list is shown afresh before
    // they are reported one by one.
    const StaffingList inUse = [this] {
        ProgressWindow progress;
        return removeUnworked(screen_.db(), *current_.order, progress);
    }();
    showassn();
    for (const Line& line : inUse)
        complain("Unable to delete assignment for: " + nameAtFullWidth(line.emp_name), "Assignment Not Deleted");
}

// A start date that is empty opens the calendar at today's month. The callback reads the list
// again, as assignments may have changed in the calendar.
void StaffingPanel::openCalendar(Date month)
{
    screen_.open(screens::month_view,
                 {screens::calendar_mode::jobOrder, current_.order->jobno, month.empty() ? screen_.today() : month},
                 [this] { showassn(); });
}

void StaffingPanel::changeGlobalStatus()
{
    if (!employee_.hasRow())
        return;
    employee_.set(&Premploy::emp_status, employees::getstat(employee_->emp_status));
    employee_.unlock();
}

void StaffingPanel::changeJobStatus()
{
    // A copy, because the refresh below can run catchUp, which replaces the list and may move the
    // cursor. The comment and the mail must still concern the line the user clicked, with its
    // former status.
    const Line line = *lines_;
    const std::string chosen = employees::getstat(line.job_status);
    // Read again after the picker has closed, since the row may have been changed or deleted while
    // it was open.
    std::optional<Prassign> assignment = screen_.db().reread(prassign, line.assignment);
    if (!assignment)
        throw Stale("This assignment has been deleted by another user.", "Record Deleted");
    // A picker closed without a choice must not undo what another user has set meanwhile.
    if (chosen == line.job_status && assignment->emp_status != line.job_status)
        return;
    assignments::chooseStatus(screen_.db(), *assignment, chosen);
    screen_.refresh();

    const std::optional<StatusComment> comment = commentOn(line, chosen, *current_.order, *current_.client);
    if (comment && confirm(comment->question, comment->title))
        logComment(screen_.db(), *comment, screen_.station().clock.now(), screen_.station().initials);
    // Follows from the status alone, whether or not the user agreed to log a comment.
    if (chosen == status::confirmed)
        assignments::get_mail(screen_, line.emp_number);
}

void StaffingPanel::resetOfferFlags()
{
    if (!confirm("Are you sure you want to reset the flag?", "Alert"))
        return;
    // Both flags are cleared together. Only the stored assignment is changed here, and the line in
    // the grid follows when the list is next read.
    assignment_.edit([](Prassign& assignment) { assignment.log4 = assignment.log5 = false; });
    assignment_.unlock();
}

Action StaffingPanel::onEmployee(Action action)
{
    // The employee number is read when the action runs, not when it is wrapped, so the check
    // applies to the line current at the click. Its outcome is not tested here: a refusal has to
    // throw to keep the action from running.
    return [this, action = std::move(action)] {
        requireVisibleEmployee(screen_, lines_->emp_number);
        action();
    };
}

} // namespace talvs::joborders
