#pragma once

#include "quarterly/tables.h"

// The lines of the state wage diskette, 128 characters each, each declared in a file of its own.
namespace talvs::quarterly::diskette {

constexpr int lineLength = 128;
/// The state code of the employee and total lines.
constexpr auto stateCode = "06";
/// The lines a diskette holds.
constexpr int linesPerDiskette = 10500;

/// The company's name and address as the employer lines carry them.
struct Employer {
    std::string name, street, city, state, zip, zipExtension;
};

/// What the employee and total lines need besides the totals.
struct Screen {
    std::string m_date; // payment month and year, MMYY
    std::string m_ein;  // the employer's state account number, without dashes
    std::string m_wage; // wage plan code
};

/// The totals of the 1ST line.
struct Totals {
    std::int64_t employees = 0;
    Decimal unemploymentWages, withheld, incomeTaxWages;
    std::int64_t month1 = 0, month2 = 0, month3 = 0;
};

/// State income tax wages: gross less non-taxable pay, the 401(k), the advance earned-income credit and deductions
/// 7 to 9.
Decimal incomeTaxWages(const MergedTotals& row);
/// State income tax withheld, with the additional state withholding.
Decimal stateWithheld(const MergedTotals& row);
Totals totalsOf(const std::vector<MergedTotals>& rows);

/// The city of the company's city field: what comes before its first comma.
std::string cityOf(const std::string& clt_city);
/// The ZIP extension: characters 6 to 10 when the seventh is not blank.
std::string zipExtensionOf(const std::string& clt_zip);

std::string employerName(const std::string& code, const Employer& employer); // 1A, 1E
std::string employerCity(const std::string& code, const Employer& employer); // 2A, 2E
std::string employeeName(const MergedTotals& row, const Screen& screen);     // 1S
std::string employeeWages(const MergedTotals& row, const Screen& screen);    // 2S
std::string totalLine(const Totals& totals);                                 // 1ST

/// Every line in order: 1A, 2A, 1E, 2E, 1S and 2S for each row, 1ST.
std::vector<std::string> diskLines(const Employer& employer, const Screen& screen,
                                   const std::vector<MergedTotals>& rows);

/// How many diskettes the lines need, `perDiskette` a diskette: at least one.
int diskettesFor(std::int64_t lines, int perDiskette = linesPerDiskette);
/// The content of diskette `index` (from 1): its lines, each followed by a carriage return and a line feed.
std::string diskette(const std::vector<std::string>& lines, int index, int perDiskette = linesPerDiskette);

} // namespace talvs::quarterly::diskette
