/*
 * Builds one row for each check in a date range by joining the check history with the employee
 * file and the assignments. gatherVendorData loads the employees and the hire dates into maps
 * first, then walks the checks once and looks both up by employee number. The deduction, the dates
 * of the check and the tax code come from the check itself, the personal details from the
 * employee's present record.
 */
#include "paycalc/vendor_file.h"

#include "data/assignments.h"
#include "data/statuses.h"
#include "paycalc/gross_to_net.h"

namespace talvs::paycalc {
namespace {

// Groups the assignments by employee and keeps the earliest start: starts of 3 March and 10
// January give 10 January. An employee without a dated assignment in one of these statuses gets no
// entry.
ByKey<Date> hireDates(const Database& db)
{
    const auto worked = db.from(prassign).where(
        col(&Prassign::emp_status)
            .in({status::confirmed, status::finished, status::tempToHire, status::notEligibleForRehire}) &&
        !col(&Prassign::startdate).empty());
    ByKey<Date> dates;
    for (const AnyRecord& row :
         worked.select({{"number", &Prassign::emp_number}, {"hire", &Prassign::startdate, Output::Total::Min}}))
        dates[row.get("number").text()] = row.get("hire").date();
    return dates;
}

} // namespace

std::vector<Dedvendor> gatherVendorData(const Database& db, DateRange range)
{
    std::vector<Dedvendor> rows;
    db.reading([&] {
        const auto checks = db.from(prsnpsht).where(col(&Check::snp_ckdate).within(range));
        const ByKey<Premploy> employees = db.from(premploy)
                                              .where(checks.holds(&Check::snp_number, &Premploy::emp_number))
                                              .byKey(&Premploy::emp_number);
        const ByKey<Date> hired = hireDates(db);

        checks.each([&](const Check& check) {
            // A missing employee gives a blank row instead of dropping the check, which is why the
            // name falls back to the one on the check.
            const Premploy& employee = rowOrBlank(employees, check.snp_number);
            rows.push_back({.emp_name = employee.emp_name.empty() ? check.snp_ename : employee.emp_name,
                            .ssn = check.snp_number,
                            .ckdate = check.snp_ckdate,
                            .dob = employee.emp_birth,
                            .addr = employee.emp_addr,
                            .city = employee.emp_city,
                            .state = employee.emp_state,
                            .zip = employee.emp_zip,
                            .phone = employee.emp_phone,
                            .dedamount = check.snp_dedx,
                            .cycle = employee.emp_freqny,
                            .weekend = check.snp_wkend,
                            .state_code = check.emp_sttax,
                            .hire = rowOrBlank(hired, check.snp_number),
                            .start = rowOrBlank(hired, check.snp_number)});
        });
    });
    return rows;
}

} // namespace talvs::paycalc
