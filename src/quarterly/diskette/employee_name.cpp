/*
 * Writes the 1S line, which identifies an employee by number and name; the 2S line with the wages
 * follows it.
 */
#include "platform/core/fixed_width.h"
#include "quarterly/diskette/lines.h"

namespace talvs::quarterly::diskette {
namespace {

struct Row {
    std::string number, name, wagePlan;
};

// Each field starts where the one before ends, up to position 128, so a changed width moves all
// that follow.
const FixedRecord<Row> record{
    "state diskette 1S employee",
    lineLength,
    field::constant(1, "1S", "record code"),
    field::text(3, 9, "employee's social security number", &Row::number),
    field::text(12, 27, "employee name", &Row::name).cut(),
    field::filler(39, 86, "blanks"),
    field::constant(125, stateCode, "state code"),
    field::text(127, 1, "wage plan code", &Row::wagePlan),
    field::filler(128, 1, "blank"),
};

} // namespace

std::string employeeName(const MergedTotals& row, const Screen& screen)
{
    // Row is filled by position.
    return record.write({row.snp_number, row.emp_name, screen.m_wage}, row.emp_name + " (" + row.snp_number + ")");
}

} // namespace talvs::quarterly::diskette
