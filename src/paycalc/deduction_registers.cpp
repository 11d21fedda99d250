/*
 * Builds the rows and headings of the deduction registers from the checks of the open cycle and
 * the pay history. deductionRegisters reads what it needs inside one reading block, then joins it
 * in memory: each deduction text whose code is known is matched with each check. companyTotals
 * supplies the two company figures, which are the same on every row of a code. gdedtxt stands
 * apart and only turns the texts into named headings.
 */
#include "paycalc/deduction_registers.h"

#include "paycalc/gross_to_net.h"
#include "platform/core/text.h"

namespace talvs::paycalc {

namespace {

struct CompanyTotals {
    Check year;
    Check quarter;
};

// Each result row carries the sums of one quarter. Every row goes into the year, and the one whose
// number equals `quarter` is kept as well; without such a row the quarter stays blank.
CompanyTotals companyTotals(const Database& db, const std::string& quarter)
{
    std::vector<Output> outputs = {{"qtrnum", &Check::qtrnum}};
    for (const DeductionCode& code : deductionCodes())
        outputs.push_back({recordType<Check>()[code.amount].name, code.amount, Output::Total::Sum});

    CompanyTotals totals;
    for (const AnyRecord& row : db.from(prsnpsht).select(outputs)) {
        Check sums;
        copyByName(row.type(), row.record(), recordType<Check>(), sums);
        addAmounts(totals.year, sums);
        if (sums.qtrnum == quarter)
            totals.quarter = sums;
    }
    return totals;
}

} // namespace

std::map<std::string, std::string> gdedtxt(const Database& db)
{
    constexpr int textWidth = 30;
    const DeductionTexts texts = deductionTexts(db);
    std::map<std::string, std::string> headings;
    for (const char letter : std::string_view("ABCWXYZEOTU123456789")) {
        const std::string code(1, letter);
        const auto text = texts.find(code);
        // A code without a text still gets its heading, as 30 spaces, so a lookup of "txtz" finds
        // an entry either way.
        headings["txt" + lower(code)] = text == texts.end() ? padded("", textWidth) : trimmed(text->second.t_dedtext);
    }
    return headings;
}

std::vector<Forreport> deductionRegisters(const Database& db, const Order& order)
{
    std::vector<Check> checks;
    DeductionTexts texts;
    ByKey<Check> quarters;
    ByKey<Check> years;
    CompanyTotals company;
    db.reading([&] {
        const Term isPaid = db.from(prsnapc).holds(&Check::snp_number, &Check::snp_number);
        checks = db.from(prsnapc).orderBy(order).all();
        texts = deductionTexts(db);
        // The history is narrowed to employees who have a check in the open cycle; rowOrBlank
        // covers those with no history yet.
        quarters = db.from(sq).where(isPaid).byKey(&Check::snp_number);
        years = db.from(sy).where(isPaid).byKey(&Check::snp_number);
        // The first check's date sets the company quarter for the whole register. Without checks
        // there is no date to take and no row to fill.
        if (!checks.empty())
            company = companyTotals(db, quarterText(checks.front().snp_ckdate));
    });

    std::vector<Forreport> rows;
    for (const auto& [letter, text] : texts) {
        const DeductionCode* code = findDeductionCode(letter);
        if (!code)
            continue;
        for (const Check& check : checks) {
            // Amounts of 50, 0 and -5 under one code give a single row, for the 50.
            if (check.*code->amount <= 0)
                continue;
            Forreport& row = rows.emplace_back(check);
            row.code = letter;
            row.m_varnam = "DED" + letter;
            row.amount = check.*code->amount;
            row.amount2 = rowOrBlank(quarters, check.snp_number).*code->amount;
            row.amount3 = rowOrBlank(years, check.snp_number).*code->amount;
            row.msnptot = company.year.*code->amount;
            row.msnpqtr = company.quarter.*code->amount;
            row.t_dedtext = text.t_dedtext;
        }
    }
    return rows;
}

} // namespace talvs::paycalc
