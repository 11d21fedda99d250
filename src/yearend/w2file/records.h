#pragma once

#include "platform/core/fixed_width.h"
#include "yearend/w2_totals.h"

// The lines of the federal W2 file, 128 characters each, each record declared in a file of its own.
namespace talvs::yearend::w2file {

constexpr int lineLength = 128;
/// Employees in a block, after which come the block's 1I and 2I lines.
constexpr int blockSize = 41;

/// A field holding the digit 0 in every position.
inline Field<FieldKind::Constant> zeros(int from, int width, std::string meaning)
{
    return field::constant(from, std::string(static_cast<std::size_t>(width), '0'), std::move(meaning));
}

/// What the clerk types on the screen.
struct Inputs {
    std::string m_date;                          // payment year
    std::int64_t m_cntrl = 1000000;              // the next control number
    std::string m_ein;                           // employer identification number
    std::string m_comp = "PC";                   // computer manufacturer
    std::string m_typemp = "R";                  // employment type: R, A, H, M, Q or X
    std::string m_3rdpar = std::string(12, '0'); // income tax withheld by a third party, twelve digits of cents
};

/// The company's values as the employer lines carry them.
struct Employer {
    std::string ein; // the first nine characters of the number typed
    std::string name, street, city, state, zip, zipExtension;
};

/// One employee's lines: the W2 totals row's name and address and its W2 figures.
struct Employee {
    std::string ssn, name, street, city, state, zip, zipExtension;
    W2Amounts amounts;
    std::int64_t control = 0; // the control number of the 2W line
};

/// The sums of a block or of the file.
struct Sums {
    Decimal fgrs, gross, fica, fed, eic, bene, dedz, medwage, medtax;
    std::int64_t employees = 0;
    std::int64_t control = 0; // the 1I line's control number

    void add(const W2Amounts& amounts);
    void add(const Sums& block);
};

/// The city of a city field: before its first comma; the whole text when there is none or it is the 24th character;
/// characters 2 to 24 when it is the first.
std::string cityOf(const std::string& city);

std::string employerName(const std::string& code, const Inputs& inputs, const Employer& employer); // 1A, 1E
std::string employerCity(const std::string& code, const Inputs& inputs, const Employer& employer); // 2A, 2E
std::string computer(const Inputs& inputs, const Employer& employer);                              // 1B
std::string employerAddress(const Employer& employer);                                             // 2B
std::string employeeName(const Employee& employee);                                                // 1W
std::string employeeWages(const Employee& employee);                                               // 2W
std::string employeeMedicare(const Employee& employee);                                            // 3W
std::string blockTotals(const Sums& block);                                                        // 1I
std::string blockMedicare(const Sums& block);                                                      // 2I
std::string fileTotals(const Sums& file);                                                          // 1T
std::string fileTotalsMore(const Sums& file, const Inputs& inputs);                                // 2T
std::string finalLine(const Sums& file);                                                           // 1F

/// The employer lines' values from the company's name, address and the number typed.
Employer employerOf(const std::string& clt_name, const std::string& clt_addr, const std::string& clt_city,
                    const std::string& clt_state, const std::string& clt_zip, const std::string& m_ein);
/// An employee's line values from a W2 totals row.
Employee employeeOf(const W2Total& row, const W2Amounts& amounts, std::int64_t control);

/// The whole file, and the control numbers that it gave out.
struct File {
    std::vector<std::string> lines;
    std::vector<std::int64_t> snp_check; // for each row, one more than its 2W line's control number
    std::int64_t nextControl = 0;        // the next generation's beginning number
    Sums totals;
};
/// Every line in order: 1A, 2A, 1B, 2B, 1E, 2E; 1W, 2W and 3W for each row, with 1I and 2I after every 41 and after
/// the last block, even an empty one; 1T, 2T, 1F. Throws Misfit, naming the employee and the field.
File federalFile(const Inputs& inputs, const Employer& employer, const std::vector<W2Total>& rows,
                 const FicaFigures& fica);

} // namespace talvs::yearend::w2file
