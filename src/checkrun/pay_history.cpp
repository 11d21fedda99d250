/*
 * Reads the check history and the applicants' contacts into rows for screens and reports, and
 * writes nothing to the database. The public functions share no state and can be called in any
 * order. Where a row needs employee data from another table, it is joined in memory through a map,
 * and the rows are then sorted by name with a stable sort that keeps the date order of the query.
 */
#include "checkrun/pay_history.h"

#include "checkrun/sides.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/employees.h"
#include "platform/store/query.h"

namespace talvs::checkrun {

namespace {

Decimal otherDeductions(const Check& check)
{
    // The loop adds these two as well, but `payHistory` shows them within the federal and state
    // tax. With 10.00 and 5.00 in them and 20.00 in another column, -15.00 plus 35.00 leaves
    // 20.00.
    Decimal sum = -check.snp_dedf - check.snp_deds;
    for (const DeductionCode& code : deductionCodes()) {
        if (code.withheld)
            sum += check.*code.amount;
    }
    return sum;
}

/// A contact with an online applicant, and what is known of the applicant.
struct Webapp : Prcontac {
    DERIVED_RECORD(Webapp, Prcontac);
    // Comes from the applicant's `Premplo2` row; the columns below are filled by name from
    // `Premploy`, so they have to keep its column names.
    COLUMN(empdate, Date);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(phone2, Text<13>);
    COLUMN(position_a, Text<40>);
    COLUMN(emp_status, Text<3>);
    COLUMN(emp_aphone, Text<13>);
    COLUMN(email, Text<80>);
    COLUMN(cqual, Flag);
    COLUMN(felony, Flag);
};

Report overPeriod(Report report, DateRange period)
{
    return report.set("sdate", period.first).set("fdate", period.last);
}

} // namespace

std::vector<PaidCheck> payHistory(const Database& db, const std::string& employee)
{
    std::vector<PaidCheck> checks;
    const auto history = db.from(prsnpsht).where(&Check::snp_number, employee);
    for (const auto& [number, rows] : history.groupedBy(&Check::snp_check)) {
        // The first row supplies the texts and dates, and the others add their amounts. A check of
        // 500.00 and its reversal of -500.00 thus give one entry of zeros.
        Check sum = rows.front();
        for (const Check& row : std::span(rows).subspan(1))
            addAmounts(sum, row);
        checks.push_back({sum, federalTax(sum), stateTax(sum), otherDeductions(sum)});
    }
    std::ranges::stable_sort(checks, {}, &Check::snp_ckdate);
    return checks;
}

Report registerByEmployee(const Database& db, DateRange period)
{
    ColumnRefs columns;
    // Reads just the columns that the register record shares with a check, so a further register
    // column that `Check` also has needs no change here.
    for (const ColumnInfo& column : recordType<CkregisterByEmp>().columns()) {
        if (recordType<Check>().find(column.name)) // not the employee's flag
            columns.emplace_back(column.name);
    }
    std::vector<CkregisterByEmp> rows;
    db.from(prsnpsht)
        .where(col(&Check::snp_ckdate).within(period))
        .orderBy({&Check::snp_ename, &Check::snp_number, &Check::snp_check}) // namesakes each in one group
        .only(columns)
        .each([&](const Check& check) { rows.push_back(copyByName<CkregisterByEmp>(check)); });
    return overPeriod({"ckregister_by_emp", std::move(rows)}, period);
}

Report onlineApplicants(const Database& db, DateRange period)
{
    // This is a query and not yet a result: it loads the entries and also serves as the filter for
    // the people and the contacts.
    const auto entered =
        db.from(premplo2).where(col(&Premplo2::emp_number).startsWith("W") && col(&Premplo2::empdate).within(period));
    const auto entries = entered.byKey(&Premplo2::emp_number);
    const auto people = db.from(premploy)
                            .where(entered.holds(&Premplo2::emp_number, &Premploy::emp_number))
                            .byKey(&Premploy::emp_number);

    std::vector<Webapp> rows;
    db.from(prcontac)
        .where(entered.holds(&Premplo2::emp_number, &Prcontac::emp_number))
        .orderBy({&Prcontac::con_date, &Prcontac::con_time})
        .each([&](const Prcontac& contact) {
            const auto entry = entries.find(contact.emp_number);
            const auto person = people.find(contact.emp_number);
            // A contact is left out when its applicant has no `Premploy` record, since the row
            // takes its name from there.
            if (entry != entries.end() && person != people.end())
                rows.push_back(copyByName(person->second, Webapp{contact, entry->second.empdate}));
        });
    // Stable, so each applicant's contacts stay in order of date and time.
    std::ranges::stable_sort(rows, {}, [](const Webapp& row) { return std::tie(row.emp_name, row.emp_number); });
    return overPeriod({"webapp", std::move(rows)}, period);
}

std::vector<Emppay> emppay(const Database& db)
{
    // A check whose employee is not in this map is skipped below.
    std::map<std::string, std::string> names;
    db.from(premploy)
        .where(db.from(prsnpsht).holds(&Check::snp_number, &Premploy::emp_number))
        .only({&Premploy::emp_number, &Premploy::emp_name})
        .each([&](const Premploy& employee) { names.try_emplace(employee.emp_number, employee.emp_name); });

    std::vector<Emppay> rows;
    db.from(prsnpsht).orderBy({&Check::snp_wkend}).each([&](const Check& check) {
        if (const auto name = names.find(check.snp_number); name != names.end())
            rows.push_back({check, name->second});
    });
    // Sorts by name alone, so the checks of namesakes are mixed by week.
    std::ranges::stable_sort(rows, {}, &Emppay::emp_name);
    return rows;
}

} // namespace talvs::checkrun
