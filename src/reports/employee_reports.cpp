/*
 * Builds the employee reports, mostly in one pattern: join the employee records to a second table,
 * filter and sort in the query, copy the columns into a row type, and hand the rows to a named
 * layout with its parameters. Two helpers map the row type's columns to their source tables. The
 * birthday list filters in memory instead, the plain roster and labels filter in the report, and
 * the W2 count returns a number without a layout.
 */
#include "reports/employee_reports.h"

#include "data/checks.h"
#include "data/contacts.h"
#include "data/employees.h"
#include "data/skills.h"
#include "platform/core/text.h"
#include "reports/frame.h"

#include <map>
#include <set>
#include <tuple>

namespace talvs::reports {
namespace {

/// The outputs that fill every column of Row from `table`, save those that `others` names: {column, "table.column"}.
template <std::derived_from<Record> Row>
std::vector<Output> columnsFrom(const std::string& table, const std::map<std::string, std::string>& others = {})
{
    // The outputs follow the columns declared in Row, so a column added there is fetched from a
    // column of the same name in the table unless others redirects it.
    std::vector<Output> outputs;
    for (const ColumnInfo& column : recordType<Row>().columns()) {
        const auto other = others.find(column.name);
        outputs.push_back({column.name, col(other == others.end() ? table + "." + column.name : other->second)});
    }
    return outputs;
}

// Outputs for EmployeeList: a fixed set of premploy columns that each of its reports fills, then
// the extra ones. An extra column comes from premploy too unless from gives its full source; an
// entry in from that is not also in extra has no effect.
std::vector<Output> unemployOutputs(std::initializer_list<std::string> extra,
                                    const std::map<std::string, std::string>& from = {})
{
    std::vector<Output> outputs;
    for (const char* name :
         {"emp_number", "emp_name", "emp_addr", "emp_city", "emp_state", "emp_zip", "emp_phone", "emp_aphone",
          "emp_socsec", "emp_birth", "emp_b_st", "emp_status", "alexpir", "alien_reg", "citizen"})
        outputs.push_back({name, col(std::string("premploy.") + name)});
    for (const std::string& name : extra) {
        const auto other = from.find(name);
        outputs.push_back({name, col(other == from.end() ? "premploy." + name : other->second)});
    }
    return outputs;
}

} // namespace

Report roster(const Database& db, const CodeSet& statuses, bool byNumber)
{
    const auto order = byNumber ? Order{&Premploy::emp_number} : Order{&Premploy::emp_name};
    // The query reads every employee and the status test sits on the report, so an empty set of
    // statuses leaves the layout without rows.
    return Report{"emplnam", db.from(premploy).orderBy(order).all()}
        .where(ofStatuses(col(&Premploy::emp_status), statuses))
        .set("by_number", byNumber);
}

Report employeeLabels(const Database& db, const CodeSet& statuses)
{
    // As in the roster, the status test belongs to the report, not to the query.
    return Report{"emp", db.from(premploy).orderBy({&Premploy::emp_name}).all()}.where(
        ofStatuses(col(&Premploy::emp_status), statuses));
}

Report skillRoster(const Database& db, const CodeSet& statuses)
{
    // The true makes the join an outer one, keeping employees without a screen. The status test
    // reads premploy, not equery, so it does not drop them again. An employee with three screens
    // gives three rows.
    auto rows = selectRows<Empskill>(
        db.from(premploy)
            .join(equery, col("equery.emp_number") == col(&Premploy::emp_number), true)
            .where(ofStatuses(col(&Premploy::emp_status), statuses))
            .orderBy({col("equery.title"), &Premploy::emp_name}),
        columnsFrom<Empskill>(
            "premploy", {{"emp_number", "equery.emp_number"}, {"wskill", "equery.wskill"}, {"title", "equery.title"}}));
    return Report{"empskill", std::move(rows)};
}

Report w11Roster(const Database& db)
{
    // The hiring-credit row leads and the employee is joined to it as optional, so an eligible row
    // without an employee record still appears, with a blank name and number.
    auto rows = selectRows<W11>(db.from(hire_emp_info)
                                    .join(premploy, col(&Premploy::emp_number) == col("hire_emp_info.emp_number"), true)
                                    .where(col("hire_emp_info.eligible") == true)
                                    .orderBy({&Premploy::emp_name}),
                                {{"emp_name", col(&Premploy::emp_name)},
                                 {"emp_number", col(&Premploy::emp_number)},
                                 {"eligible", col("hire_emp_info.eligible")},
                                 {"eligible_date", col("hire_emp_info.eli_date")},
                                 {"end_date", col("hire_emp_info.end_date")}});
    return Report{"w11", std::move(rows)};
}

Report birthdays(const Database& db, Date month, bool labels)
{
    std::vector<DateOfBirth> rows;
    // The month is compared here, row by row, because the year must not count: with a date in
    // March 2024, a birth date of 15 March 1980 passes. A blank birth date is ruled out before its
    // month is asked for. Both layouts get the same rows.
    for (const DateOfBirth& row : selectRows<DateOfBirth>(db.from(premploy), columnsFrom<DateOfBirth>("premploy"))) {
        if (!row.emp_birth.empty() && row.emp_birth.month() == month.month())
            rows.push_back(row);
    }
    return Report{labels ? "emp" : "dobreport", std::move(rows)}.set("month", month);
}

Report employeeCallbacks(const Database& db, DateRange dates, const std::optional<std::string>& staff)
{
    // The condition starts with the period alone and is narrowed only when initials are given. No
    // value means everyone, whereas a blank value selects the contacts without initials.
    Term chosen = col(&Prcontac::callback).within(dates);
    // Both sides are trimmed and raised to upper case, so "ab " matches AB.
    if (staff)
        chosen = chosen && upper(trimmed(col(&Prcontac::intials))) == upper(trimmed(*staff));
    auto rows = selectRows<EmployeeCallback>(
        db.from(prcontac)
            .join(premploy, col(&Premploy::emp_number) == col(&Prcontac::emp_number))
            .where(chosen)
            .orderBy({&Premploy::emp_name, &Prcontac::callback}),
        columnsFrom<EmployeeCallback>("prcontac", {{"emp_number", "premploy.emp_number"},
                                                   {"emp_name", "premploy.emp_name"},
                                                   {"emp_phone", "premploy.emp_phone"},
                                                   {"emp_aphone", "premploy.emp_aphone"}}));
    // The heading shows the initials as they were passed in, not in upper case.
    return Report{"calbacke", std::move(rows)}
        .set("myname", staff ? *staff : std::string("All Staff Members"))
        .set("sdate", dates.first)
        .set("fdate", dates.last);
}

Report alienExpirations(const Database& db, DateRange dates)
{
    // No extra columns are asked for, since the expiry date, registration and citizenship are
    // already in the common set. The columns of the other two reports stay blank.
    auto rows = selectRows<EmployeeList>(db.from(premploy)
                                             .where(col(&Premploy::alexpir).within(dates))
                                             .orderBy({&Premploy::emp_status, &Premploy::alexpir, &Premploy::emp_name}),
                                         unemployOutputs({}));
    return Report{"ALIENEXP", std::move(rows)}.set("sdate", dates.first).set("fdate", dates.last);
}

Report optionalSkills(const Database& db, DateRange dates, const CodeSet& statuses)
{
    auto rows =
        selectRows<OptionalSkill>(db.from(pradskl)
                                      .join(premploy, col(&Premploy::emp_number) == col(&Pradskl::emp_number))
                                      .where(!col(&Pradskl::date).empty() && col(&Pradskl::date).within(dates) &&
                                             ofStatuses(col(&Premploy::emp_status), statuses)),
                                  {{"emp_status", col(&Premploy::emp_status)},
                                   {"emp_number", col(&Pradskl::emp_number)},
                                   {"emp_name", col(&Premploy::emp_name)},
                                   {"sname", col(&Pradskl::sname)},
                                   {"date", col(&Pradskl::date)}});
    return Report{"getoptskilcode", std::move(rows)}
        .where(ofStatuses(col(&OptionalSkill::emp_status), statuses))
        .set("sdate", dates.first)
        .set("fdate", dates.last);
}

Report placementVerification(const Database& db, const CodeSet& statuses)
{
    // One missing verification is enough: an employee with inine and wfour set but refcheck clear
    // is listed, and one with all three set is not. The outer join keeps employees who have no
    // extra-facts row; their log4 is blank.
    auto rows = selectRows<EmployeeList>(
        db.from(premploy)
            .join(add_emp_info, col("add_emp_info.emp_number") == col(&Premploy::emp_number), true)
            .where((col(&Premploy::inine) == false || col(&Premploy::wfour) == false ||
                    col(&Premploy::refcheck) == false) &&
                   ofStatuses(col(&Premploy::emp_status), statuses))
            .orderBy({&Premploy::emp_status, &Premploy::emp_name}),
        unemployOutputs({"log4", "inine", "wfour", "refcheck"}, {{"log4", "add_emp_info.log4"}}));
    return Report{"placever", std::move(rows)};
}

Report applicantTracking(const Database& db, DateRange dates)
{
    // The entry date lives in premplo2, so the inner join leaves out employees without a second
    // record.
    auto rows =
        selectRows<EmployeeList>(db.from(premploy)
                                     .join(premplo2, col(&Premplo2::emp_number) == col(&Premploy::emp_number))
                                     .where(col(&Premplo2::empdate).within(dates))
                                     .orderBy({&Premplo2::empdate, &Premploy::emp_name}),
                                 unemployOutputs({"position_a", "iintial", "empdate", "hearof"},
                                                 {{"iintial", "premplo2.iintial"}, {"empdate", "premplo2.empdate"}}));
    return Report{"APPTRACK", std::move(rows)}.set("sdate", dates.first).set("fdate", dates.last);
}

Report tempExperience(const Database& db, DateRange dates)
{
    // Both conditions must hold: an entry date within the period and some text in tempexp. The
    // date is the one column taken from premplo2.
    auto rows =
        selectRows<TempExperience>(db.from(premploy)
                                       .join(premplo2, col(&Premplo2::emp_number) == col(&Premploy::emp_number))
                                       .where(col(&Premplo2::empdate).within(dates) && !col(&Premploy::tempexp).empty())
                                       .orderBy({&Premploy::emp_name}),
                                   columnsFrom<TempExperience>("premploy", {{"empdate", "premplo2.empdate"}}));
    return Report{"tempexp", std::move(rows)}.set("sdate", dates.first).set("fdate", dates.last);
}

std::int64_t w2Count(const Database& db)
{
    // The set drops duplicates, so an employee's many checks with the same codes count once. Only
    // the first two characters of the state code take part: AB1 and AB2 with the same local code
    // make one form, while a different local code makes a second.
    std::set<std::tuple<std::string, std::string, std::string>> forms;
    db.from(prsnpsht).each(
        [&](const Check& check) { forms.emplace(check.snp_number, left(check.emp_sttax, 2), check.emp_lctax); });
    return static_cast<std::int64_t>(forms.size());
}

} // namespace talvs::reports
