#pragma once

#include "platform/core/fixed_width.h"
#include "yearend/w2file/inputs.h"

// The lines of the federal W2 file, 128 characters each, each record declared in a file of its own.
namespace talvs::yearend::w2file {

/// A field holding the digit 0 in every position.
inline Field<FieldKind::Constant> zeros(int from, int width, std::string meaning)
{
    return field::constant(from, std::string(static_cast<std::size_t>(width), '0'), std::move(meaning));
}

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

/// Every line in order: 1A, 2A, 1B, 2B, 1E, 2E; 1W, 2W and 3W for each row, with 1I and 2I after every 41 and after
/// the last block, even an empty one; 1T, 2T, 1F. Throws Misfit, naming the employee and the field.
File federalFile(const Inputs& inputs, const Employer& employer, const std::vector<W2Total>& rows,
                 const FicaFigures& fica);

} // namespace talvs::yearend::w2file
