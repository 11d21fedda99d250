/*
 * Writes gathered rows as fixed-width text, with one table of fields deciding the whole layout.
 * The small functions before the table derive what no column holds as such: the two parts of the
 * name and the bare phone digits. vendorFileText runs each row through the table, and
 * vendorFileName needs only the first row.
 */
#include "paycalc/vendor_file.h"
#include "platform/core/fixed_width.h"
#include "platform/core/text.h"

// The vendor file's one record type, and the file made of it.
namespace talvs::paycalc {
namespace {

// "DOE, JANE ANN" gives "DOE" here and "JANE" in firstGivenName. A name without a comma gives no
// last name, and its first word becomes the first name.
std::string lastName(const Dedvendor& row)
{
    const std::size_t comma = row.emp_name.find(',');
    return comma == std::string::npos ? "" : row.emp_name.substr(0, comma);
}

std::string firstGivenName(const Dedvendor& row)
{
    const std::size_t comma = row.emp_name.find(',');
    const std::string givenNames = trimmed(row.emp_name.substr(comma == std::string::npos ? 0 : comma + 1));
    return givenNames.substr(0, givenNames.find(' '));
}

/// The digits of "(999)999-9999".
std::string phoneDigits(const Dedvendor& row)
{
    // Positions count from 0, so the parentheses at 0 and 4 and the hyphen at 8 are skipped. This
    // relies on exactly that layout.
    return mid(row.phone, 1, 3) + mid(row.phone, 5, 3) + mid(row.phone, 9, 4);
}

// Each field gives its start, counted from 1, and its width. The fields adjoin without gaps (11 +
// 15 = 26) and the last ends at 208, so a changed width moves every start after it.
const FixedRecord<Dedvendor> record{
    "Deduction vendor line",
    208,
    field::constant(1, 10, "001", "record code"),
    field::text(11, 15, "last name", lastName).cut(),
    field::text(26, 15, "first name", firstGivenName).cut(),
    field::text(41, 9, "social security number", &Dedvendor::ssn),
    field::filler(50, 10, "unused"),
    field::date(60, 10, "yyyyMMdd", "hire date", &Dedvendor::hire),
    field::date(70, 10, "yyyyMMdd", "start date", &Dedvendor::start),
    field::date(80, 10, "yyyyMMdd", "check date", &Dedvendor::ckdate),
    field::date(90, 10, "yyyyMMdd", "birth date", &Dedvendor::dob),
    field::text(100, 25, "street address", &Dedvendor::addr).cut(),
    field::text(125, 15, "city", &Dedvendor::city).cut(),
    field::text(140, 2, "state", &Dedvendor::state),
    field::text(142, 5, "ZIP code, its first five digits", &Dedvendor::zip).cut(),
    field::text(147, 12, "phone number, its digits", phoneDigits),
    field::cents(159, 9, "deduction X in dollars", &Dedvendor::dedamount).withPoint().withSign().padWith(' '),
    field::text(168, 1, "pay frequency", &Dedvendor::cycle),
    field::filler(169, 18, "unused"),
    field::date(187, 10, "yyyyMMdd", "week ending date", &Dedvendor::weekend),
    field::filler(197, 10, "unused"),
    field::text(207, 2, "state tax code, its state", &Dedvendor::state_code).cut(),
};

} // namespace

std::string vendorFileName(const std::vector<Dedvendor>& rows)
{
    // A first check dated 15 March 2024 gives prded_vendor_20240315.txt; at(0) throws when there
    // is no row.
    return "prded_vendor_" + rows.at(0).ckdate.text("yyyyMMdd") + ".txt";
}

std::string vendorFileText(const std::vector<Dedvendor>& rows)
{
    std::string text;
    for (const Dedvendor& row : rows)
        text += record.write(row, row.emp_name + ", check of " + row.ckdate.text()) + "\r\n";
    return text;
}

} // namespace talvs::paycalc
