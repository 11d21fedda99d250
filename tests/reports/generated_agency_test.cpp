// Each report's rows against the same selection written out by hand over the whole tables of a made-up agency.

#include "data/code_tables.h"
#include "data/statuses.h"
#include "platform/core/text.h"
#include "reports_office.h"

namespace talvs::reports {
namespace {

/// Rows in the order of their keys, ties in the order in which they were found.
class Expected {
public:
    // Keys compare element by element from the left, so rows of one list must build their keys
    // with the same columns in the same order.
    void add(std::vector<Value> key, std::string row) { rows_.push_back({std::move(key), std::move(row)}); }
    std::vector<std::string> sorted()
    {
        // The sort has to be stable: rows with equal keys must stay in table order, or the
        // comparison with the report would depend on chance.
        std::ranges::stable_sort(rows_, {}, &Line::key);
        std::vector<std::string> texts;
        for (const Line& line : rows_)
            texts.push_back(line.row);
        return texts;
    }

private:
    struct Line {
        std::vector<Value> key;
        std::string row;
    };
    std::vector<Line> rows_;
};

// Returns a copy of the first match, or nullopt. Callers must name R, as in firstOf<Prassign>,
// because it cannot be deduced from a lambda passed as a std::function.
template <class R>
std::optional<R> firstOf(const std::vector<R>& rows, const std::function<bool(const R&)>& matches)
{
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? std::nullopt : std::optional<R>(*found);
}

// The constructor fills the tables with random rows, some deliberately failing a join or a filter,
// and then copies the tables into all. A test loops over those copies, applies the selection in
// plain conditions and collects the rows in Expected; the report reads the same data from the
// database, and both sides are compared as lists of text. Tests must not change the database, or
// the copies would no longer match it. Adding or removing a random draw changes everything drawn
// after it.
class GeneratedAgency : public ReportsOffice {
protected:
    // Tables are filled in order of dependence: departments need clients, orders need both,
    // assignments need orders and people, and shifts need assignments. The random generator is
    // declared further down but, as a member, is ready before this body runs.
    GeneratedAgency()
    {
        for (int n = 0; n < 12; ++n) {
            // Numbers run 30000, 30037, 30074 up to 30407. Since 5 and 12 share no factor, the
            // names are twelve different letters in another order (A, F, K, D and so on), so
            // sorting by name cannot be mistaken for sorting by number.
            const Arcustmr client =
                addClient(std::to_string(30000 + n * 37), "CLIENT " + std::string(1, 'A' + (n * 5) % 12),
                          [&](Arcustmr& row) { row.type = n % 3 == 0 ? "2" : "1"; });
            for (int d = 0; d < random.between(0, 2); ++d)
                department(client, d == 0 ? "PERSONNEL" : "SHIPPING", "CONTACT " + std::to_string(n));
        }
        // Read back from the database so that the picks below use the stored rows and their keys.
        const auto clients = db.from(arcustmr).all();
        const auto departments = db.from(arcldept).all();
        for (int n = 0; n < 40; ++n) {
            const Arcustmr& client = clients[random.between(0, std::ssize(clients) - 1)];
            addJobOrder(client, [&](Joborder& order) {
                // About one order in five points to no department, which the reports that require
                // one must drop. The department is picked from the whole table, so it need not
                // belong to the order's client.
                order.cliid = chance(80) ? departments[random.between(0, std::ssize(departments) - 1)].cliid : 0;
                order.skillcode = chance(90) ? skill : "ZZZZ";
                order.enddate = chance(80) ? day() : Date{};
                order.tookit = chance(50) ? "TESTER" : "";
                order.openings = chance(70);
            });
        }
        for (int n = 0; n < 30; ++n) {
            // Names run from PERSON 100 to PERSON 129 without repeats, because 7 and 30 share no
            // factor. They are exactly ten characters long, and the contact test relies on that.
            const Premploy person =
                addEmployee(std::to_string(200000000 + n * 101), "PERSON " + std::to_string(100 + (n * 7) % 30),
                            [&](Premploy& row) { row.pcycle = chance(20) ? "S" : ""; });
            // Some people lose their premplo2 row, which the contact report requires.
            if (chance(15))
                db.from(premplo2).where(&Premplo2::emp_number, person.emp_number).remove();
        }
        const auto orders = db.from(joborder).all();
        const auto people = db.from(premploy).all();
        for (int n = 0; n < 150; ++n) {
            const Joborder& order = orders[random.between(0, std::ssize(orders) - 1)];
            const Premploy& person = people[random.between(0, std::ssize(people) - 1)];
            const Prassign assignment = addAssignment(person, order, [&](Prassign& row) {
                // Picks among the entries 0, 2, 4, 6 and 8, so the status table must have at least
                // nine.
                row.emp_status = statuses[random.between(0, 4) * 2].code;
                row.startdate = day();
                row.enddate = chance(70) ? day() : Date{};
                row.qtype = chance(15) ? "" : order.qtype;
                // Drawn separately from the order's tookit, so a report that sorts by the wrong
                // one of the two shows up.
                row.tookit = chance(50) ? "TESTER" : "ZED";
                // No client generated here has this number, the highest being 30407, so the client
                // lookup can fail.
                if (chance(5))
                    row.number = "99999";
            });
            // Every assignment gets at least one shift, since the smallest limit is 1, and at most
            // four.
            for (int s = 0; s < random.between(1, 4); ++s) {
                shift(assignment, day(), static_cast<int>(random.between(6, 15)),
                      30 * static_cast<int>(random.between(0, 1)), static_cast<int>(random.between(60, 600)),
                      [&](AssgAppt& row) {
                          // Gives the shift to a randomly picked person, who usually differs from
                          // the one on the assignment. The calendar report must leave out such
                          // mismatches.
                          if (chance(10))
                              row.mrec_id = people[random.between(0, std::ssize(people) - 1)].emp_number;
                      });
            }
        }
        for (int n = 0; n < 120; ++n) {
            const Premploy& person = people[random.between(0, std::ssize(people) - 1)];
            // Times are drawn as 01:00:00 to 09:00:00, with a leading zero, so comparing them as
            // text gives time order. The temporary string lives until the call returns, which
            // keeps its c_str() valid.
            contact(person, day(), ("0" + std::to_string(random.between(1, 9)) + ":00:00").c_str(),
                    chance(30)   ? "Available for clerical work."
                    : chance(30) ? "AVAILABLE FOR INDUSTRIAL WORK."
                                 : "Called");
        }
        // Copied last, after the removals and all the inserts, so that the copies equal what the
        // reports will read.
        all.clients = db.from(arcustmr).all();
        all.departments = db.from(arcldept).all();
        all.orders = db.from(joborder).all();
        all.people = db.from(premploy).all();
        all.seconds = db.from(premplo2).all();
        all.assignments = db.from(prassign).all();
        all.shifts = db.from(assg_appt).all();
        all.contacts = db.from(prcontac).all();
        all.skills = db.from(prskill).all();
    }

    bool chance(int percent) { return random.between(1, 100) <= percent; }
    // Dates spread over 81 days, while the period covers 31 of them, so rows fall before, inside
    // and after it.
    Date day() { return today + static_cast<int>(random.between(-40, 40)); }

    // An empty result stands for a failed join. Where the report requires the other row, tests
    // skip on it; where it does not, they use value_or with a blank row and keep the line.
    std::optional<Arcustmr> client(const std::string& number) const
    {
        return firstOf<Arcustmr>(all.clients, [&](const Arcustmr& row) { return row.number == number; });
    }
    std::optional<Premploy> person(const std::string& number) const
    {
        return firstOf<Premploy>(all.people, [&](const Premploy& row) { return row.emp_number == number; });
    }
    std::optional<Joborder> order(const std::string& jobno) const
    {
        return firstOf<Joborder>(all.orders, [&](const Joborder& row) { return row.jobno == jobno; });
    }
    // This overload hides the base class's department, which the constructor calls to add rows;
    // the using declaration below brings it back.
    std::optional<Arcldept> department(std::int64_t cliid) const
    {
        return firstOf<Arcldept>(all.departments, [&](const Arcldept& row) { return row.cliid == cliid; });
    }
    using ReportsOffice::department;

    template <class Row>
    std::vector<std::string> printed(const Report& report, const std::function<std::string(const Row&)>& text) const
    {
        std::vector<std::string> rows;
        // The cast is unchecked, so Row must be the type of record the report really holds. The
        // texts are copied out, so a temporary report may be passed in.
        for (const Record* row : report.chosenRows())
            rows.push_back(text(static_cast<const Row&>(*row)));
        return rows;
    }

    Random random{20260311};
    struct {
        std::vector<Arcustmr> clients;
        std::vector<Arcldept> departments;
        std::vector<Joborder> orders;
        std::vector<Premploy> people;
        std::vector<Premplo2> seconds;
        std::vector<Prassign> assignments;
        std::vector<AssgAppt> shifts;
        std::vector<Prcontac> contacts;
        std::vector<Prskill> skills;
    } all;
    const DateRange period{today - 20, today + 10};
    const CodeSet someTypes{"", skill_type::clerical};
    const CodeSet someStatuses{status::confirmed, status::interested, status::pending};
};

TEST_F(GeneratedAgency, ConfirmationsAgreeWithTheSelectionByHand)
{
    for (const Side side : {Side::Client, Side::Staffer}) {
        Expected expected;
        for (const Prassign& a : all.assignments) {
            const auto c = client(a.number);
            const auto o = order(a.jobno);
            const auto p = person(a.emp_number);
            // Client, order and person must all be found, so an assignment with number 99999 drops
            // out here.
            if (!c || !o || !p || a.emp_status != status::confirmed || !p->pcycle.empty() ||
                !period.contains(a.startdate) || !someTypes.contains(a.qtype))
                continue;
            std::vector<Value> key{a.qtype, c->name, a.jobno, p->emp_name};
            // For staffers the same columns follow the assignment's tookit, which becomes the
            // first sort column.
            if (side == Side::Staffer)
                key.insert(key.begin(), a.tookit);
            expected.add(key, a.jobno + " " + a.emp_number + " " + o->reportat);
        }
        const auto rows = printed<Actjob>(currentConfirmations(db, {someTypes, period}, side), [](const Actjob& row) {
            return row.jobno + " " + row.emp_number + " " + row.reportat;
        });
        EXPECT_EQ(rows, expected.sorted());
        // Two empty lists would also be equal, so this makes sure that the comparison had
        // something to compare.
        EXPECT_GT(rows.size(), 3);
    }

    for (const Side side : {Side::Client, Side::Employee, Side::Staffer}) {
        Expected expected;
        for (const AssgAppt& s : all.shifts) {
            // A shift stores its assignment's record id as text, hence the conversion.
            const auto a = firstOf<Prassign>(
                all.assignments, [&](const Prassign& row) { return std::to_string(row.record_id) == s.prassg_id; });
            const auto p = person(s.mrec_id);
            if (!a || !p || a->emp_number != s.mrec_id || !p->pcycle.empty() || !period.contains(s.schedule) ||
                !someTypes.contains(a->qtype))
                continue;
            // Here the client is optional: a shift without one stays in the list and sorts under a
            // blank name, unlike the confirmations above.
            const std::string name = client(s.arrec_id).value_or(Arcustmr{}).name;
            std::vector<Value> key;
            if (side == Side::Employee)
                key = {p->emp_name, a->emp_number, name, a->jobno, s.start_time};
            else if (side == Side::Staffer)
                key = {a->tookit, a->qtype, name, a->jobno, p->emp_name, s.start_time};
            else
                key = {a->qtype, name, a->jobno, p->emp_name, s.start_time};
            // Seconds become hours with two decimals: a shift of 6000 seconds gives 1.67.
            const Decimal hours = (Decimal(s.end_time - s.start_time) / Decimal(3600)).rounded(2);
            expected.add(key, std::to_string(s.record_id) + " " + hours.text(2));
        }
        const auto rows =
            printed<CalendarShift>(calendarConfirmations(db, {someTypes, period}, side), [](const CalendarShift& row) {
                return std::to_string(row.record_id) + " " + row.esthrs.text(2);
            });
        EXPECT_EQ(rows, expected.sorted());
        EXPECT_GT(rows.size(), 3);
    }
}

TEST_F(GeneratedAgency, StatusReportsAgreeWithTheSelectionByHand)
{
    // "300" is a prefix of 30000, 30037 and 30074 but no client's whole number, so it separates
    // the report that matches the beginning from those that compare the whole. "30037" suits both
    // kinds.
    for (const std::string typed : {"", "300", "30037"}) {
        const DailyCriteria criteria{someTypes, someStatuses, period, typed};
        for (const Side side : {Side::Client, Side::Staffer}) {
            Expected expected;
            for (const Prassign& a : all.assignments) {
                const auto c = client(a.number);
                const auto o = order(a.jobno);
                const auto p = person(a.emp_number);
                // The department is reached through the order, so an order whose cliid is 0
                // removes its assignments from this report.
                const auto d = o ? department(o->cliid) : std::nullopt;
                if (!c || !o || !p || !d || !period.contains(a.startdate) || !someStatuses.contains(a.emp_status) ||
                    !a.number.starts_with(typed) || !someTypes.contains(a.qtype))
                    continue;
                std::vector<Value> key{a.startdate, a.jobno, p->emp_name};
                if (side == Side::Staffer)
                    key.insert(key.begin(), a.tookit);
                expected.add(key, a.jobno + " " + p->emp_name + " " + a.startdate.text() + " " + d->contact);
            }
            const auto rows = printed<Daily>(dailyConfirmations(db, criteria, side), [&](const Daily& row) {
                return row.jobno + " " + row.emp_name + " " + row.startdate.text() + " " +
                       department(order(row.jobno)->cliid)->contact;
            });
            EXPECT_EQ(rows, expected.sorted()) << typed;
            // A typed number may rightly leave few rows, so the minimum applies just to the
            // unfiltered run.
            if (typed.empty())
                EXPECT_GT(rows.size(), 3);
        }

        // Job Orders Ending compare the whole client number.
        for (const Side side : {Side::Client, Side::Staffer}) {
            Expected expected;
            // Starts from the orders, not the assignments, because an order without any assignment
            // must still be listed. Orders without an end date are left out.
            for (const Joborder& o : all.orders) {
                if (o.enddate.empty() || !period.contains(o.enddate) || (!typed.empty() && o.custno != typed))
                    continue;
                const std::string name = client(o.custno).value_or(Arcustmr{}).name;
                const auto keyOf = [&](const std::string& employee) {
                    std::vector<Value> key{o.enddate, name, employee};
                    if (side == Side::Staffer)
                        key.insert(key.begin(), o.tookit);
                    return key;
                };
                bool any = false;
                for (const Prassign& a : all.assignments) {
                    if (a.jobno != o.jobno)
                        continue;
                    // Set before the status and type are tested. An order whose assignments all
                    // fail those tests therefore prints nothing, while one with no assignments
                    // gets a line with a blank employee.
                    any = true;
                    const std::string employee = person(a.emp_number).value_or(Premploy{}).emp_name;
                    if (someStatuses.contains(a.emp_status) && someTypes.contains(a.qtype))
                        expected.add(keyOf(employee), o.jobno + " " + employee);
                }
                if (!any)
                    expected.add(keyOf(""), o.jobno + " ");
            }
            const auto rows = printed<Edaily>(jobOrdersEnding(db, criteria, side),
                                              [](const Edaily& row) { return row.jobno + " " + row.emp_name; });
            EXPECT_EQ(rows, expected.sorted()) << typed;
        }

        Expected expected;
        for (const Prassign& a : all.assignments) {
            const auto c = client(a.number);
            const auto o = order(a.jobno);
            const auto p = person(a.emp_number);
            const auto d = o ? department(o->cliid) : std::nullopt;
            // The order's skill code must exist in the skill table; a missing code drops the
            // assignment.
            const bool skilled =
                o && std::ranges::any_of(all.skills, [&](const Prskill& k) { return k.skill_code == o->skillcode; });
            if (!c || !o || !p || !d || !skilled || !someStatuses.contains(a.emp_status) ||
                !period.contains(a.enddate) || (!typed.empty() && a.number != typed) || !someTypes.contains(a.qtype))
                continue;
            expected.add({a.enddate, c->name, a.jobno, p->emp_name}, a.jobno + " " + p->emp_name + " " + d->contact);
        }
        const auto rows = printed<Endassign>(assignmentsEnded(db, criteria), [](const Endassign& row) {
            return row.jobno + " " + row.emp_name + " " + row.contact;
        });
        EXPECT_EQ(rows, expected.sorted()) << typed;
    }
}

TEST_F(GeneratedAgency, TheContactReportAgreesWithTheSelectionByHand)
{
    Expected expected;
    for (const Prcontac& c : all.contacts) {
        const auto p = person(c.emp_number);
        // Having a premplo2 row is a condition for being listed, though nothing from it is
        // printed.
        const bool second =
            std::ranges::any_of(all.seconds, [&](const Premplo2& row) { return row.emp_number == c.emp_number; });
        if (p && second && period.contains(c.con_date))
            expected.add({p->emp_name, c.con_date, c.con_time},
                         p->emp_name + " " + c.con_date.text() + " " + c.con_time);
    }
    // The report shows one line per employee, the latest contact in the period. From the next line
    // on, all means this sorted list and hides the member holding the tables, so those must be
    // read before it.
    std::vector<std::string> lasts;
    const std::vector<std::string> all = expected.sorted();
    for (std::size_t n = 0; n < all.size(); ++n) {
        // The first ten characters are the employee's name, and a row is kept when the next one
        // begins differently or there is none. As rows are sorted by name, date and time, that is
        // the latest. Names of another length would break this grouping.
        if (n + 1 == all.size() || all[n + 1].substr(0, 10) != all[n].substr(0, 10))
            lasts.push_back(all[n]);
    }
    const auto rows = printed<Qcontact>(contactReport(db, period), [](const Qcontact& row) {
        return row.emp_name + " " + row.con_date.text() + " " + row.con_time;
    });
    EXPECT_EQ(rows, lasts);
    EXPECT_GT(rows.size(), 3);
}

} // namespace
} // namespace talvs::reports
