/*
 * Puts the diskette file together: diskLines() builds the complete list of lines, diskettesFor()
 * says how many diskettes it fills, and diskette() returns the text of one. The small functions
 * before them derive the wages, totals and address parts that the lines carry.
 */
#include "quarterly/diskette/lines.h"

#include "platform/core/text.h"

#include <algorithm>

namespace talvs::quarterly::diskette {

Decimal incomeTaxWages(const MergedTotals& row)
{
    return row.snp_gross - row.snp_nontax - row.snp_dedz - row.snp_dede - row.snp_ded7 - row.snp_ded8 - row.snp_ded9;
}

Decimal stateWithheld(const MergedTotals& row)
{
    return row.snp_statwh + row.snp_deds;
}

Totals totalsOf(const std::vector<MergedTotals>& rows)
{
    Totals totals;
    for (const MergedTotals& row : rows) {
        // Counts rows, so each employee must come as one merged row.
        ++totals.employees;
        totals.unemploymentWages += row.unp;
        totals.withheld += stateWithheld(row);
        totals.incomeTaxWages += incomeTaxWages(row);
        // The comparison adds 1 or 0: a month counts an employee only when its figure is above
        // zero.
        totals.month1 += row.m1 > 0;
        totals.month2 += row.m2 > 0;
        totals.month3 += row.m3 > 0;
    }
    return totals;
}

std::string cityOf(const std::string& clt_city)
{
    // The comma's place counts characters, as the positions of the file do.
    const auto comma = clt_city.find(',');
    if (comma == std::string::npos || length(std::string_view(clt_city).substr(0, comma)) == 23)
        return clt_city;
    if (comma == 0)
        return clt_city.substr(1);
    return clt_city.substr(0, comma);
}

std::string zipExtensionOf(const std::string& clt_zip)
{
    // "12345-6789" gives "-6789", dash included; a dash followed by a blank gives nothing.
    if (isBlank(mid(clt_zip, 6, 1)))
        return {};
    return mid(clt_zip, 5, 5);
}

std::vector<std::string> diskLines(const Employer& employer, const Screen& screen,
                                   const std::vector<MergedTotals>& rows)
{
    std::vector<std::string> lines{employerName("1A", employer), employerCity("2A", employer),
                                   employerName("1E", employer), employerCity("2E", employer)};
    // Four lines come before the pairs, so an even number of lines per diskette never parts an
    // employee's 1S from the 2S.
    for (const MergedTotals& row : rows) {
        lines.push_back(employeeName(row, screen));
        lines.push_back(employeeWages(row, screen));
    }
    lines.push_back(totalLine(totalsOf(rows)));
    return lines;
}

int diskettesFor(std::int64_t lines, int perDiskette)
{
    // Rounds up: 10500 lines need one diskette, 10501 need two, and no lines still give one.
    return static_cast<int>(std::max<std::int64_t>(1, (lines + perDiskette - 1) / perDiskette));
}

std::string diskette(const std::vector<std::string>& lines, int index, int perDiskette)
{
    std::string content;
    const std::size_t from = static_cast<std::size_t>(index - 1) * static_cast<std::size_t>(perDiskette);
    // The last diskette may be short; an index past it gives empty content.
    const std::size_t to = std::min(lines.size(), from + static_cast<std::size_t>(perDiskette));
    for (std::size_t line = from; line < to; ++line)
        content += lines[line] + "\r\n";
    return content;
}

} // namespace talvs::quarterly::diskette
