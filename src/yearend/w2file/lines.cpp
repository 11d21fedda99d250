/*
 * Turns the W2 rows into the lines of the federal file. federalFile writes six opening lines,
 * three lines for each employee, two after each block and three at the end. employerOf and
 * employeeOf shape the values first, so the line writers only place them. Amounts flow from an
 * employee into the block and from the block into the file's totals.
 */
#include "platform/core/text.h"
#include "yearend/w2file/records.h"

namespace talvs::yearend::w2file {

namespace {

/// Characters `from` (counted from 1) to `from + count - 1` of a text, blanks past its end.
std::string part(const std::string& text, std::size_t from, std::size_t count)
{
    return mid(padded(text, static_cast<int>(from + count - 1)), static_cast<int>(from - 1), static_cast<int>(count));
}

} // namespace

void Sums::add(const W2Amounts& amounts)
{
    fgrs += amounts.m_fgrs;
    gross += amounts.m_gross;
    fica += amounts.fica;
    fed += amounts.m_fed;
    eic += amounts.m_eic;
    bene += amounts.m_bene;
    dedz += amounts.m_dedz;
    medwage += amounts.m_medwage;
    medtax += amounts.m_medtax;
    ++employees;
}

void Sums::add(const Sums& block)
{
    fgrs += block.fgrs;
    gross += block.gross;
    fica += block.fica;
    fed += block.fed;
    eic += block.eic;
    bene += block.bene;
    dedz += block.dedz;
    medwage += block.medwage;
    medtax += block.medtax;
    employees += block.employees;
}

// Drops what follows the comma: "Springfield, IL" gives "Springfield". A comma in first place is
// skipped instead, and one after exactly 23 characters leaves the text whole.
std::string cityOf(const std::string& city)
{
    // The comma's place counts characters, as the positions of the file do.
    const auto comma = city.find(',');
    if (comma == std::string::npos || length(std::string_view(city).substr(0, comma)) == 23)
        return city;
    if (comma == 0)
        return part(city, 2, 23);
    return city.substr(0, comma);
}

Employer employerOf(const std::string& clt_name, const std::string& clt_addr, const std::string& clt_city,
                    const std::string& clt_state, const std::string& clt_zip, const std::string& m_ein)
{
    // The seventh character tells whether digits follow the dash: "12345-6789" splits into "12345"
    // and "-6789", while "12345-" gets a blank extension.
    const std::string zip = part(clt_zip, 7, 1) != " " ? padded(clt_zip, 10) : part(clt_zip, 1, 5) + "     ";
    return {.ein = part(m_ein, 1, 9),
            .name = trimmedRight(clt_name),
            .street = trimmedRight(clt_addr),
            .city = trimmedRight(cityOf(clt_city)),
            .state = clt_state,
            .zip = part(zip, 1, 5),
            .zipExtension = part(zip, 6, 5)};
}

Employee employeeOf(const W2Total& row, const W2Amounts& amounts, std::int64_t control)
{
    // The W2 rows hold the ZIP without its dash, so the sixth character is already an extension
    // digit, and the dash is put back: "123456789" gives "12345" and "-6789".
    const std::string zip = part(row.emp_zip, 6, 1) != " " ? part(row.emp_zip, 1, 5) + "-" + part(row.emp_zip, 6, 4)
                                                           : part(row.emp_zip, 1, 5) + "     ";
    return {.ssn = isBlank(row.snp_number) ? "I" : row.snp_number,
            .name = trimmedRight(row.emp_name),
            .street = trimmedRight(row.emp_addr),
            .city = trimmedRight(cityOf(row.emp_city)),
            .state = row.emp_state,
            .zip = part(zip, 1, 5),
            .zipExtension = part(zip, 6, 5),
            .amounts = amounts,
            .control = control};
}

File federalFile(const Inputs& inputs, const Employer& employer, const std::vector<W2Total>& rows,
                 const FicaFigures& fica)
{
    File file;
    file.lines = {employerName("1A", inputs, employer), employerCity("2A", inputs, employer),
                  computer(inputs, employer),           employerAddress(employer),
                  employerName("1E", inputs, employer), employerCity("2E", inputs, employer)};
    std::int64_t control = inputs.m_cntrl;
    Sums block;
    const auto closeBlock = [&] {
        block.control = control++;
        file.lines.push_back(blockTotals(block));
        file.lines.push_back(blockMedicare(block));
        file.totals.add(block);
        block = {};
    };
    file.lines.reserve(9 + 3 * rows.size() + 2 * (rows.size() / blockSize + 1));
    for (const W2Total& row : rows) {
        // A full block is closed only when another employee comes, so exactly 41 rows make one
        // block and no empty second one.
        if (block.employees == blockSize)
            closeBlock();
        const Employee employee = employeeOf(row, w2gettot(row, fica), control);
        file.lines.push_back(employeeName(employee));
        file.lines.push_back(employeeWages(employee));
        file.lines.push_back(employeeMedicare(employee));
        block.add(employee.amounts);
        ++control;
        file.snp_check.push_back(control);
    }
    // Closes the last block, full or not. Without rows it still writes a block of zero sums and
    // uses up one control number.
    closeBlock();
    file.lines.push_back(fileTotals(file.totals));
    file.lines.push_back(fileTotalsMore(file.totals, inputs));
    file.lines.push_back(finalLine(file.totals));
    file.nextControl = control;
    return file;
}

} // namespace talvs::yearend::w2file
