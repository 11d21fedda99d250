/*
 * Builds one payee's transaction history from the ledger and sums ledger rows into charges and
 * payments. The history is read once, completed with code texts, discounts and account names,
 * sorted, and then given its running balance, which depends on that order. The period report and
 * the payee's figures take these finished rows, while the ledger-wide figures read the table
 * directly through the same adding rule. Nothing here writes to the database.
 */
#include "payables/history.h"

#include "data/code_tables.h"
#include "data/deductions.h"
#include "data/employees.h"

#include <algorithm>
#include <set>

namespace talvs::payables {
namespace {

/// The running balance adds the codes 300-399 and 500-699 and takes off every other row.
bool raisesRunningBalance(std::string_view code)
{
    const Decimal value = val(code);
    return (300 <= value && value <= 399) || (500 <= value && value <= 699);
}

} // namespace

std::int64_t checkNumberValue(std::string_view cknumber)
{
    // A first character that is not a digit gives 0, so "ACH12", "-5" and a blank come before the
    // numbered checks in an ascending sort, while "1042A" gives 1042.
    const std::string text = trimmed(cknumber);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return 0;
    return val(text).whole();
}

std::vector<HistoryRow> payeeHistory(const Database& db, const Apcustmr& payee)
{
    std::map<std::string, std::string> texts;
    // The first text wins when two rows share a code once trimmed.
    for (const TransactionCode& code : db.from(aptrnscd).all())
        texts.try_emplace(trimmed(code.code), code.text);

    std::vector<HistoryRow> rows;
    db.from(aptrans).where(&Aptrans::number, payee.number).each([&](const Aptrans& row) {
        HistoryRow& line = rows.emplace_back(copyByName<HistoryRow>(row));
        // The rate is a fraction: 200.00 at 0.02 gives 4.00.
        line.amtdisc = (row.amount * row.disc).rounded(2);
        const auto text = texts.find(trimmed(row.transcode));
        if (text != texts.end()) {
            line.code = row.transcode;
            line.text = text->second;
        }
        if (isBlank(line.ledname))
            line.ledname = payee.ledname;
        line.cknumber2 = checkNumberValue(row.cknumber);
    });
    std::ranges::stable_sort(rows, [](const HistoryRow& a, const HistoryRow& b) {
        if (a.transdate != b.transdate)
            return a.transdate < b.transdate;
        if (val(a.transcode) != val(b.transcode))
            return val(a.transcode) > val(b.transcode);
        return a.invoicenbr < b.invoicenbr;
    });
    // Numbered in this order, which re-sorted rows of equal keys then keep.
    Decimal running;
    RowId place = 0;
    for (HistoryRow& row : rows) {
        running += raisesRunningBalance(row.transcode) ? row.amount : -row.amount;
        row.currcrd = running;
        // The row id becomes a place counted from 1, so it no longer identifies the ledger row and
        // cannot be used to write back.
        row.rowId = ++place;
    }
    return rows;
}

void PayableFigures::add(const Aptrans& row)
{
    if (apcode::charges.contains(row.transcode)) {
        charges += row.amount;
        lastCharge = std::max(lastCharge, row.transdate);
    } else if (apcode::payments.contains(row.transcode) || apcode::deductionPayments.contains(row.transcode)) {
        payments += row.amount;
        lastPayment = std::max(lastPayment, row.transdate);
    }
}

PayableFigures figuresOf(const std::vector<HistoryRow>& rows)
{
    PayableFigures figures;
    for (const HistoryRow& row : rows)
        figures.add(row);
    return figures;
}

PayableFigures ledgerFigures(const Database& db)
{
    PayableFigures figures;
    // add() reads just these three columns; a further column that it comes to read must be named
    // here too.
    db.from(aptrans).only({&Aptrans::transcode, &Aptrans::amount, &Aptrans::transdate}).each([&](const Aptrans& row) {
        figures.add(row);
    });
    return figures;
}

Report apprt(const Apcustmr& payee, const std::vector<HistoryRow>& rows, DateRange period)
{
    // Filtering comes after the balances were summed, so the first printed row still carries what
    // went before the period.
    std::vector<HistoryRow> chosen;
    for (const HistoryRow& row : rows)
        if (period.contains(row.transdate))
            chosen.push_back(row);
    return Report{"apPRT", std::move(chosen)}
        .set("mapname", payee.name)
        .set("msnp_number", payee.number)
        .set("sdate", period.first)
        .set("fdate", period.last)
        .with("payee", payee);
}

std::vector<std::string> deductionPayers(const Database& db, const std::string& payee)
{
    std::set<std::string> employees;
    db.from(prdeduct).where(&Prdeduct::apcode, payee).only({&Prdeduct::ded_empnum}).each([&](const Prdeduct& row) {
        employees.insert(row.ded_empnum);
    });
    // The second set sorts by name and folds employees of the same name into one; a number without
    // an employee row adds nothing.
    std::set<std::string> names;
    for (const std::string& number : employees)
        if (const auto employee = db.find(premploy, &Premploy::emp_number, number))
            names.insert(employee->emp_name);
    return {names.begin(), names.end()};
}

} // namespace talvs::payables
