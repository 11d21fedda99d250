/*
 * Sums a year's checks into one W2 row for each employee, stores the rows, and works out the W2
 * amounts of one row. proposedYear and proposedSource only suggest a choice; createW2Data acts on
 * one, has w2Totals read the checks and employee records, and then replaces both stored tables.
 * w2gettot later derives the amounts from a row and the FICA figures.
 */
#include "yearend/w2_totals.h"

#include "checkrun/period_totals.h"
#include "data/employees.h"
#include "data/tax_tables.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "yearend/archive.h"
#include "yearend/new_year_purge.h"

#include <map>

namespace talvs::yearend {

namespace {

// The check date alone decides the year: a check dated January 2, 2004 counts for 2004.
// proposedSource and w2Totals share this condition, so a source is proposed by the test that later
// picks its checks.
Term datedIn(int year)
{
    return col(&Check::snp_ckdate).between(Date(year, 1, 1), Date(year, 12, 31));
}

/// Five digits and the four of the extension, without the dash that the employee record keeps at the sixth place.
std::string dashlessZip(const std::string& emp_zip)
{
    // Padding gives a bare five-digit ZIP the places that are read below: "12345-6789" becomes
    // "123456789", and "12345" stays "12345" once the blanks are trimmed.
    const std::string zip = padded(emp_zip, 10);
    return trimmedRight(left(zip, 5) + mid(zip, 6, 4));
}

} // namespace

int proposedYear(const Database& db, Date today)
{
    const std::optional<Check> newest =
        db.from(prsnpsht).only({&Check::snp_ckdate}).orderBy({descending(&Check::snp_ckdate)}).first();
    return newest && !newest->snp_ckdate.empty() ? newest->snp_ckdate.year() : today.year() - 1;
}

W2Source proposedSource(const Database& db, int year)
{
    if (db.from(prsnpsht).where(datedIn(year)).exists())
        return W2Source::History;
    if (const std::string copy = trimmed(db.get(purgenyr::year_copy));
        !copy.empty() && db.from(*yearCopyTable(copy)).where(datedIn(year)).exists())
        return W2Source::YearCopy;
    // The folder is not looked for here; createW2Data refuses when it cannot be opened.
    return W2Source::YearFolder;
}

std::vector<W2Total> w2Totals(const Database& checks, const Table<Check>& history, int year, const Database& people)
{
    std::vector<Check> sums;
    checks.reading([&] { sums = checkrun::totalsByEmployee(checks, history, datedIn(year)); });
    std::vector<Value> numbers;
    for (const Check& sum : sums)
        numbers.push_back(Value(sum.snp_number));
    // Keyed by employee number for the lookup below; if two records share a number, try_emplace
    // keeps the first one read.
    std::map<std::string, Premploy> employees;
    people.from(premploy)
        .where(col(&Premploy::emp_number).in(numbers))
        .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_addr, &Premploy::emp_city,
               &Premploy::emp_state, &Premploy::emp_zip})
        .each([&](const Premploy& person) { employees.try_emplace(person.emp_number, person); });

    std::vector<W2Total> totals;
    totals.reserve(sums.size());
    for (const Check& sum : sums) {
        W2Total& total = totals.emplace_back();
        static_cast<Check&>(total) = sum;
        total.rowId = {};
        total.snp_check.clear(); // the control number that the federal file gives
        if (const auto person = employees.find(total.snp_number); person != employees.end()) {
            total.emp_name = person->second.emp_name;
            total.emp_addr = person->second.emp_addr;
            total.emp_city = person->second.emp_city;
            total.emp_state = person->second.emp_state;
            total.emp_zip = dashlessZip(person->second.emp_zip);
        } else {
            total.emp_name = total.snp_ename;
        }
    }
    std::ranges::stable_sort(totals, {}, &W2Total::snp_number);
    return totals;
}

std::int64_t createW2Data(const Database& db, int year, W2Source source)
{
    if (year < 1900 || year > 9999)
        throw Refusal("Enter the payment year as four digits.", "Create W2 Data");
    // The source is read in full before the transaction starts, so a Refusal leaves the stored
    // tables as they were.
    std::vector<W2Total> totals;
    switch (source) {
    case W2Source::History:
        totals = w2Totals(db, prsnpsht, year, db);
        break;
    case W2Source::YearFolder: {
        const std::filesystem::path folder = yearFolder(db, std::to_string(year));
        const std::optional<Database> archived = openYearFolder(db, folder);
        if (!archived)
            throw Refusal("The year folder " + folder.string() + " holds no data directory.", "Create W2 Data");
        // The archive supplies the employee records as well as the checks, while a year copy is
        // paired with the employee records of db.
        totals = w2Totals(*archived, prsnpsht, year, *archived);
        break;
    }
    case W2Source::YearCopy: {
        const std::string name = trimmed(db.get(purgenyr::year_copy));
        if (name.empty())
            throw Refusal("No new-year purge has left a year copy of the check history.", "Create W2 Data");
        totals = w2Totals(db, *yearCopyTable(name), year, db);
        break;
    }
    }
    std::vector<W2Total> copies = totals;
    // Rows and flag change together. A year without checks still empties both tables, sets the
    // flag and gives 0.
    db.transaction([&] {
        db.from(w2tot).remove();
        db.from(w2data2001).remove();
        db.insertAll(w2tot, totals);
        db.insertAll(w2data2001, copies);
        db.set(magw201fd::created, true);
    });
    return static_cast<std::int64_t>(totals.size());
}

bool w2TablesCreated(const Database& db)
{
    return db.get(magw201fd::created);
}

FicaFigures ficaFigures(Decimal tax_max, Decimal tax_percnt)
{
    // Dollars times a percentage are cents, so floor drops the part of a cent and dividing by 100
    // returns to dollars: 90,001 at 6.2 percent makes 558,006.2 cents, hence 5,580.06.
    return {.m_ficalmt = tax_max, .m_taxpcnt = tax_percnt, .m_ficamax = (tax_max * tax_percnt + 0.005_d).floor() / 100};
}

std::optional<FicaFigures> ficaFigures(const Database& db)
{
    const std::optional<Prtaxtab> row = db.from(prtaxtab)
                                            .where(&Prtaxtab::tax_code, std::string(tax_code::fica))
                                            .orderBy({&Prtaxtab::tax_code})
                                            .first();
    if (!row)
        return std::nullopt;
    return ficaFigures(row->tax_max, row->tax_percnt);
}

Decimal benefitsOf(const Check& row)
{
    return row.snp_benw + row.snp_benx + row.snp_beny + row.snp_benz + row.snp_ben1 + row.snp_ben2 + row.snp_ben3 +
           row.snp_ben4 + row.snp_ben5 + row.snp_ben6 + row.snp_ben7 + row.snp_ben8 + row.snp_ben9;
}

// FICA and Medicare wages start from the taxable wages before snp_dedz comes off. With 100,000
// taxable, 5,000 in snp_dedz, a limit of 87,000 and both taxes withheld, m_gross is 95,000, m_fgrs
// 87,000 and m_medwage 100,000.
W2Amounts w2gettot(const W2Total& row, const FicaFigures& figures)
{
    const Decimal taxable = row.taxableWages();
    W2Amounts amounts;
    amounts.m_gross = taxable - row.snp_dedz;
    amounts.m_fgrs = row.snp_fica == 0 ? Decimal() : std::min(taxable, figures.m_ficalmt);
    amounts.m_medwage = row.snp_locwh == 0 ? Decimal() : taxable;
    amounts.fica = row.snp_fica;
    amounts.m_fed = row.snp_fedwh + row.snp_dedf;
    amounts.m_medtax = row.snp_locwh;
    amounts.m_eic = row.snp_dede;
    amounts.m_bene = benefitsOf(row);
    amounts.m_dedz = row.snp_dedz;
    amounts.m_pen = amounts.m_def = row.snp_dedz > 0 ? "X" : " ";
    return amounts;
}

} // namespace talvs::yearend
