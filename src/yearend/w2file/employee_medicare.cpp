/*
 * Lays out the 3W line, the last of an employee's three, with the Medicare wages and tax that
 * w2gettot worked out.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

const FixedRecord<W2Amounts> record{
    "federal W2 3W employee Medicare",
    lineLength,
    field::constant(1, "3W", "record code"),
    field::cents(3, 9, "Medicare wages", &W2Amounts::m_medwage),
    field::cents(12, 7, "Medicare tax withheld", &W2Amounts::m_medtax),
    field::filler(19, 15, "blanks"),
    zeros(34, 7, "zeros"),
    field::filler(41, 88, "blanks"),
};

} // namespace

std::string employeeMedicare(const Employee& employee)
{
    // The record is given the amounts alone, so the employee's name and number reach write only
    // through this text.
    return record.write(employee.amounts, employee.name + " (" + employee.ssn + ")");
}

} // namespace talvs::yearend::w2file
