/*
 * Prepares the W2 forms, the W2 listing and the year-to-date reports from the rows that "Create W2
 * Data" has stored. Each run reads the rows, keeps those of one state, locality or employee where
 * asked, and may merge them per employee and sort them by name. `w2Line()` then works out the
 * printed figures of every row, and the run hands the layout its variables and returns the report.
 * Merging has to come before sorting by name, as `perEmployee()` joins only neighbouring rows.
 */
#include "yearend/w2_reports.h"

#include "data/company.h"
#include "data/employees.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "quarterly/wage_limits.h"
#include "yearend/federal_w2.h"

#include <algorithm>
#include <set>

namespace talvs::yearend {

namespace {

/// The company and unemployment variables of the year-to-date runs.
void companyVariables(Report& report, const Prclient& company)
{
    // The company record goes along as a table of one row, so that a layout can read its columns
    // directly.
    report.with("company", std::vector<Prclient>{company}).set("mmuseap", company.useap);
    quarterly::setCompanyVariables(report, company);
}

/// The state and local runs' own variables: the page and report sums at zero.
void stateVariables(Report& report, const StateAnswer& state)
{
    // The local runs come through here too, with a blank state name and the company's own state
    // limit and rate.
    report.set("m_stlmt", state.m_stlmt)
        .set("m_srate", state.m_srate)
        .set("m_sname", padded(state.m_sname, 2))
        .set("m_title", std::string("STATE"))
        .set("m_idvar", std::string("CLT_SID"))
        .set("m_status", std::string("N"))
        .set("m_pcnt", 0)
        .set("m_rcnt", 0);
    for (const char* sum : {"m_pqgrs", "m_pexcess", "m_rqgrs", "m_rexcess", "m_pSTATE", "m_rSTATE"})
        report.set(sum, Decimal());
}

// Keeps the order and number of the rows; any filtering, merging or sorting must be done before
// this.
std::vector<W2Line> linesOf(const std::vector<W2Total>& rows, const FicaFigures& fica, const W2Limits& limits)
{
    std::vector<W2Line> lines;
    lines.reserve(rows.size());
    for (const W2Total& row : rows)
        lines.push_back(w2Line(row, fica, limits));
    return lines;
}

// The first test keeps the query from running on tables that have not been made; the second turns
// their absence into a refusal with the caller's message. Tables that exist but hold no rows give
// an empty list and no refusal. Rows come in row order, on which `perEmployee()` depends.
std::vector<W2Total> readCreated(const Database& db, const Table<W2Total>& table, const char* missing,
                                 const char* title)
{
    std::vector<W2Total> rows;
    db.reading([&] {
        if (w2TablesCreated(db))
            rows = db.from(table).orderBy({rowId()}).all();
    });
    if (!w2TablesCreated(db))
        throw Refusal(missing, title);
    return rows;
}

// Lets a report be made even when the tax table yields no FICA figures; the W2 amounts are then
// worked out from default figures.
FicaFigures figuresOrZero(const Database& db)
{
    return ficaFigures(db).value_or(FicaFigures{});
}

} // namespace

void w2var(W2Variables& v)
{
    // The values to be kept are copied out first, because the assignment below overwrites the
    // whole structure.
    const Decimal eic = v.m_eic, dedz = v.m_dedz;
    const Decimal seic = v.m_seic, teic = v.m_teic, sben = v.m_sben, tben = v.m_tben, sz = v.m_sz, tz = v.m_tz;
    const Decimal ficalmt = v.m_ficalmt, ficamax = v.m_ficamax, taxpcnt = v.m_taxpcnt;
    // The blanks and zeros come from the structure's own initialisers. A member added later is
    // therefore cleared here unless it is also saved above and put back below.
    v = W2Variables{};
    v.m_eic = eic, v.m_dedz = dedz;
    v.m_seic = seic, v.m_teic = teic, v.m_sben = sben, v.m_tben = tben, v.m_sz = sz, v.m_tz = tz;
    v.m_ficalmt = ficalmt, v.m_ficamax = ficamax, v.m_taxpcnt = taxpcnt;
}

// Unlike `w2var()`, this clears `m_ficalmt` and `m_ficamax`, so both must be filled again before
// `w2Forms()` uses them. `m_taxpcnt`, `m_eic`, `m_dedz` and the box flags stay. A total added to
// the structure is cleared only if it is listed here.
void resetmag(W2Variables& v)
{
    for (Decimal* amount :
         {&v.m_sfgrs, &v.m_totfgrs, &v.m_subgrs, &v.m_totgrs,  &v.m_subfica, &v.m_totfica, &v.m_subfed, &v.m_totfed,
          &v.m_seic,  &v.m_teic,    &v.m_sben,   &v.m_tben,    &v.m_sz,      &v.m_tz,      &v.m_smedw,  &v.m_tmedw,
          &v.m_smedt, &v.m_tmedt,   &v.m_fgrs,   &v.m_medwage, &v.m_medtax,  &v.m_ficalmt, &v.m_ficamax})
        *amount = {};
    v.m_subcnt = v.m_totcnt = 0;
}

// The names are spelled out by hand, so a new member reaches the layouts only once it is added to
// one of these lists. Returns the report it was given, for chaining.
Report& withVariables(Report& report, const W2Variables& v)
{
    const std::pair<const char*, Decimal> amounts[] = {
        {"fica", v.fica},           {"m_fgrs", v.m_fgrs},       {"m_sfgrs", v.m_sfgrs},     {"m_ficagrs", v.m_ficagrs},
        {"m_subfed", v.m_subfed},   {"m_subfica", v.m_subfica}, {"m_subgrs", v.m_subgrs},   {"m_medwage", v.m_medwage},
        {"m_fica", v.m_fica},       {"m_medtax", v.m_medtax},   {"m_totfgrs", v.m_totfgrs}, {"m_totgrs", v.m_totgrs},
        {"m_totfica", v.m_totfica}, {"m_totfed", v.m_totfed},   {"m_tmedw", v.m_tmedw},     {"m_tmedt", v.m_tmedt},
        {"m_smedw", v.m_smedw},     {"m_smedt", v.m_smedt},     {"m_tips", v.m_tips},       {"m_fed", v.m_fed},
        {"m_stat", v.m_stat},       {"m_gross", v.m_gross},     {"m_bene", v.m_bene},       {"m_eic", v.m_eic},
        {"m_dedz", v.m_dedz},       {"m_loca", v.m_loca},       {"m_ltax", v.m_ltax},       {"m_seic", v.m_seic},
        {"m_teic", v.m_teic},       {"m_sben", v.m_sben},       {"m_tben", v.m_tben},       {"m_sz", v.m_sz},
        {"m_tz", v.m_tz},           {"m_ficalmt", v.m_ficalmt}, {"m_ficamax", v.m_ficamax}, {"m_taxpcnt", v.m_taxpcnt}};
    for (const auto& [name, value] : amounts)
        report.set(name, value);
    const std::pair<const char*, std::string> texts[] = {
        {"m_lname", v.m_lname}, {"m_statnm", v.m_statnm}, {"m_sta", v.m_sta}, {"m_dec", v.m_dec}, {"m_pen", v.m_pen},
        {"m_lea", v.m_lea},     {"m_942", v.m_942},       {"m_sub", v.m_sub}, {"m_def", v.m_def}, {"m_voi", v.m_voi}};
    for (const auto& [name, value] : texts)
        report.set(name, value);
    return report.set("m_totcnt", v.m_totcnt).set("m_subcnt", v.m_subcnt);
}

W2Line w2Line(const W2Total& row, const FicaFigures& fica, const W2Limits& limits)
{
    W2Line line;
    // Copies just the columns of the stored total; the added columns of the line are filled one by
    // one below.
    static_cast<W2Total&>(line) = row;
    // One call supplies all the box figures, so the wages, taxes and flags of a line rest on the
    // same FICA figures.
    const W2Amounts amounts = w2gettot(row, fica);
    line.taxable = row.taxableWages();
    line.w2_wages = amounts.m_gross;
    line.w2_fed = amounts.m_fed;
    line.w2_sswages = amounts.m_fgrs;
    line.w2_sstax = amounts.fica;
    line.w2_medwages = amounts.m_medwage;
    line.w2_medtax = amounts.m_medtax;
    line.w2_eic = amounts.m_eic;
    line.w2_bene = amounts.m_bene;
    line.w2_dedz = amounts.m_dedz;
    line.w2_pen = trimmed(amounts.m_pen);
    line.w2_def = trimmed(amounts.m_def);
    // With 120.00 in `snp_statwh` and 15.00 in `snp_deds`, the line shows 135.00.
    line.w2_sttax = row.snp_statwh + row.snp_deds;
    // The federal file keeps in snp_check the number after the one that its 2W line gave the row.
    if (!isBlank(row.snp_check))
        line.w2_control = std::to_string(val(row.snp_check).scaled(0) - 1);
    // The state limit serves two of these, `get_sxxu` and `get_yxxx`. The state and local runs
    // pass 0 as the FICA limit, so `get_yxxf` carries a real limit only in `federalYtd()` and
    // `w2Forms()`.
    line.get_sxxu = quarterly::get_sxxu(row, limits.m_stlmt);
    line.get_yxxf = quarterly::get_yxxf(row, limits.m_ficlmt);
    line.get_yxxu = quarterly::get_yxxu(row, limits.m_fedlmt);
    line.get_yxxx = quarterly::get_yxxx(row, limits.m_stlmt);
    return line;
}

// Compares each row with the last total only. Numbers in the order 5, 5, 7, 5 give three rows, the
// last 5 on its own, so an employee's rows must lie together on entry. Columns that are not
// amounts, such as the tax codes, stay those of the first row.
std::vector<W2Total> perEmployee(const std::vector<W2Total>& rows)
{
    std::vector<W2Total> totals;
    for (const W2Total& row : rows) {
        if (!totals.empty() && totals.back().snp_number == row.snp_number)
            addAmounts(totals.back(), row);
        else
            totals.push_back(row);
    }
    return totals;
}

// The number parts employees of the same name. The sort is stable, so several rows of one employee
// keep their stored order, which matters where rows are not merged, as in `stateList()` and
// `w2Forms()`.
void byNameAndNumber(std::vector<W2Total>& rows)
{
    std::ranges::stable_sort(rows, [](const W2Total& a, const W2Total& b) {
        return std::tie(a.emp_name, a.snp_number) < std::tie(b.emp_name, b.snp_number);
    });
}

// Padding both sides makes a code stored without its trailing blanks match one that has them: "AB"
// equals "AB  ". A blank `m_lname` picks the rows without a local code.
bool ofLocality(const W2Total& row, const std::string& m_lname)
{
    return padded(row.emp_lctax, 4) == padded(m_lname, 4);
}

bool ofState(const W2Total& row, const std::string& m_sname)
{
    return padded(row.emp_sttax, 2) == padded(m_sname, 2);
}

std::vector<W2Total> w2totRows(const Database& db)
{
    return readCreated(db, w2tot, w2totMissing, w2totMissingTitle);
}

// The set both drops duplicates and sorts. Codes are returned as stored, and a blank code is
// listed like any other.
std::vector<std::string> localCodes(const Database& db)
{
    std::set<std::string> codes;
    for (const W2Total& row : readCreated(db, w2data2001, w2dataMissing, w2dataMissingTitle))
        codes.insert(row.emp_lctax);
    return {codes.begin(), codes.end()};
}

Report localYtd2001(const Database& db, const std::string& m_lname, Decimal m_limit)
{
    std::vector<W2Total> rows = readCreated(db, w2data2001, w2dataMissing, w2dataMissingTitle);
    // Filtering before merging keeps out amounts of other localities: an employee with 300.00 here
    // and 200.00 elsewhere is shown with 300.00.
    std::erase_if(rows, [&](const W2Total& row) { return !ofLocality(row, m_lname); });
    std::vector<W2Total> ww2 = perEmployee(rows);
    byNameAndNumber(ww2);
    const Prclient company = readCompany(db);
    // `m_limit` plays no part in these figures; it only reaches the layout as a variable. The
    // limits used are those of the company record.
    Report report{"yloc2001", linesOf(ww2, figuresOrZero(db), {0, company.clt_flmt, company.clt_slmt})};
    companyVariables(report, company);
    stateVariables(report, {"  ", company.clt_slmt, company.clt_srate});
    report.set("m_lname", m_lname).set("m_limit", m_limit);
    return report;
}

// No filter is applied, so an employee's neighbouring rows from several states or localities
// become one line.
Report federalYtd(const Database& db, const FederalYtdRates& rates)
{
    std::vector<W2Total> ww2 = perEmployee(w2totRows(db));
    byNameAndNumber(ww2);
    const Prclient company = readCompany(db);
    // The FICA limit of `rates` decides `get_yxxf`, while the W2 box figures use the tax table's
    // own FICA figures.
    Report report{"yfed", linesOf(ww2, figuresOrZero(db), {rates.m_ficlmt, company.clt_flmt, company.clt_slmt})};
    companyVariables(report, company);
    // `m_ficarate` and `mficarate` are separate variables: the first takes the rate given, the
    // second starts at zero.
    report.set("m_ficlmt", rates.m_ficlmt)
        .set("m_ficarate", rates.m_ficarate)
        .set("mficarate", Decimal())
        .set("mmedrate", rates.mmedrate)
        .set("mmedlimit", 99999999.99_d)
        .set("mqtrnum", std::string(" "))
        .set("m_empnum", std::string(9, ' '))
        .set("m_pcnt", 0)
        .set("m_rcnt", 0);
    // The federal run's accumulators, at zero as a company's own layout expects them.
    for (const char* sum : {"m_qgross", "m_adjqgrs", "m_qnontax", "m_qfedwh",  "m_qdedz",  "m_ynontax", "m_ydedz",
                            "m_ygross", "m_yskpay",  "m_qfica",   "m_fexcess", "m_qtax",   "m_adjtax",  "m_ficawh",
                            "m_fw",     "m_adjygrs", "m_excess",  "m_pqgrs",   "m_pqadj",  "m_pexcess", "m_pfedwh",
                            "m_pfica",  "m_rqgrs",   "m_rqadj",   "m_rexcess", "m_rfedwh", "m_rfica"})
        report.set(sum, Decimal());
    return report;
}

// The limit comes from the state question's answer and not from the company record, both for the
// line figures and for the variables.
Report stateYtd(const Database& db, const StateAnswer& state)
{
    std::vector<W2Total> rows = w2totRows(db);
    std::erase_if(rows, [&](const W2Total& row) { return !ofState(row, state.m_sname); });
    std::vector<W2Total> ww2 = perEmployee(rows);
    byNameAndNumber(ww2);
    const Prclient company = readCompany(db);
    Report report{"ysta", linesOf(ww2, figuresOrZero(db), {0, company.clt_flmt, state.m_stlmt})};
    companyVariables(report, company);
    stateVariables(report, state);
    return report;
}

// Rows are not merged here, so an employee with two rows for the state is listed twice, one below
// the other.
Report stateList(const Database& db, const StateAnswer& state)
{
    std::vector<W2Total> rows = w2totRows(db);
    std::erase_if(rows, [&](const W2Total& row) { return !ofState(row, state.m_sname); });
    byNameAndNumber(rows);
    const Prclient company = readCompany(db);
    Report report{"listw2", linesOf(rows, figuresOrZero(db), {0, company.clt_flmt, state.m_stlmt})};
    companyVariables(report, company);
    stateVariables(report, state);
    // Starts from blank variables, so the layout gets zeros and empty boxes except for the three
    // FICA figures, which also stay at zero when the tax table has none.
    W2Variables variables;
    if (const auto fica = ficaFigures(db))
        variables.m_ficalmt = fica->m_ficalmt, variables.m_ficamax = fica->m_ficamax,
        variables.m_taxpcnt = fica->m_taxpcnt;
    withVariables(report, variables);
    return report;
}

Report localYtd(const Database& db, const std::string& m_lname)
{
    std::vector<W2Total> rows = w2totRows(db);
    std::erase_if(rows, [&](const W2Total& row) { return !ofLocality(row, m_lname); });
    std::vector<W2Total> ww2 = perEmployee(rows);
    byNameAndNumber(ww2);
    const Prclient company = readCompany(db);
    // Collects the numbers after merging, so that the query below fetches only the employees who
    // are on the report.
    std::vector<Value> numbers;
    for (const W2Total& row : ww2)
        numbers.push_back(Value(row.snp_number));
    std::vector<Premploy> people = db.from(premploy).where(col(&Premploy::emp_number).in(numbers)).all();
    Report report{"yloc", linesOf(ww2, figuresOrZero(db), {0, company.clt_flmt, company.clt_slmt})};
    companyVariables(report, company);
    stateVariables(report, {"  ", company.clt_slmt, company.clt_srate});
    // Links each line to its employee record by matching `snp_number` with `emp_number`, which
    // lets the layout print columns that the totals lack.
    report.set("m_lname", m_lname).relate("premploy", std::move(people), &Premploy::emp_number, "snp_number");
    return report;
}

// Every stored row gives its own line, as nothing is merged. With `byName` false the rows stay in
// stored order.
Report w2Forms(const Database& db, const std::string& layout, const std::string& ww, const W2Variables& variables,
               bool byName)
{
    std::vector<W2Total> rows = w2totRows(db);
    if (byName)
        byNameAndNumber(rows);
    // Trailing blanks of `ww` are dropped before comparing, so "123  " finds employee "123"; a
    // number that matches no row leaves a report without lines.
    if (!isBlank(ww))
        std::erase_if(rows, [&](const W2Total& row) { return row.snp_number != trimmedRight(ww); });
    const Prclient company = readCompany(db);
    // These figures come from the caller's variables and not from the tax table, so the caller
    // must have filled them in beforehand. The order is limit, rate, maximum.
    const FicaFigures fica{variables.m_ficalmt, variables.m_taxpcnt, variables.m_ficamax};
    Report report{layout, linesOf(rows, fica, {fica.m_ficalmt, company.clt_flmt, company.clt_slmt})};
    // Passes only the company record; the unemployment variables that `companyVariables()` sets
    // for the other runs are not set here.
    report.with("company", std::vector<Prclient>{company});
    withVariables(report, variables);
    return report;
}

} // namespace talvs::yearend
