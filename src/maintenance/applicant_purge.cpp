#include "maintenance/applicant_purge.h"

#include "data/assignments.h"
#include "data/checks.h"
#include "data/contacts.h"
#include "data/employee_tables.h"
#include "data/employees.h"
#include "maintenance/employee_number.h"
#include "platform/core/text.h"
#include "platform/desktop/dbf.h"
#include "platform/store/query.h"

#include <map>
#include <set>

namespace talvs::maintenance {
namespace {

/// The tables whose rows of a purged person go, in the order in which they are deleted. `premploy` goes first.
const std::vector<EmployeeKeyed>& purgedTables()
{
    static const std::vector<EmployeeKeyed> tables = [] {
        std::vector<EmployeeKeyed> chosen;
        for (const char* name :
             {"premploy", "premplo2", "prdeduct", "prassign", "prcontac", "benefit", "empltrns", "postempt", "equery",
              "pradmin", "pallskill", "pradskl", "prcity", "prsoftsk", "resumes"})
            for (const EmployeeKeyed& keyed : purgeTables())
                if (keyed.table->name() == name)
                    chosen.push_back(keyed);
        return chosen;
    }();
    return tables;
}

std::set<std::string> numbersIn(const Database& db, const TableInfo& table)
{
    std::set<std::string> numbers;
    for (const Value& value : AnyQuery(db, {.table = &table}).distinct(col(ColumnRef("snp_number"))))
        numbers.insert(value.as<std::string>());
    return numbers;
}

/// Whole days from the date to today; nothing for an empty date.
std::optional<int> daysSince(Date date, Date today)
{
    if (date.empty())
        return std::nullopt;
    return today - date;
}

bool recent(Date date, Date today, int days)
{
    const auto age = daysSince(date, today);
    return age && *age < days;
}

struct StatusRule {
    const char* code;
    bool screens::PurgeCriteria::*ticked;
    int screens::PurgeCriteria::*days;
};

} // namespace

bool rebuildPaidFlags(const Database& db)
{
    std::set<std::string> paid = numbersIn(db, prsnpsht);
    const std::set<RowId> held = db.rowsLockedElsewhere(premploy);
    bool leftAny = false;
    db.transaction([&] {
        std::vector<Premploy> changed;
        db.from(premploy).only({&Premploy::emp_number, &Premploy::cqual}).each([&](const Premploy& employee) {
            const bool flag = paid.contains(employee.emp_number);
            if (employee.cqual != flag && held.contains(employee.rowId))
                leftAny = true;
            else if (employee.cqual != flag) {
                changed.push_back(employee);
                changed.back().cqual = flag;
            }
        });
        for (Premploy& employee : changed)
            db.overwrite(premploy, employee, {&Premploy::cqual});
    });
    return !leftAny;
}

std::vector<PurgedPerson> purgeCandidates(const Database& db, const screens::PurgeCriteria& criteria, Date today,
                                          const PaidRule& paid, AssignmentStatus assignments)
{
    using C = screens::PurgeCriteria;
    std::vector<PurgedPerson> candidates;
    db.reading([&] {
        std::map<std::string, Date> entered; // the date of each person's first second record
        db.from(premplo2).only({&Premplo2::emp_number, &Premplo2::empdate}).each([&](const Premplo2& row) {
            entered.emplace(row.emp_number, row.empdate);
        });
        std::set<std::string> checked;
        if (!paid) {
            checked = numbersIn(db, prsnapc);
            checked.merge(numbersIn(db, prsnpsht));
        }
        std::set<std::string> contacted;
        db.from(prcontac).only({&Prcontac::emp_number, &Prcontac::con_date}).each([&](const Prcontac& row) {
            if (recent(row.con_date, today, criteria.lastcon))
                contacted.insert(row.emp_number);
        });

        const StatusRule byStart[] = {{"ACC", &C::accsta, &C::accday}, {"INT", &C::intsta, &C::intday},
                                      {"LPM", &C::lpmsta, &C::lpmday}, {"PEN", &C::pensta, &C::penday},
                                      {"AVL", &C::avlsta, &C::avlday}, {"REJ", &C::rejsta, &C::rejday},
                                      {"NER", &C::nersta, &C::nerday}, {"INA", &C::inasta, &C::inaday}};
        const StatusRule byEnd[] = {{"T/H", &C::thsta, &C::thday}, {"FIN", &C::finsta, &C::finday}};
        std::set<std::string> assigned;
        db.from(prassign)
            .only({&Prassign::emp_number, &Prassign::emp_status, &Prassign::startdate, &Prassign::enddate})
            .each([&](const Prassign& row) {
                const std::string status = assignments == AssignmentStatus::InCapitals ? upper(trimmed(row.emp_status))
                                                                                       : trimmedRight(row.emp_status);
                bool keeps = criteria.consta && status == "CON";
                for (const StatusRule& rule : byStart)
                    keeps = keeps || (criteria.*rule.ticked && status == rule.code &&
                                      recent(row.startdate, today, criteria.*rule.days));
                for (const StatusRule& rule : byEnd)
                    keeps = keeps || (criteria.*rule.ticked && status == rule.code &&
                                      recent(row.enddate, today, criteria.*rule.days));
                if (keeps)
                    assigned.insert(row.emp_number);
            });

        const std::pair<const char*, bool C::*> own[] = {{"CON", &C::conemp}, {"ACC", &C::accemp}, {"INT", &C::intemp},
                                                         {"LPM", &C::lpmemp}, {"PEN", &C::penemp}, {"AVL", &C::avlemp},
                                                         {"T/H", &C::themp},  {"FIN", &C::finemp}, {"REJ", &C::rejemp},
                                                         {"NER", &C::neremp}, {"INA", &C::inaemp}};
        const Date oldestKept = today - criteria.purgedays;
        db.from(premploy)
            .where(trimmed(col(&Premploy::pcycle)) != Term(std::string(staffCycle)))
            .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_socsec, &Premploy::emp_status})
            .orderBy({&Premploy::emp_number})
            .each([&](const Premploy& person) {
                const std::string status = upper(person.emp_status);
                for (const auto& [code, ticked] : own)
                    if (criteria.*ticked && status == code)
                        return;
                const auto entry = entered.find(person.emp_number);
                if (entry != entered.end() && !entry->second.empty() && !(entry->second < oldestKept))
                    return;
                if (paid ? paid(person.emp_number) : checked.contains(person.emp_number))
                    return;
                if (contacted.contains(person.emp_number) || assigned.contains(person.emp_number))
                    return;
                candidates.push_back(
                    {.emp_number = person.emp_number, .emp_name = person.emp_name, .emp_socsec = person.emp_socsec});
            });
    });
    return candidates;
}

void purgePeople(const Database& db, const std::vector<PurgedPerson>& people)
{
    constexpr std::size_t chunk = 500;
    db.transaction([&] {
        for (std::size_t first = 0; first < people.size(); first += chunk) {
            std::vector<Value> numbers;
            for (std::size_t at = first; at < std::min(people.size(), first + chunk); ++at)
                numbers.emplace_back(people[at].emp_number);
            for (const EmployeeKeyed& keyed : purgedTables())
                AnyQuery(db, {.table = keyed.table, .filter = col(ColumnRef(keyed.column)).in(numbers)}).remove();
        }
    });
}

void writeLastDeleted(const std::filesystem::path& directory, const std::vector<PurgedPerson>& people)
{
    std::vector<std::vector<Value>> rows;
    for (const PurgedPerson& person : people)
        rows.push_back({Value(person.emp_number), Value(person.emp_name), Value(person.emp_socsec)});
    writeDbf(
        directory / "lastdele.dbf",
        {{.name = "emp_number", .width = 9}, {.name = "emp_name", .width = 26}, {.name = "emp_socsec", .width = 11}},
        rows);
}

InUse purgeRefusal()
{
    return InUse("Sorry data cannot be purged at this time", "One Or More Files Are In Use!!!");
}

std::vector<Lock> lockForPurge(const Database& db)
{
    return lockTables(db, purgeTables(), purgeRefusal());
}

} // namespace talvs::maintenance
