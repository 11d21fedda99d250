/*
 * Lays out the 2W line, the second of an employee's three, with the wages, the taxes and the
 * employee's control number. The pension and deferral marks of the W2 amounts are turned into this
 * line's own letters on the way.
 */
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {
namespace {

struct Row {
    W2Amounts amounts;
    std::int64_t control = 0;
    std::string pension, deferred;
};

// The amounts sit one level down inside Row, which a pointer to a member of Row cannot reach, so
// lambdas fetch them. Federal tax starts at column 35, directly after the six columns of FICA tax,
// with no blank between.
const FixedRecord<Row> record{
    "federal W2 2W employee wages",
    lineLength,
    field::constant(1, "2W", "record code"),
    field::cents(3, 7, "FICA wages", [](const Row& row) { return row.amounts.m_fgrs; }),
    field::filler(10, 1, "blank"),
    zeros(11, 7, "zeros"),
    field::filler(18, 1, "blank"),
    field::cents(19, 9, "wages", [](const Row& row) { return row.amounts.m_gross; }),
    field::filler(28, 1, "blank"),
    field::cents(29, 6, "FICA tax withheld", [](const Row& row) { return row.amounts.fica; }),
    field::cents(35, 9, "federal income tax withheld", [](const Row& row) { return row.amounts.m_fed; }),
    zeros(44, 9, "zeros"),
    field::filler(53, 1, "blank"),
    zeros(54, 9, "zeros"),
    field::digits(63, 7, "control number", &Row::control),
    zeros(70, 7, "zeros"),
    zeros(77, 7, "zeros"),
    field::cents(84, 7, "earned-income credit", [](const Row& row) { return row.amounts.m_eic; }),
    zeros(91, 7, "zeros"),
    field::cents(98, 9, "benefits", [](const Row& row) { return row.amounts.m_bene; }),
    field::filler(107, 1, "blank"),
    field::text(108, 1, "P: pension plan", &Row::pension),
    field::filler(109, 1, "blank"),
    field::text(110, 1, "D: deferred compensation", &Row::deferred),
    field::filler(111, 1, "blank"),
    field::cents(112, 9, "deduction Z, the 401(k)", [](const Row& row) { return row.amounts.m_dedz; }),
    field::filler(121, 1, "blank"),
    zeros(122, 7, "zeros"),
};

} // namespace

std::string employeeWages(const Employee& employee)
{
    // w2gettot marks both with X, but the line wants P and D; other values become empty text. As
    // w2gettot sets the two marks together, its rows show both letters or neither.
    return record.write({employee.amounts, employee.control, employee.amounts.m_pen == "X" ? "P" : "",
                         employee.amounts.m_def == "X" ? "D" : ""},
                        employee.name + " (" + employee.ssn + ")");
}

} // namespace talvs::yearend::w2file
