#include "assignments/forms/calendar_dialogs.h"

#include "data/employees.h"
#include "platform/forms/row_source.h"
#include "platform/printing/report.h"
#include "platform/store/term_tools.h"
#include "shell/dates.h"
#include "shell/screen.h"

namespace talvs::assignments {
namespace {

/// Every employee whom the user may see, by name, on as many rows as that person has assignments on the order, or on
/// one without any. The name index answers the count, each page and a search by name or number, so that the list
/// shows at once however many people there are.
class CandidateRows : public PagedRows {
public:
    CandidateRows(const Database& db, const std::string& jobno, bool seesStaff)
        : db_(db),
          visible_(visibleEmployees(seesStaff)),
          onOrder_(db.from(prassign).where(&Prassign::jobno, jobno).groupedBy(&Prassign::emp_number))
    {
        // An employee with several assignments on the order moves every later row down by the others. Such people
        // are few, and where each stands among the employees is counted once.
        for (const auto& [number, assignments] : onOrder_) {
            if (assignments.size() < 2)
                continue;
            if (const std::optional<Employee> person = firstEmployee(col(&Premploy::emp_number) == number, byName))
                extras_.push_back({indexOf(*person), std::ssize(assignments) - 1});
        }
        std::ranges::sort(extras_);
    }

    const RecordType& type() const override { return recordType<Candidate>(); }

    std::int64_t count() const override
    {
        std::int64_t rows = db_.from(premploy).where(visible_).count();
        for (const auto& [index, more] : extras_)
            rows += more;
        return rows;
    }

    void read(std::int64_t from, std::int64_t limit, const Visitor& visit) const override
    {
        if (limit <= 0)
            return;
        const auto [first, skipped] = employeeAt(from);
        const std::int64_t last = employeeAt(from + limit - 1).first;
        // A page that follows one already read starts after that one's last employee, which the index finds at once.
        Selection selection{.table = &premploy, .filter = visible_, .order = byName, .limit = last - first + 1};
        if (const auto edge = lastBefore_.find(first); edge != lastBefore_.end())
            selection.filter = visible_ && follows(byName, recordType<Premploy>(), edge->second.row.record());
        else
            selection.offset = first;

        std::int64_t toSkip = skipped, left = limit;
        const auto give = [&](const Candidate& row) {
            if (toSkip > 0)
                --toSkip;
            else if (left-- > 0)
                visit(row);
        };
        std::optional<Employee> employee;
        std::int64_t employees = 0;
        AnyQuery(db_, selection).eachSelected(outputs(), [&](const AnyRecord& row) {
            employee = employeeOf(row);
            ++employees;
            const Candidate person{.emp_name = employee->name(), .emp_number = employee->number()};
            const auto own = onOrder_.find(person.emp_number);
            if (own == onOrder_.end())
                return give(person);
            for (const Prassign& assignment : own->second)
                give(copyByName(assignment, person));
        });
        // The next page begins with the employee after this page's last, unless that one's rows go on over it.
        if (employees == last - first + 1 && employeeAt(from + limit) == std::pair(last + 1, std::int64_t{0}))
            lastBefore_.insert_or_assign(last + 1, *employee);
    }

    std::optional<std::int64_t> locate(const Term& condition, const Order& by) const override
    {
        // The employees' own columns are the store's to search.
        const std::optional<Term> sought = withColumns(condition, onEmployee);
        Order order;
        for (const SortKey& key : by) {
            const std::optional<Term> term = withColumns(key.term, onEmployee);
            if (!term)
                return std::nullopt;
            order.emplace_back(*term, key.descending);
        }
        if (sought) {
            const std::optional<Employee> found = firstEmployee(*sought, order.empty() ? byName : order);
            return found ? positionOf(indexOf(*found)) : -1;
        }
        return by.empty() ? amongAssignments(condition) : std::nullopt;
    }

    std::optional<bool> holdsAny(const Term& condition) const override
    {
        // Every employee has a row at least.
        const std::optional<Term> sought = withColumns(condition, onEmployee);
        return sought ? std::optional(db_.from(premploy).where(visible_ && *sought).exists()) : std::nullopt;
    }

private:
    /// The few columns of an employee that the name index holds.
    struct Employee {
        AnyRecord row{recordType<Premploy>()};
        std::string name() const { return static_cast<const Premploy&>(row.record()).emp_name; }
        std::string number() const { return static_cast<const Premploy&>(row.record()).emp_number; }
    };
    struct Extra {
        std::int64_t index; // of the employee among the employees by name
        std::int64_t more;  // rows besides the first
        auto operator<=>(const Extra&) const = default;
    };

    inline static const Order byName{&Premploy::emp_name};

    static const std::vector<Output>& outputs()
    {
        static const std::vector<Output> outputs{
            {"emp_name", col(&Premploy::emp_name)}, {"emp_number", col(&Premploy::emp_number)}, {"id", rowId()}};
        return outputs;
    }

    static Employee employeeOf(const AnyRecord& row)
    {
        const std::vector<ColumnInfo>& columns = row.type().columns(); // the outputs, in turn
        Employee employee;
        auto& person = static_cast<Premploy&>(employee.row.record());
        person.emp_name = columns[0].get(row.record()).text();
        person.emp_number = columns[1].get(row.record()).text();
        person.rowId = columns[2].get(row.record()).as<RowId>();
        return employee;
    }

    static std::optional<Term> onEmployee(const ColumnRef& column)
    {
        const std::string& name = recordType<Candidate>()[column].name;
        if (name == "emp_name")
            return col(&Premploy::emp_name);
        if (name == "emp_number")
            return col(&Premploy::emp_number);
        return std::nullopt;
    }

    std::optional<Employee> firstEmployee(const Term& condition, const Order& order) const
    {
        std::optional<Employee> found;
        AnyQuery(db_, {.table = &premploy, .filter = visible_ && condition, .order = order, .limit = 1})
            .eachSelected(outputs(), [&](const AnyRecord& row) { found = employeeOf(row); });
        return found;
    }

    /// Among the employees by name.
    std::int64_t indexOf(const Employee& employee) const
    {
        return db_.from(premploy)
            .where(visible_ && precedes(byName, recordType<Premploy>(), employee.row.record()))
            .count();
    }

    /// Where the first row of the employee at that index stands.
    std::int64_t positionOf(std::int64_t index) const
    {
        std::int64_t position = index;
        for (const auto& [at, more] : extras_)
            position += at < index ? more : 0;
        return position;
    }

    /// A condition on the assignments' columns alone. A row without an assignment is blank there and meets it or not
    /// whoever the employee is; when it does not, only the order's few assignments, which are in memory, can.
    std::optional<std::int64_t> amongAssignments(const Term& condition) const
    {
        const auto notOnEmployee = [](const ColumnRef& column) -> std::optional<Term> {
            return onEmployee(column) ? std::nullopt : std::optional(col(column));
        };
        if (!withColumns(condition, notOnEmployee) || meets(condition, type(), Candidate{}))
            return std::nullopt;
        struct Found {
            Employee employee;
            std::int64_t row; // among the employee's rows
        };
        const auto comesBefore = [](const Employee& a, const Employee& b) {
            return std::pair(a.name(), a.row.record().rowId) < std::pair(b.name(), b.row.record().rowId);
        };
        std::optional<Found> first;
        for (const auto& [number, assignments] : onOrder_) {
            const auto meeting = std::ranges::find_if(assignments, [&](const Prassign& assignment) {
                return meets(condition, type(), copyByName(assignment, Candidate{}));
            });
            if (meeting == assignments.end())
                continue;
            std::optional<Employee> person = firstEmployee(col(&Premploy::emp_number) == number, byName);
            if (person && (!first || comesBefore(*person, first->employee)))
                first = Found{std::move(*person), meeting - assignments.begin()};
        }
        return first ? positionOf(indexOf(first->employee)) + first->row : -1;
    }

    /// The employee on the row at that position, and how many of that person's rows come before it.
    std::pair<std::int64_t, std::int64_t> employeeAt(std::int64_t position) const
    {
        std::int64_t before = 0; // rows of the extras passed
        for (const auto& [index, more] : extras_) {
            const std::int64_t first = index + before;
            if (position < first)
                break;
            if (position <= first + more)
                return {index, position - first};
            before += more;
        }
        return {position - before, 0};
    }

    Database db_;
    Term visible_;
    std::map<std::string, std::vector<Prassign>, std::less<>> onOrder_;
    std::vector<Extra> extras_;
    mutable std::map<std::int64_t, Employee> lastBefore_; // the employee before each index that a page began at
};

/// `schd_emp` and `rschd_emp`. Without a number wanted, a double click chooses one row.
class ScheduleDialog : public Screen {
public:
    ScheduleDialog(Workstation& station, const std::string& jobno, std::optional<int> wanted)
        : Screen(station, "Choose assignment"), wanted_(wanted)
    {
        rows_.assignPaged(std::make_unique<CandidateRows>(db(), jobno, can(Right::ViewStaff)));
        Items commands{Button{"&FIND", [this] { find_assg2(); }}, Label{[this] { return hint(); }}.tone(Tone::Muted),
                       Stretch{}};
        if (wanted)
            commands.emplace_back(Button{"&DONE", [this] { done(); }}.primary());
        commands.emplace_back(CancelButton{});
        setContents(Column{Grid{rows_, columns()}.as(grid_), Row(commands)});
        setOpeningSize(820, 520);
    }

    const Candidate& current() const { return *rows_; }

    /// The employees ticked, each once, in the order that the list shows them, sorted by a heading or not.
    std::vector<std::string> chosen() const
    {
        // The list is read a page at a time and may hold a great many rows: only their keys are walked, up to the
        // last ticked one, and no row is read or copied for it.
        std::vector<std::string> numbers;
        std::size_t met = 0;
        for (int position = 0; met < tickedKeys_.size() && position < rows_.count(); ++position) {
            const auto ticked = tickedKeys_.find(rows_.keyAt(position));
            if (ticked == tickedKeys_.end())
                continue;
            ++met;
            if (std::ranges::find(numbers, ticked->second) == numbers.end())
                numbers.push_back(ticked->second);
        }
        return numbers;
    }

private:
    using TickedRow = std::tuple<std::string, std::string, std::int64_t>; // name, number and assignment

    /// An employee counts once, on however many rows.
    std::vector<std::string> ticked() const
    {
        std::vector<std::string> numbers;
        for (const auto& [name, number, assignment] : tickedRows_) {
            if (numbers.empty() || numbers.back() != number)
                numbers.push_back(number);
        }
        return numbers;
    }

    std::string hint() const
    {
        if (!wanted_)
            return "Double-click an employee's name";
        return std::to_string(ticked().size()) + " of " + std::to_string(*wanted_) + " ticked";
    }

    void noteTick()
    {
        const TickedRow row{rows_->emp_name, rows_->emp_number, rows_->record_id};
        if (rows_->mycheck) {
            tickedRows_.insert(row);
            tickedKeys_[rows_.key()] = rows_->emp_number;
        } else {
            tickedRows_.erase(row);
            tickedKeys_.erase(rows_.key());
        }
    }

    GridColumns columns()
    {
        const auto card = [](const Candidate& row) {
            return row.record_id == 0 ? "no card" : std::to_string(row.record_id);
        };
        const auto choose = [this] {
            if (!wanted_)
                accept();
        };
        GridColumns all{column("Employee", &Candidate::emp_name).onDoubleClick(choose),
                        column("Status", &Candidate::emp_status),
                        column("Assign#", card).characters(8).tone([](const Candidate& row) {
                            return row.record_id == 0 ? Tone::Muted : Tone::Normal;
                        }),
                        column("Joborder #", &Candidate::jobno),
                        column("Pay", &Candidate::pay).blankZero(),
                        column("Bill", &Candidate::bill).blankZero(),
                        column("Startdate", &Candidate::startdate),
                        column("Skill", &Candidate::skillcode)};
        if (wanted_)
            all.insert(all.begin(), column("Multi", &Candidate::mycheck).editable().onChange([this] { noteTick(); }));
        return all;
    }

    void find_assg2()
    {
        Picker{
            "Select Employee", rows_, {column("Name", &Candidate::emp_name), column("Number", &Candidate::emp_number)}}
            .pick();
        grid_.focus();
    }

    void done()
    {
        const auto chosen = std::ssize(ticked());
        if (chosen > *wanted_)
            throw Refusal("You have selected too many employees", "Error");
        if (chosen < *wanted_)
            throw Refusal("You have not selected enough employees", "Error");
        accept();
    }

    std::optional<int> wanted_;
    Cursor<Candidate> rows_{*this};
    std::set<TickedRow> tickedRows_;
    std::map<RowId, std::string> tickedKeys_; // the ticked rows' keys in the list, with their employees
    Handle grid_;
};

struct TickedShift : NamedShift {
    DERIVED_RECORD(TickedShift, NamedShift);
    COLUMN(multi_sele, Flag);
};

std::vector<TickedShift> removableShifts(const Database& db, const CalendarScope& scope, Date day, bool unfilled)
{
    std::vector<TickedShift> shifts;
    for (NamedShift& shift : dayList(db, scope, day)) {
        if (unfilled ? isFilled(shift) : shift.emp_name.empty())
            continue;
        if (unfilled)
            shift.emp_name = "Unfilled Appointment";
        shifts.push_back({shift});
    }
    return shifts;
}

GridColumn timeColumn(const char* heading, DateTime AssgAppt::*moment)
{
    return column(heading, [moment](const AssgAppt& shift) { return (shift.*moment).text("hh:mm:ss AP"); })
        .characters(11);
}

} // namespace

int num_emp()
{
    int count = 0;
    Form form("# of employees");
    const Field box = field(count).limit(3).atLeast(0).named("Employees").onReturn([&] { form.accept(); });
    // No OK: Enter closes it, and closing it, however, gives the number in the box.
    form.setContents(Row{Label{"Enter the number of\nemployees to schedule\nfor each day"}, Stretch{}, box});
    form.setOpeningSize(260, 0);
    form.exec();
    return count;
}

std::optional<Recurrence> recurr_assign(Workstation& station, Date first)
{
    Recurrence pattern{.until = first};
    Items days;
    const Date sunday = first - static_cast<int>(first.weekday());
    for (const Date day : everyDay({sunday, sunday + 6})) {
        const Weekday weekday = day.weekday();
        const auto set = [&pattern, weekday](const Value& ticked) {
            if (ticked.flag())
                pattern.weekdays.insert(weekday);
            else
                pattern.weekdays.erase(weekday);
        };
        days.emplace_back(tick(
            day.weekdayName(), [&pattern, weekday] { return pattern.weekdays.contains(weekday); }, set));
    }
    Form form("Reoccurring Appointment");
    form.setContents(Column{Fields{{"Every Day Until", dateField(station, field(pattern.until))}},
                            Group{"From " + first.text() + ", on each", Column(days)},
                            Row{Stretch{}, OkButton{"DONE"}}});
    form.setOpeningSize(300, 0);
    return form.exec() ? std::optional(pattern) : std::nullopt;
}

std::optional<Candidate> schd_emp(Workstation& station, const std::string& jobno)
{
    ScheduleDialog dialog(station, jobno, std::nullopt);
    return dialog.exec() ? std::optional(dialog.current()) : std::nullopt;
}

std::vector<std::string> rschd_emp(Workstation& station, const std::string& jobno, int wanted)
{
    ScheduleDialog dialog(station, jobno, wanted);
    return dialog.exec() ? dialog.chosen() : std::vector<std::string>();
}

void showConflicts(Workstation& station, const Conflicts& conflicts)
{
    if (conflicts.empty())
        return;
    Screen form(station, "Appointment Conflicts");
    Cursor<Conflict> rows{form};
    rows.assign(conflicts);
    form.setContents(Column{
        Label{"These appointments are in the way, so the employee was not scheduled at those times."},
        Grid{rows,
             {column("Client", &Conflict::name).characters(28), column("Employee", &Conflict::emp_name),
              column("Start", &Conflict::starttime), column("End", &Conflict::endtime)}}
            .rows(8)
            .unsorted(),
        Row{Button{"&Print",
                   [&] {
                       form.print(Report{"conflict_repo", conflicts});
                   }},
            Stretch{}, CloseButton{}},
    });
    form.exec();
}

std::optional<Removal> emp_delete(Workstation& station, const CalendarScope& scope, Date day, bool unfilled)
{
    std::optional<Removal> chosen;
    Screen form(station, "Select Employees");
    Cursor<TickedShift> shifts{form};
    shifts.assign(removableShifts(form.db(), scope, day, unfilled));

    const auto option = [&](const char* caption, Reach reach) {
        return Button{
            caption, [&, reach] {
                Removal removal{.reach = reach};
                std::ranges::copy_if(shifts.rows(), std::back_inserter(removal.shifts), &TickedShift::multi_sele);
                chosen = unfilled && reach == Reach::Once ? removal : assign_delete(station, removal, day, unfilled);
                form.accept();
            }};
    };
    form.setContents(Column{
        Grid{shifts,
             {column("Multi", &TickedShift::multi_sele).editable(), column("Employee", &TickedShift::emp_name),
              timeColumn("Start Time", &AssgAppt::start_time), timeColumn("End Time", &AssgAppt::end_time)}}
            .rows(8),
        Group{"Delete Options",
              Row{option("Only this appt.", Reach::Once), option("All future appts. at this time", Reach::SameTimes),
                  option("All future appts.", Reach::All)}},
    });
    // An option ends it; closed otherwise, it chooses none.
    form.exec();
    return chosen;
}

std::optional<Removal> assign_delete(Workstation& station, Removal removal, Date day, bool unfilled)
{
    Form form("Delete");
    removal.until = Date(day.year(), 12, 31);
    const auto answer = [&](const char* caption, Fate fate) {
        return Button{caption, [&, fate] {
                          removal.fate = fate;
                          form.accept();
                      }};
    };
    Items lines{Label{unfilled
                          ? "Would you like to delete the appointments?"
                          : "Would you like to delete the employee from\nthe appointment or the entire appointment?"}};
    if (removal.reach != Reach::Once)
        lines.emplace_back(Fields{{"Until", dateField(station, field(removal.until))}});
    lines.emplace_back(Row{Stretch{}, answer("Employee", Fate::Vacated).visibleIf([unfilled] { return !unfilled; }),
                           answer("Appointment", Fate::Deleted), CancelButton{}});
    form.setContents(Column(lines));
    return form.exec() ? std::optional(removal) : std::nullopt;
}

} // namespace talvs::assignments
