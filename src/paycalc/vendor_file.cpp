#include "paycalc/vendor_file.h"

#include "data/assignments.h"
#include "data/statuses.h"
#include "paycalc/gross_to_net.h"
#include "platform/core/text.h"

namespace talvs::paycalc {

namespace {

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

std::string field(std::string_view text, int width)
{
    return padded(ascii(text), width);
}

std::string dateField(Date date)
{
    return field(date.text("yyyyMMdd"), 10);
}

std::string amountField(const Dedvendor& row)
{
    constexpr int width = 9;
    const std::string text = fixed(row.dedamount, width, 2);
    if (length(text) > width)
        throw Refusal("The deduction of " + row.emp_name + ", " + text + ", is too wide for the vendor file.", "Error");
    return text;
}

std::string vendorLine(const Dedvendor& row)
{
    const std::size_t comma = row.emp_name.find(',');
    const std::string lastName = comma == std::string::npos ? "" : row.emp_name.substr(0, comma);
    const std::string givenNames = trimmed(row.emp_name.substr(comma == std::string::npos ? 0 : comma + 1));
    const std::string phone = mid(row.phone, 1, 3) + mid(row.phone, 5, 3) + mid(row.phone, 9, 4);

    return field("001", 10) +                                      // 1-10
           field(lastName, 15) +                                   // 11-25
           field(givenNames.substr(0, givenNames.find(' ')), 15) + // 26-40
           field(row.ssn, 9) + field("", 10) +                     // 41-49, 50-59
           dateField(row.hire) + dateField(row.start) +            // 60-69, 70-79
           dateField(row.ckdate) + dateField(row.dob) +            // 80-89, 90-99
           field(row.addr, 25) + field(row.city, 15) +             // 100-124, 125-139
           field(row.state, 2) + field(row.zip, 5) +               // 140-141, 142-146
           field(phone, 12) +                                      // 147-158
           amountField(row) +                                      // 159-167
           field(row.cycle, 1) + field("", 18) +                   // 168, 169-186
           dateField(row.weekend) + field("", 10) +                // 187-196, 197-206
           field(row.state_code, 2) + "\r\n";                      // 207-208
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

std::string vendorFileName(const std::vector<Dedvendor>& rows)
{
    return "prded_vendor_" + rows.at(0).ckdate.text("yyyyMMdd") + ".txt";
}

std::string vendorFileText(const std::vector<Dedvendor>& rows)
{
    std::string text;
    for (const Dedvendor& row : rows)
        text += vendorLine(row);
    return text;
}

} // namespace talvs::paycalc
