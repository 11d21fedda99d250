/*
 * Lays out the 512-character RS record that carries the totals of the wage file. summaryRecord
 * joins the totals, the employer's two numbers, the period and the computed excess wages into one
 * Summary, from which the table then writes each field. The letters SUMM at position 5 tell it
 * from the wage record, which also starts with RS and the state code.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/nevada/records.h"

namespace talvs::quarterly::nevada {
namespace {

// Filled by position, the base totals first: m_ein and m_sin are both strings, so swapping them
// would still compile and put each number in the other's field.
struct Summary : MediaTotals {
    std::string m_ein;
    std::string m_sin;
    std::string period;
    Decimal excess;
};

const FixedRecord<Summary> record{
    "Nevada RS summary",
    recordLength,
    field::constant(1, "RS", "record identifier"),
    field::constant(3, stateCode, "state code"),
    field::constant(5, "SUMM", "record kind"),
    field::filler(9, 2, "blanks"),
    field::text(11, 9, "federal identification number", &Summary::m_ein),
    field::filler(20, 1, "blank"),
    field::text(21, 9, "state identification number", &Summary::m_sin),
    field::filler(30, 1, "blank"),
    field::text(31, 6, "reporting period MMYYYY", &Summary::period),
    field::filler(37, 1, "blank"),
    field::digits(38, 7, "number of employees", &Summary::numemploy),
    field::filler(45, 1, "blank"),
    field::cents(46, 14, "total gross wages", &Summary::fqstugrs).withSign(),
    field::filler(60, 1, "blank"),
    field::cents(61, 14, "excess wages", &Summary::excess).withSign(),
    field::filler(75, 1, "blank"),
    field::cents(76, 14, "taxable wages", &Summary::fqelunp).withSign(),
    field::filler(90, 14, "blanks"),
    field::digits(104, 7, "employees of the first month", &Summary::qm1),
    field::filler(111, 1, "blank"),
    field::digits(112, 7, "employees of the second month", &Summary::qm2),
    field::filler(119, 1, "blank"),
    field::digits(120, 7, "employees of the third month", &Summary::qm3),
    field::filler(127, 386, "blanks"),
};

} // namespace

// Excess wages are the gross less the taxable: 50,000.00 gross with 32,000.00 taxable gives
// 18,000.00.
std::string summaryRecord(const MediaEmployer& employer, const MediaTotals& totals)
{
    return record.write({totals, employer.m_ein, employer.m_sin, mediaPeriod(employer.theqtr, employer.payyear),
                         totals.fqstugrs - totals.fqelunp},
                        "the summary");
}

} // namespace talvs::quarterly::nevada
