/*
 * Lays out the 1W line, the first of an employee's three, from the values that employeeOf has
 * already trimmed and split.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

// The ZIP extension stands before the ZIP code and is five wide because it includes the dash:
// "-6789" in column 114, "12345" in column 119. Without an extension employeeOf supplies five
// blanks.
const FixedRecord<Employee> record{
    "federal W2 1W employee name",
    lineLength,
    field::constant(1, "1W", "record code"),
    field::text(3, 9, "social security number; I and eight blanks when unknown", &Employee::ssn),
    field::text(12, 27, "employee name", &Employee::name).cut(),
    field::text(39, 40, "employee street address", &Employee::street).cut(),
    field::text(79, 25, "employee city", &Employee::city).cut(),
    field::text(104, 2, "employee state", &Employee::state),
    field::filler(106, 8, "blanks"),
    field::text(114, 5, "employee ZIP extension", &Employee::zipExtension),
    field::text(119, 5, "employee ZIP code", &Employee::zip),
    field::filler(124, 5, "blanks"),
};

} // namespace

std::string employeeName(const Employee& employee)
{
    return record.write(employee, employee.name + " (" + employee.ssn + ")");
}

} // namespace talvs::yearend::w2file
