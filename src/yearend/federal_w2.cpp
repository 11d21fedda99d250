/*
 * Makes the federal W2 file from the W2 totals, keeps its lines in w2report and reads them back
 * for copies and the summary. A run reads its input, builds the whole file in memory and only then
 * writes. The summary is taken from the lines by their column positions, so it follows whatever
 * w2report holds at the time.
 */
#include "yearend/federal_w2.h"

#include "data/company.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "yearend/w2file/records.h"

namespace talvs::yearend {

namespace {

// Columns count from 1. The last two digits are cents, so "0000012345" gives 123.45, and a field
// that is not a number gives zero.
Decimal centsAt(const std::string& line, std::size_t from, std::size_t width)
{
    const std::string digits = mid(line, static_cast<int>(from - 1), static_cast<int>(width));
    const std::optional<Decimal> value = Decimal::parse(digits);
    return value ? *value / 100 : Decimal();
}

// Undoes the division by 100: "0000042" becomes 0.42 and then 42.
std::int64_t countAt(const std::string& line, std::size_t from, std::size_t width)
{
    return centsAt(line, from, width).scaled(2);
}

} // namespace

w2file::Inputs federalInputs(const Database& db, Date today)
{
    w2file::Inputs inputs;
    inputs.m_date = std::to_string(today.year());
    inputs.m_ein = replaced(trimmed(readCompany(db).clt_fid), "-", "");
    return inputs;
}

w2file::File generateW2Disk(const Database& db, const w2file::Inputs& inputs)
{
    // Held until the function returns, so it spans the reading, the building and the writing.
    const Lock lock = db.lock(w2FileLock);
    std::vector<W2Total> rows;
    std::optional<FicaFigures> fica;
    Prclient company;
    // The FICA figures, the totals and the company are read together so that they belong to one
    // state of the data.
    db.reading([&] {
        fica = ficaFigures(db);
        if (fica && w2TablesCreated(db)) {
            rows = db.from(w2tot).orderBy({rowId()}).all();
            company = readCompany(db);
        }
    });
    if (!fica)
        throw Refusal(noFicaRecord);
    if (!w2TablesCreated(db))
        throw Refusal(w2totMissing, w2totMissingTitle);

    const w2file::Employer employer = w2file::employerOf(company.clt_name, company.clt_addr, company.clt_city,
                                                         company.clt_state, company.clt_zip, inputs.m_ein);
    w2file::File file = w2file::federalFile(inputs, employer, rows, *fica);
    // The file's control numbers match the rows by position, so rows must keep the order in which
    // it was given to federalFile.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].snp_check = paddedLeft(std::to_string(file.snp_check[i]), 7);
    std::vector<Wsreport> lines;
    lines.reserve(file.lines.size());
    for (const std::string& line : file.lines)
        lines.push_back({.rfeild = line});
    db.transaction([&] {
        db.from(w2report).remove();
        db.insertAll(w2report, lines);
        // Only snp_check is written; the other columns of the totals are left alone.
        db.updateAll(w2tot, rows, {&W2Total::snp_check});
    });
    return file;
}

std::vector<std::string> w2reportLines(const Database& db)
{
    std::vector<std::string> lines;
    db.from(w2report).orderBy({rowId()}).each(
        [&](const Wsreport& row) { lines.push_back(padded(ascii(row.rfeild), w2file::lineLength)); });
    return lines;
}

W2FileSummary summaryOf(const std::vector<std::string>& lines)
{
    W2FileSummary summary;
    summary.lines = static_cast<std::int64_t>(lines.size());
    // The first two characters tell the kind of line. Without a 1T or 2T line its figures stay
    // zero.
    for (const std::string& line : lines) {
        const std::string code = left(line, 2);
        if (code == "1T") {
            summary.employees = countAt(line, 3, 7);
            summary.fgrs = centsAt(line, 10, 13);
            summary.gross = centsAt(line, 36, 13);
            summary.fica = centsAt(line, 50, 12);
            summary.fed = centsAt(line, 63, 12);
            summary.eic = centsAt(line, 99, 12);
        } else if (code == "2T") {
            summary.bene = centsAt(line, 3, 12);
            summary.dedz = centsAt(line, 16, 13);
            summary.medwage = centsAt(line, 71, 13);
            summary.medtax = centsAt(line, 85, 12);
        }
    }
    return summary;
}

} // namespace talvs::yearend
