/*
 * Turns the merged quarter totals into fixed-width lines, keeps them in `wsreport`, and writes
 * lines out as one file or several. g12a12e checks its input and lays out the lines before it
 * touches the table. wsreportLines reads the table back, and copyToDiskettes writes whatever lines
 * its caller passes, so the table is the hand-over point between building and copying.
 */
#include "quarterly/state_diskette.h"

#include "data/company.h"
#include "data/tax_tables.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "quarterly/tables.h"

namespace talvs::quarterly {

diskette::Employer diskEmployer(const Database& db)
{
    const Prclient company = readCompany(db);
    return {.name = trimmed(company.clt_name),
            .street = trimmed(company.clt_addr),
            .city = trimmed(diskette::cityOf(company.clt_city)),
            .state = company.clt_state,
            .zip = left(company.clt_zip, 5),
            .zipExtension = diskette::zipExtensionOf(company.clt_zip)};
}

std::optional<std::string> employerNumberProblem(const std::string& m_ein)
{
    if (m_ein.find('-') != std::string::npos)
        return "Enter the employer identification number without dashes.";
    return std::nullopt;
}

std::vector<std::string> g12a12e(const Database& db, const diskette::Screen& screen)
{
    if (const auto problem = employerNumberProblem(screen.m_ein))
        throw Refusal(*problem);
    if (!db.from(prtaxtab).where(&Prtaxtab::tax_code, std::string(tax_code::fica)).exists())
        throw Refusal("*** NO FICA TAX RECORD ***");
    // Laid out before the transaction opens, so a value that does not fit throws while the old
    // rows still stand.
    const std::vector<std::string> lines =
        diskette::diskLines(diskEmployer(db), screen, db.from(msq).orderBy({&MergedTotals::snp_number}).all());
    db.transaction([&] {
        db.from(wsreport).remove();
        std::vector<Wsreport> rows;
        rows.reserve(lines.size());
        for (const std::string& line : lines)
            rows.push_back({.rfeild = line});
        db.insertAll(wsreport, rows);
    });
    return lines;
}

std::vector<std::string> wsreportLines(const Database& db)
{
    std::vector<std::string> lines;
    // Row order is the order of insertion, and the records must reach the diskette in that order.
    db.from(wsreport).orderBy({rowId()}).each(
        [&](const Wsreport& row) { lines.push_back(padded(ascii(row.rfeild), diskette::lineLength)); });
    return lines;
}

std::filesystem::path disketteFile(const std::filesystem::path& driveA, int index, int count)
{
    // A count of 0 or 1 gives "w2report" directly in `driveA`; index 2 of 3 gives "Disk
    // 2/w2report" below it.
    if (count <= 1)
        return driveA / "w2report";
    return driveA / ("Disk " + std::to_string(index)) / "w2report";
}

std::vector<std::filesystem::path> copyToDiskettes(const std::vector<std::string>& lines,
                                                   const std::filesystem::path& driveA)
{
    const int count = diskette::diskettesFor(static_cast<std::int64_t>(lines.size()));
    std::vector<std::filesystem::path> written;
    // The index starts at 1, both in the folder name and in the part cut from the lines. A write
    // that throws ends the loop, and the files of earlier diskettes stay where they are.
    for (int index = 1; index <= count; ++index) {
        const std::filesystem::path file = disketteFile(driveA, index, count);
        makeFolder(file.parent_path());
        writeFile(file, diskette::diskette(lines, index));
        written.push_back(file);
    }
    return written;
}

} // namespace talvs::quarterly
