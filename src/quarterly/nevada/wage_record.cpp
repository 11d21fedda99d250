/*
 * Lays out the 512-character RS record of one employee's wages for the quarter. wageRecord copies
 * the employee into a Wage and adds what only the employer holds, the unemployment account number
 * and the quarter and year behind the period, because the table reads its fields from a single
 * struct.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/nevada/records.h"

namespace talvs::quarterly::nevada {
namespace {

// The initialiser in wageRecord follows this order: the employee, the account number, the period.
// Both added members are strings, so the compiler would not notice a swap.
struct Wage : MediaEmployee {
    std::string mag_stunpnum;
    std::string period;
};

const FixedRecord<Wage> record{
    "Nevada RS wage",
    recordLength,
    field::constant(1, "RS", "record identifier"),
    field::constant(3, stateCode, "state code"),
    field::constant(5, "WAGE", "record kind"),
    field::filler(9, 1, "blank"),
    field::text(10, 9, "employee's social security number", &Wage::empssn),
    field::text(19, 15, "first name", &Wage::fname).cut(),
    field::text(34, 15, "middle name", &Wage::mname).cut(),
    field::text(49, 20, "last name", &Wage::lname).cut(),
    field::filler(69, 128, "blanks"),
    field::text(197, 6, "reporting period MMYYYY", &Wage::period),
    field::cents(203, 11, "gross wages subject to state unemployment", &Wage::eqstugrs).withSign(),
    field::filler(214, 11, "blanks"),
    field::digits(225, 2, "weeks worked", &Wage::thenumwks),
    field::filler(227, 21, "blanks"),
    field::text(248, 9, "unemployment account number", &Wage::mag_stunpnum),
    field::filler(257, 81, "blanks"),
    field::constant(338, "000000000", "zeros"),
    field::filler(347, 166, "blanks"),
};

} // namespace

std::string wageRecord(const MediaEmployer& employer, const MediaEmployee& employee)
{
    return record.write({employee, employer.mag_stunpnum, mediaPeriod(employer.theqtr, employer.payyear)},
                        employee.fname + " " + employee.lname + " (" + employee.empssn + ")");
}

} // namespace talvs::quarterly::nevada
