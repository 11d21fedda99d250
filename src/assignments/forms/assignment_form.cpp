/*
 * Lays out the screen that shows an employee's assignments one at a time, with the memos and
 * commands that the list screen has too. Most boxes are bound straight to a column of assignment_.
 * The status and the end date go through setStatus and setEndDate instead, because chooseStatus
 * and endAssignment have rules for them; these are given the database and a copy of the row, and
 * catchUp is then called on assignment_. Leaving the end date box checks it against the start
 * date.
 */
#include "assignments/forms/assignment_form.h"

#include "assignments/lifecycle.h"
#include "assignments/margin.h"
#include "assignments/schedule_cards.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/skill_screens.h"
#include "employees/widgets/pickers.h"
#include "shell/alternate_form.h"
#include "shell/dates.h"
#include "shell/filters.h"
#include "shell/prompts.h"

#include <QAbstractButton>

namespace talvs::assignments {
namespace {

constexpr int captionCharacters = 28;
constexpr int rateCharacters = 9;

} // namespace

AssignmentForm::AssignmentForm(Workstation& station, const screens::AssignmentArgs& args)
    : AssignmentScreen(station, args.emp_number, args.emp_name)
{
    // An assignment number of 0 means that none was asked for, and then the job number is tried.
    // With neither, no move is made.
    if (args.assignment != 0)
        assignment_.goTo(args.assignment);
    else if (!args.jobno.empty())
        assignment_.find(col(&Prassign::jobno) == args.jobno);
    // A function rather than a fixed text, because the record number changes as the user moves
    // between assignments, and there is none without a row.
    setTitle(
        [this] { return caption() + (assignment_.hasRow() ? " -- # " + std::to_string(assignment_->record_id) : ""); });

    // The variable hides the member function of the same name, so the lambda has to say
    // Screen::print.
    const Button print = Button{"&Print Sch", [this] { printSchedule(); }}.onRightClick(
        "Print the assignment card", [this] { Screen::print(assignmentCard(db(), *assignment_)); });
    // Copies the employee number, since args is only a reference and the button is pressed long
    // after the constructor has returned.
    const auto openCalendar = [this, number = args.emp_number] {
        open(screens::month_view, {screens::calendar_mode::employee, number, today()});
    };
    setContents(Column{Row{placement(), rates(), orderInformation()}.shares({1, 0, 0}), memos(),
                       commands(print, {Button{"&Calendar", openCalendar}.tip("Employee Schedule")})});
    // Leaving a box runs its rule, so none has the cursor until the user puts it there.
    onOpen([this] { moveFocusTo(navigator_.widget()->findChild<QAbstractButton*>()); });
}

Item AssignmentForm::placement()
{
    // A client that is not on file gives an empty record, and so a blank name instead of an error.
    const auto clientName = [this] { return findClient(db(), assignment_->number).value_or(Arcustmr{}).name; };
    // The reference is text, so a date picked for it is stored as it would be typed.
    const auto referToDate = [this] { assignment_.set(&Prassign::reference, datepick(*this).text()); };
    return Group{
        "Assignment",
        Fields{{Label{"Cust. Name"}
                    .tabStop()
                    .onClick([this] { openClient(); })
                    .needs(Right::EmployeeAssignmentClient)
                    .needsRow(assignment_)
                    .tip("Click to go to Client"),
                shown(clientName).characters(captionCharacters).named("Client").tip("Client name")},
               {Label{"Order #"}
                    .tabStop()
                    .onClick([this] { openJobOrder(); })
                    .needs(Right::EmployeeAssignmentOrder)
                    .needsRow(assignment_)
                    .tip("Click to enter Job Order"),
                field(assignment_, &Prassign::jobno).readOnly().named("Job #")},
               {statusLabel(), statusBox()},
               {"Start Date",
                dateField(*this, field(assignment_, &Prassign::startdate).tip("Employee's start date").as(startDate_))},
               {"End Date", endDateBox()},
               {"Invoice Reference Info", field(assignment_, &Prassign::reference)
                                              .trimmed()
                                              .tip("This text is printed under \"Reference\" on the invoice")
                                              .onRightClick(chooseADate, referToDate)}}};
}

Item AssignmentForm::rates()
{
    // No markup is stored. The button's caption is worked out from pay and bill, and pressing it
    // replaces the bill rate with what markedUpRate returns for the two, leaving the pay alone.
    const auto askMarkup = [this] {
        assignment_.set(&Prassign::bill, markedUpRate(assignment_->pay, assignment_->bill));
    };
    return Group{
        "Rates",
        Fields{{"Pay", field(assignment_, &Prassign::pay).characters(rateCharacters).tip("Employee's rate of pay")},
               {"Bill", field(assignment_, &Prassign::bill).characters(rateCharacters).tip("Client's bill rate")},
               {"Markup", Button{[this] { return markupText(assignment_->pay, assignment_->bill); }, askMarkup}
                              .characters(rateCharacters)
                              .named("Markup")
                              .needsRow(assignment_)},
               {"Est. Hrs", field(assignment_, &Prassign::esthrs)
                                .characters(rateCharacters)
                                .tip("Estimated Number Of Hours Expected To Work")}}};
}

Item AssignmentForm::orderInformation()
{
    // A skill code that is not on file shows as a blank button, which can still be pressed to pick
    // another.
    const auto skillText = [this] {
        return trimmed(db().find(prskill, &Prskill::skill_code, assignment_->skillcode).value_or(Prskill{}).skill_text);
    };
    const auto typeName = [this] { return proper(skillTypeNames(db())[assignment_->qtype]); };
    const auto pickType = [this] {
        // Leaving the list without a choice keeps the present type.
        if (const Pick type = locjobtype(*this, assignment_->qtype))
            assignment_.set(&Prassign::qtype, type->number);
    };
    const auto pickStaffer = [this] { assignment_.set(&Prassign::tookit, upper(locstaff(*this))); };
    return Group{
        "Related Job Order Information",
        Fields{{"Skill Code", Button{skillText, [this] { pickSkill(By::Name); }}
                                  .onRightClick("By Code", [this] { pickSkill(By::Number); })
                                  .characters(captionCharacters)
                                  .named("Skill Code")
                                  .needsRow(assignment_)},
               {"Client Type",
                Button{typeName, pickType}.characters(captionCharacters).named("Client Type").needsRow(assignment_)},
               {"Invoice Type", ledgerButton()},
               {"Staffer", field(assignment_, &Prassign::tookit).readOnly().onRightClick("Choose", pickStaffer)}}};
}

/// Blue while the employee may claim unemployment.
Label AssignmentForm::statusLabel()
{
    // The flag is kept with the employee, not with the assignment, so toggling it here shows on
    // all of the employee's assignments.
    const auto toggle = [this] {
        if (confirm("Do you want to toggle the unemployment flag?", "Change unemployment Status?"))
            employee_.set(&Premploy::unemp, !employee_->unemp);
        // Runs after a No as well as a Yes, so the employee's record is not left locked.
        employee_.unlock();
    };
    return Label{"Status"}
        .tabStop()
        .named("Unemployment flag")
        .tone([this] { return employee_->unemp ? Tone::Accent : Tone::Normal; })
        .tip("Blue while the unemployment flag is set")
        .onRightClick("Toggle the flag", toggle);
}

Field AssignmentForm::statusBox()
{
    // The choices come from the statuses table, so a status added there appears here without a
    // change.
    Choices codes;
    for (const Status& status : statuses)
        codes.emplace_back(status.code);
    // Typing, picking and leaving all end in setStatus. Leaving passes the code that the row
    // already has, so merely going through the box applies the rules again.
    return field([this] { return assignment_->emp_status; }, [this](const Value& code) { setStatus(code.text()); })
        .choices(codes)
        .named("Status")
        .tip("Employee's assignment status")
        .needsRow(assignment_)
        .onLeave([this] { setStatus(assignment_->emp_status); })
        .onRightClick("Select A Status", [this] { setStatus(employees::getstat(assignment_->emp_status)); });
}

void AssignmentForm::setStatus(const std::string& code)
{
    // chooseStatus gets a copy, so assignment_ itself stays as it was until catchUp. Without a row
    // there is nothing to choose for, and only catchUp runs.
    Prassign row = *assignment_;
    if (assignment_.hasRow())
        chooseStatus(db(), row, code);
    assignment_.catchUp();
}

Field AssignmentForm::endDateBox()
{
    // Bound by hand instead of to the column, so that a date typed in the box reaches setEndDate
    // and can end the assignment.
    const Binding binding{[this] { return assignment_->enddate; }, [this](const Value& day) { setEndDate(day.date()); },
                          &assignment_};
    // An end date needs a start date to be measured against, so entering this box without one
    // sends the cursor to the start date.
    const auto startFirst = [this] {
        if (assignment_->startdate.empty())
            startDate_.focus();
    };
    const Field box = Field{binding, EntryFormat::of(Value(Date()))}
                          .tip("Employee's end date")
                          .needsRow(assignment_)
                          .onEnter(startFirst)
                          .onLeave([this] { checkDates(); });
    return dateField(*this, box, chooseADate, [this] { checkDates(); });
}

/// The first end date ends the assignment; changing or removing it later does nothing more.
void AssignmentForm::setEndDate(Date enddate)
{
    // Locked before the copy is made, so that the test for a first end date does not rest on a row
    // that another workstation is changing.
    assignment_.lock();
    Prassign row = *assignment_;
    // Going from empty to June 30 runs endAssignment; going on to July 15, or back to empty, only
    // stores the date. Once it has been emptied, the next date counts as a first one again.
    if (row.enddate.empty() && !enddate.empty())
        endAssignment(db(), row, enddate, station().options.lump);
    else
        assignment_.set(&Prassign::enddate, enddate);
    assignment_.catchUp();
}

void AssignmentForm::checkDates()
{
    // Comes before the message, so that no row stays locked while it waits for an answer.
    unlockRows();
    // An empty end date means that the assignment is still open. Equal dates pass, as for a single
    // day's work. The message only tells: both dates stay as entered.
    if (!assignment_->enddate.empty() && assignment_->startdate > assignment_->enddate)
        complain("Startdate is greater then enddate", "Error");
}

Button AssignmentForm::ledgerButton()
{
    // Offers income accounts only. The number and the name of the account are two columns, and
    // pairButton is given both so that they change together.
    const auto incomeAccount = [this](const std::string& current) { return locgl(*this, current, accounts::income); };
    return pairButton(assignment_, &Prassign::lednum, &Prassign::ledname, incomeAccount, PairCaption::InProperCase)
        .characters(captionCharacters)
        .named("Invoice Type")
        .tip("Select income ledger number/Right click to clear");
}

void AssignmentForm::printSchedule()
{
    // Asked first, so that no cards are put together when the user backs out.
    const PrintTarget target = askPrintTarget();
    if (target.isNowhere())
        return;
    Report cards = scheduleCardsLike(db(), *assignment_);
    if (cards.rows().size() == 0) // its job order, client or employee is gone
        return;
    // chooseForm needs the cards while they are still here, as printTo takes them over. If it
    // answers false, nothing is printed.
    if (chooseForm(station(), FormFamily::Schedule, cards))
        printTo(target, std::move(cards));
}

void AssignmentForm::reassign()
{
    // The inherited function does not say whether it made a new assignment, so the keys before and
    // after are compared. Only on a different row does the cursor go to the start date; after a
    // cancelled one it stays where it was.
    const RowId before = assignment_.key();
    AssignmentScreen::reassign();
    if (assignment_.key() != before)
        startDate_.focus();
}

bool AssignmentForm::confirmDeletion()
{
    return confirm("Are your sure you want to erase this assignment?", "Erase This Assignment?");
}

} // namespace talvs::assignments
