/*
 * Writes the 2S line, an employee's wages and state tax, using the same wage and withholding
 * functions as the totals, so that the two agree.
 */
#include "platform/core/fixed_width.h"
#include "platform/core/text.h"
#include "quarterly/diskette/lines.h"

namespace talvs::quarterly::diskette {
namespace {

struct Row {
    std::string account, paid;
    Decimal unemployment, incomeTax, withheld;
};

const FixedRecord<Row> record{
    "state diskette 2S employee wages",
    lineLength,
    field::constant(1, "2S", "record code"),
    field::text(3, 12, "employer account number, zero-filled on the right", &Row::account),
    field::text(15, 4, "payment month and year MMYY", &Row::paid),
    field::cents(19, 9, "wages taxable for state unemployment", &Row::unemployment),
    field::filler(28, 26, "blanks"),
    field::cents(54, 9, "state income tax wages", &Row::incomeTax),
    field::cents(63, 8, "state income tax withheld", &Row::withheld),
    field::filler(71, 58, "blanks"),
};

} // namespace

std::string employeeWages(const MergedTotals& row, const Screen& screen)
{
    std::string account = trimmed(screen.m_ein);
    // An account number shorter than 12 characters gets zeros after it: "12345678" becomes
    // "123456780000". It is trimmed first, since trailing blanks would count towards the length
    // and leave fewer zeros.
    if (length(account) < 12)
        account = padded(account, 12, '0');
    return record.write({account, screen.m_date, row.unp, incomeTaxWages(row), stateWithheld(row)},
                        row.emp_name + " (" + row.snp_number + ")");
}

} // namespace talvs::quarterly::diskette
