/*
 * Shows a month map beside two pages: one with the appointments and tasks, one with the callbacks
 * gathered from the contact logs. The controls change shared state, namely the chosen day cddate_,
 * the staffer and the three "all" switches, and then call paint(), which derives the map's marks
 * and the rows of each list from it. refreshStep() is the smaller step that reselects only the
 * tasks. Callbacks are held in memory in work_ and list_, while appointments and tasks are cursors
 * on their database tables.
 */
#include "callbacks/forms/callback_calendar.h"

#include "callbacks/diary.h"
#include "callbacks/tables.h"
#include "clients/departments.h"
#include "data/employees.h"
#include "data/users.h"
#include "platform/core/text.h"
#include "shell/dates.h"
#include "shell/day_spinner.h"
#include "shell/locators.h"
#include "shell/screens/clients.h"
#include "shell/screens/employees.h"

namespace talvs::callbacks {
namespace {

// The Year list offers both end years and those between, 202 entries. The Date box is not held to
// this range.
constexpr int firstYear = 1900;
constexpr int lastYear = 2101;
// The month list keeps the spelling that the agency's staff know.
const std::array<const char*, 12> monthNames{"January", "Feburary", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};

Choices monthChoices()
{
    Choices choices;
    for (const char* month : monthNames)
        choices.emplace_back(month);
    return choices;
}

Choices yearChoices()
{
    Choices choices;
    for (int year = firstYear; year <= lastYear; ++year)
        choices.emplace_back(std::to_string(year));
    return choices;
}

/// The day of the month kept where the month has it, else its last day.
Date inYear(Date day, int year)
{
    // A 29 February moved to a common year becomes 28 February: the target month ends on the 28th,
    // and min(29, 28) is 28. Building the date with day 29 would name a day that the month lacks.
    const Date first{year, day.month(), 1};
    return {year, day.month(), std::min(day.day(), first.lastOfMonth().day())};
}

/// The window where a contact's text is read and changed; what is typed changes only the work list.
class NotesWindow : public Screen {
public:
    NotesWindow(Workstation& station, std::shared_ptr<std::string> text) : Screen(station, "Notes"), text_(text)
    {
        setContents(Column{field(*text_, Unstored::Draft).named("Notes").lines(20).characters(80)});
    }

private:
    // Shared with the handler in showNotes(), so the edited text can still be read there whatever
    // the lifetime of this window.
    std::shared_ptr<std::string> text_;
};

} // namespace

CallbackCalendar::CallbackCalendar(Workstation& station, Date start)
    : Screen(station, ""),
      map_(new MonthMap),
      appointments_(*this, apptstaf, appointmentOrder()),
      tasks_(*this, taskstaf, taskOrder())
{
    setTitle([this] { return upper(trimmed(thestaffer_)) + calendar_text::caption; });
    clients::update_cname1_bname(db());
    // Both staffer members start as the workstation's own initials, already in the trimmed
    // upper-case form that the choices use.
    thestaffer_ = thestaffer2_ = upper(trimmed(station.initials));
    cddate_ = today();
    // The staff list is filled once, here. Its stored value is the initials and its label the name
    // followed by the initials, so choosing an entry puts only the initials into the bound member.
    db().from(datadict).orderBy({&Datadict::name}).each([this](const Datadict& user) {
        const std::string initials = upper(trimmed(user.intial));
        staffers_.emplace_back(initials, upper(trimmed(user.name)) + "  " + initials);
    });
    work_ = reloaddata(db());
    list_.assign(work_);
    // An empty start leaves today as the opening day.
    if (!start.empty())
        cddate_ = start;

    map_->onChoose = [this](Date day) { act("choose a day", [this, day] { choose(day); }); };
    setContents(Row{
        Column{dateControls(), map_},
        Pages{{calendar_text::appointments, appointmentsPage(),
               [this] {
                   // The map marks appointments or callbacks according to the page in front, so a
                   // change of page has to repaint it.
                   front_ = Front::Appointments;
                   paint();
               }},
              {calendar_text::callbacks, callbacksPage(), [this] {
                   front_ = Front::Callbacks;
                   paint();
               }}}}.shares({2, 5}));
    setOpeningSize(1280, 680);
    // Applies the opening day and staffer to the map and the lists, which needs the members set
    // above.
    paint();
    dateBox_.focus();
}

Item CallbackCalendar::dateControls()
{
    const auto monthBox =
        field([this] { return Value(std::string(monthNames[static_cast<std::size_t>(cddate_.month() - 1)])); },
              [this](const Value& chosen) {
                  // Choosing a month goes to its first day, unlike a change of year, which keeps
                  // the day where it can. "March" is found at index 2, so the month becomes 3. The
                  // list is built from the same array, so the lookup depends on identical
                  // spelling, not on correct spelling.
                  const auto found = std::ranges::find(monthNames, chosen.text());
                  if (found != monthNames.end())
                      cddate_ = Date{cddate_.year(), static_cast<int>(found - monthNames.begin()) + 1, 1};
              })
            .choices(monthChoices())
            .named("Month")
            .onChange([this] { paint(); });
    const auto yearBox =
        field(
            [this] {
                const int year = cddate_.year();
                // A year outside the list shows as blank, since the list has no entry for it.
                return Value(year >= firstYear && year <= lastYear ? std::to_string(year) : std::string{});
            },
            [this](const Value& chosen) {
                // atoi gives 0 for blank text, so a blank entry fails the test and leaves the date
                // alone.
                if (const int year = std::atoi(chosen.text().c_str()); year >= firstYear)
                    cddate_ = inYear(cddate_, year);
            })
            .choices(yearChoices())
            .named("Year")
            .onChange([this] { paint(); });
    // The Date box and the spinner change cddate_ directly, so they need only paint() afterwards;
    // the " T" button goes through choose(), which sets the day first.
    return Column{Row{monthBox, yearBox},
                  Row{field(cddate_).named("Date").as(dateBox_).onLeave([this] { paint(); }),
                      DaySpinner{&cddate_, [this] { paint(); }},
                      Button{" T", [this] { choose(today()); }}.compact().tip("Today"), Stretch{}},
                  Label{[this] { return longDate(cddate_); }}.bold().named("Long date")};
}

// The staffer is captured by reference in the accept rule, so it has to be a member that lives as
// long as the field, such as thestaffer_, and not a local.
Field CallbackCalendar::stafferList(std::string& staffer, Action chosen)
{
    // Choosing the staffer already shown selects by that staffer too, as after "All" or a move in a list.
    return field(staffer, Unstored::Search)
        .choices([this] { return staffers_; })
        .named("Staffer")
        .accept([&staffer, chosen](Value& entry) {
            if (entry.text() == staffer)
                chosen();
            return true;
        })
        .onChange(chosen);
}

Item CallbackCalendar::appointmentsPage()
{
    // Makes the rule for one time column: Start refuses 00:00, while End takes it as no end time.
    // An accepted entry is replaced by its HH:MM form, which matters because appointments are
    // ordered by the start time as text: "9" would sort after "10", but "09:00" sorts before
    // "10:00".
    const auto timeRule = [](bool zeroAllowed) {
        return [zeroAllowed](Value& typed) {
            const auto time = clockTime(typed.text(), zeroAllowed);
            if (!time) {
                complain(diary_text::invalidTime, "Error");
                return false;
            }
            typed = Value(*time);
            return true;
        };
    };
    const auto amPmRule = [](Value& typed) {
        const auto mark = amPm(typed.text());
        if (!mark) {
            complain(diary_text::invalidAmPm, "Error");
            return false;
        }
        // Writes the upper-case mark back, so a typed "p" is kept as "P".
        typed = Value(*mark);
        return true;
    };
    const auto side = [](Button add, Button remove, Button print) {
        return Column{std::move(add), std::move(remove), std::move(print), Stretch{}};
    };
    return Column{
        Row{Label{"Select By Initials"}, stafferList(thestaffer2_, [this] { stafferChosenOnDiary(); }),
            field(thestaffer_, &Taskstaf::intial).upperCase().characters(4).named("Initials").onLeave([this] {
                initialsLeftOnDiary();
            }),
            Button{"All", [this] { everyStafferOnDiary(); }}, Stretch{}},
        Group{"Appointments",
              Row{Grid{appointments_,
                       {column("Int", &Apptstaf::intial).upperCase().characters(4),
                        column("Start", &Apptstaf::starthr).mask("99:99").characters(6).accept(timeRule(false)),
                        column("AP", &Apptstaf::ampm).upperCase().limit(1).characters(3).accept(amPmRule),
                        column("End", &Apptstaf::endhr).mask("99:99").characters(6).accept(timeRule(true)),
                        column("Comment", &Apptstaf::comment)}}
                      .editable()
                      .unsorted()
                      .rows(6)
                      .whenEmpty("No appointments on this day")
                      .named("Appointment list")
                      .rightClickAnywhere()
                      .as(appointmentGrid_)
                      .onCellMove([this] {
                          // A move in this list changes only thestaffer2_, the initials that the
                          // Add button uses. The selections filter by thestaffer_, so walking
                          // through everyone's appointments does not narrow the list to one
                          // person.
                          if (appointments_.hasRow())
                              thestaffer2_ = upper(trimmed(appointments_->intial));
                          refreshStep();
                      })
                      .onRightClick("Add an appointment", [this] { addAppointment(thestaffer_); }),
                  side(Button{"Add", [this] { addAppointment(thestaffer2_); }}.tip("Add an appointment"),
                       Button{"Delete", [this] { deleteAppointment(); }}.tip("Delete this appointment"),
                       Button{"Print", [this] { printAppointments(false); }}
                           .tip("Print the appointments")
                           .onRightClick("Print the appointments of the chosen day",
                                         [this] { printAppointments(true); }))}
                  .shares({1, 0})},
        Group{"Tasks",
              Row{Grid{tasks_,
                       {column("Int", &Taskstaf::intial).upperCase().characters(4),
                        column("Date", &Taskstaf::date).onRightClick("Choose a date", [this] { pickTaskDate(); }),
                        column("Comment", &Taskstaf::comment), column("F", &Taskstaf::done).tip("Done")}}
                      .editable()
                      .unsorted()
                      .rows(6)
                      .whenEmpty("No tasks")
                      .named("Task list")
                      .as(taskGrid_),
                  side(Button{"Add", [this] { addTask(); }}.tip("Add a task"),
                       Button{"Delete", [this] { deleteTask(); }}.tip("Delete this task"),
                       Button{"Print", [this] { printTasks(); }}.tip("Print the tasks"))}
                  .shares({1, 0})}};
}

Item CallbackCalendar::callbacksPage()
{
    return Column{
        Row{Label{"Select By Initials"}, stafferList(thestaffer_, [this] { stafferChosenOnCallbacks(); }),
            field(thestaffer_, &Taskstaf::intial).upperCase().characters(4).named("Initials").onLeave([this] {
                stafferChosenOnCallbacks();
            }),
            Button{"All", [this] { everyStafferOnCallbacks(); }}, Stretch{},
            Button{"Refresh Data", [this] { reload(); }}.tip("Gather the callbacks from the contact logs again")},
        Row{Grid{list_, {column("Comment", &Callback::action).readOnly().lines(3)}}
                .unsorted()
                .rows(8)
                .whenEmpty("No callbacks on this day")
                .named("Callback list")
                .as(callbackGrid_)
                .onCellMove([this] { callbackMoved(); })
                .onRightClick("Read the whole text", [this] { showNotes(); }),
            detailPanel()}
            .shares({3, 2})};
}

Item CallbackCalendar::detailPanel()
{
    // The labels ask this on demand, so one panel serves both kinds of callback. Without a current
    // row it answers false, which gives the employee wording and avoids reading a row that is not
    // there.
    const auto isClient = [this] { return list_.hasRow() && list_->wasclient; };
    const auto label = [isClient](const char* client, const char* employee) {
        return Label{[isClient, client, employee] { return std::string(isClient() ? client : employee); }};
    };
    return Column{
        Fields{{label("Company", "Employee Name"), field(list_, &Callback::name).upperCase().named("Name")},
               {"Date Taken", dateField(station(), field(list_, &Callback::date).onLeave([this] { refreshStep(); }),
                                        chooseADate, [this] { refreshStep(); })},
               {label("Phone One", "Phone Number"),
                field(list_, &Callback::phone).named("Phone").onLeave([this] { refreshStep(); })},
               {label("Phone Two", "Alt Phone Number"),
                field(list_, &Callback::phone2).named("Phone 2").onLeave([this] { refreshStep(); })},
               {label("Contact One", ""), field(list_, &Callback::cname1).upperCase().named("Contact 1")},
               {label("Contact Two", ""), field(list_, &Callback::cname2).upperCase().named("Contact 2")}},
        Row{Button{"Employee", [this] { openEmployee(); }}
                .needs(Right::CallbackCalendarEmployee)
                .tip("Employee's telephone contact information"),
            Button{"Clients", [this] { openClient(); }}
                .needs(Right::CallbackCalendarClients)
                .tip("Client's telephone contact information")},
        Stretch{}};
}

// The selections, worked out afresh from the chosen day, staffer and switches

Term CallbackCalendar::callbackSelection() const
{
    // The switch, not a blank staffer, is what brings in everyone: with blank initials ofStaffer()
    // would select only the callbacks that carry none.
    const Term ofDay = col(&Callback::callback) == cddate_;
    return allCallbacks_ ? ofDay : ofDay && ofStaffer(&Callback::intial, thestaffer_);
}

Term CallbackCalendar::appointmentSelection() const
{
    const Term ofDay = col(&Apptstaf::date) == cddate_;
    return allAppointments_ ? ofDay : ofDay && ofStaffer(&Apptstaf::intial, thestaffer_);
}

Term CallbackCalendar::taskSelection() const
{
    // Tasks are not tied to the chosen day: a staffer's tasks of all dates stay in the list while
    // the day changes.
    return allTasks_ ? Term{} : ofStaffer(&Taskstaf::intial, thestaffer_);
}

// Works out the whole display from cddate_, front_, thestaffer_ and the switches, so callers set
// those first and call this last. It sends the lists to their first row, and is therefore not used
// for a mere move within a list.
void CallbackCalendar::paint()
{
    // The Date box can be left empty. Today stands in, since the map and the day selections below
    // need a real day.
    if (cddate_.empty())
        cddate_ = today();
    const Date first = firstOfMap(cddate_);
    // Both ends of the range count, hence the minus one: a map of 42 cells, for instance, would
    // end at first + 41.
    const DateRange shown{first, first + (mapCells - 1)};
    std::set<Date> marked;
    if (front_ == Front::Callbacks) {
        for (const Callback& row : work_) {
            // Applies the same day and staffer conditions as callbackSelection(), but over the
            // whole map instead of one day. The two must agree, or a marked day could open on an
            // empty list.
            if (shown.contains(row.callback) && (allCallbacks_ || initialsMatch(row.intial, thestaffer_)))
                marked.insert(row.callback);
        }
    } else {
        Term marks = col(&Apptstaf::date).within(shown);
        if (!allAppointments_)
            marks = marks && ofStaffer(&Apptstaf::intial, thestaffer_);
        // Asks for distinct dates, so a day with many appointments comes back once and no rows
        // need to be loaded for the marks.
        for (const Value& day : db().from(apptstaf).where(marks).distinct(col(&Apptstaf::date)))
            marked.insert(day.date());
    }
    map_->setDays(cddate_, std::move(marked));
    list_.restrict(callbackSelection());
    list_.first();
    appointments_.restrict(appointmentSelection());
    appointments_.first();
    refreshStep();
}

// Reselects only the tasks and leaves the day's lists at their current row, where paint() would
// send them back to the first. That makes it fit for use after a move in a list.
void CallbackCalendar::refreshStep()
{
    tasks_.restrict(taskSelection());
    tasks_.first();
}

void CallbackCalendar::choose(Date day)
{
    cddate_ = day;
    paint();
}

void CallbackCalendar::reload()
{
    // work_ and list_ are replaced together, because the map takes its marks from work_ while the
    // grid shows list_. Refreshing one alone would let them disagree.
    work_ = reloaddata(db());
    list_.assign(work_);
    paint();
}

// The appointments page

void CallbackCalendar::stafferChosenOnDiary()
{
    // The list on this page is bound to thestaffer2_, but the selections read thestaffer_, so the
    // choice must be copied before paint().
    thestaffer_ = thestaffer2_;
    allAppointments_ = allTasks_ = false;
    paint();
}

void CallbackCalendar::initialsLeftOnDiary()
{
    // The typed initials are already in thestaffer_, so only the switches need to change.
    // allCallbacks_ is left alone and the other page keeps its own choice.
    allAppointments_ = allTasks_ = false;
    paint();
}

void CallbackCalendar::everyStafferOnDiary()
{
    // Clearing the initials also matters for printing: printAppointments() takes an empty
    // thestaffer_ to mean every staffer.
    thestaffer_.clear();
    allAppointments_ = allTasks_ = true;
    paint();
    appointmentGrid_.focus();
}

// The right click passes thestaffer_, the staffer filtered by; the Add button passes thestaffer2_,
// which follows the current row.
void CallbackCalendar::addAppointment(const std::string& initials)
{
    if (!confirm(calendar_text::addAppointment, calendar_text::attention))
        return;
    // The row gets the chosen day and the given initials. If those differ from the staffer
    // filtered by, the paint() below leaves the new row out of the list unless everyone is shown.
    appointments_.append(Apptstaf{.date = cddate_, .intial = upper(trimmed(initials))});
    paint();
    appointmentGrid_.focus();
}

void CallbackCalendar::deleteAppointment()
{
    if (!confirm(calendar_text::deleteAppointment, calendar_text::attention))
        return;
    appointments_.remove();
    // The map is repainted as well, because the day loses its mark when its last appointment goes.
    paint();
    appointmentGrid_.focus();
}

void CallbackCalendar::printAppointments(bool onlyTheDay)
{
    // Unlike printTasks(), this goes by the initials and not by a switch, in line with
    // appointmentListing(), which lists everyone when the staffer is blank.
    const bool everyStaffer = trimmed(thestaffer_).empty();
    allTasks_ = everyStaffer;
    if (onlyTheDay)
        station().reportDates = {cddate_, cddate_};
    const DateRange range = drange(*this);
    print(appointmentListing(db(), thestaffer_, range));
    // The screen is brought in line with what was printed: with initials it shows that staffer's
    // rows, without them everyone's.
    allAppointments_ = allTasks_ = everyStaffer;
    paint();
    appointmentGrid_.focus();
}

void CallbackCalendar::addTask()
{
    if (!confirm(calendar_text::addTask, calendar_text::attention))
        return;
    // The task takes the chosen day and the staffer filtered by. Tasks have no marks on the map,
    // so no paint() follows.
    tasks_.append(Taskstaf{.date = cddate_, .intial = upper(trimmed(thestaffer_))});
    taskGrid_.focus();
}

void CallbackCalendar::deleteTask()
{
    if (!confirm(calendar_text::deleteTask, calendar_text::attention))
        return;
    tasks_.remove();
    taskGrid_.focus();
}

void CallbackCalendar::printTasks()
{
    const DateRange range = drange(*this);
    // The switch decides whether everyone is listed, so blank initials with allTasks_ off print
    // only the tasks without initials.
    print(taskListing(db(), thestaffer_, allTasks_, range));
}

void CallbackCalendar::pickTaskDate()
{
    // The current task supplies the date that the picker starts from and receives the one chosen,
    // so without a row there is nothing to do.
    if (!tasks_.hasRow())
        return;
    const Date chosen = datepick(*this, tasks_->date);
    tasks_.edit([chosen](Taskstaf& task) { task.date = chosen; });
}

// The callback page

void CallbackCalendar::stafferChosenOnCallbacks()
{
    // Both the list and the initials box of this page are bound to thestaffer_, so nothing has to
    // be copied as on the diary page. The appointments switch stays as it was.
    allCallbacks_ = allTasks_ = false;
    paint();
}

void CallbackCalendar::everyStafferOnCallbacks()
{
    thestaffer_.clear();
    allCallbacks_ = allTasks_ = true;
    paint();
    callbackGrid_.focus();
}

void CallbackCalendar::callbackMoved()
{
    // Here the row's initials do go into thestaffer_, so the tasks follow the staffer of the
    // current callback unless allTasks_ is on. The callback list itself keeps its selection until
    // the next paint().
    if (list_.hasRow())
        thestaffer_ = upper(trimmed(list_->intial));
    refreshStep();
}

void CallbackCalendar::showNotes()
{
    if (!list_.hasRow())
        return;
    const auto text = std::make_shared<std::string>(list_->action);
    // The row is remembered by its key, because the list may stand on another row by the time the
    // handler runs. When goTo() cannot find the key, the edited text is dropped and no other
    // callback is changed.
    const RowId row = list_.key();
    auto* notes = new NotesWindow(station(), text);
    notes->openOver(this, [this, text, row] {
        if (list_.goTo(row))
            list_.edit([&](Callback& callback) { callback.action = *text; });
    });
}

void CallbackCalendar::openEmployee()
{
    // A client's number is no use for finding an employee, so the locator then starts without one.
    const std::string start = looksLikeClient(list_->number) ? std::string{} : trimmed(list_->number);
    const Pick chosen = locemp(station(), start);
    if (!chosen)
        return;
    open(screens::econlog, {chosen->number, employeeName(db(), chosen->number)});
}

void CallbackCalendar::openClient()
{
    // The starting client is the current callback's own, else the one last opened from here, else
    // the first by name. With an employee's callback and no client opened yet, the third applies.
    std::string start = looksLikeClient(list_->number) ? trimmed(list_->number) : lastClient_;
    if (start.empty()) {
        if (const auto first = db().from(arcustmr).orderBy({&Arcustmr::name}).first())
            start = first->number;
    }
    const Pick chosen = locclient(station(), start);
    // Where openEmployee() stops when nothing is picked, this goes on with the starting client.
    // The lookup below stops it when that number is empty or not on file.
    const std::string number = chosen ? chosen->number : start;
    const auto client = db().find(arcustmr, &Arcustmr::number, number);
    if (!client)
        return;
    // Remembered only after the lookup succeeded, so a later start never uses a number that was
    // not found.
    lastClient_ = client->number;
    open(screens::arcontac, {client->number, trimmed(client->name)});
    refreshStep();
}

} // namespace talvs::callbacks
