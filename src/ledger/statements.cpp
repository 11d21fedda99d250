/*
 * Computes the comparative income statement and the balance sheet from a chart and a journal held
 * in memory, and stores the results. Each statement first sums the journal per account, puts the
 * sums into the period fields of a copy of the chart, and then derives its printed rows from that
 * copy by classing and sorting them. The computing functions touch no database. The two save
 * functions take a finished statement and write it in one transaction. Sums are keyed by the
 * trimmed account number, so filling and lookup have to trim alike.
 */
#include "ledger/statements.h"

#include "ledger/tables.h"
#include "platform/store/query.h"

#include <algorithm>
#include <map>

namespace talvs::ledger {
namespace {

using Sums = std::map<std::string, Decimal, std::less<>>;

// A blank account gives a space, which matches none of the digits tested below; `front()` on an
// empty string would be undefined.
char firstOf(std::string_view account)
{
    return account.empty() ? ' ' : account.front();
}

bool isIncome(std::string_view account)
{
    return statementSideOf(account) == StatementSide::Income;
}

bool isExpense(std::string_view account)
{
    return statementSideOf(account) == StatementSide::Expense;
}

/// Income and expenses over the period, each in its own direction.
Sums incomeSums(const std::vector<Gj>& journal, Date from, Date to)
{
    Sums sums;
    for (const Gj& line : journal) {
        // Both end dates belong to the period.
        if (line.date < from || line.date > to)
            continue;
        // The four tests are independent, since one line may touch two statement accounts. Income
        // credited 500 and debited 20 ends at 480; an expense debited 500 and credited 20 also
        // ends at 480.
        if (isIncome(line.cacct))
            sums[trimmed(line.cacct)] += line.camount;
        if (isIncome(line.dacct))
            sums[trimmed(line.dacct)] -= line.damount;
        if (isExpense(line.dacct))
            sums[trimmed(line.dacct)] += line.damount;
        if (isExpense(line.cacct))
            sums[trimmed(line.cacct)] -= line.camount;
    }
    return sums;
}

std::optional<Decimal> sumOf(const Sums& sums, std::string_view account)
{
    const auto found = sums.find(trimmed(account));
    if (found == sums.end())
        return std::nullopt;
    return found->second;
}

// Filling to four digits makes text order follow numeric order: 600 becomes "0600" and sorts
// before "5000", which plain text would put first.
std::string numberKey(std::string_view account)
{
    return zeroFilled(val(account).whole(), 4);
}

void clearPeriods(Gl& account)
{
    account.period1 = account.period2 = account.period3 = account.period4 = 0;
}

/// A copy that is written as a new row of another table.
template <class R>
std::vector<Gl> freshRows(const std::vector<R>& rows)
{
    std::vector<Gl> copies;
    for (const R& row : rows) {
        Gl& copy = copies.emplace_back(static_cast<const Gl&>(row));
        // The copied identity belongs to a row of the chart, not to the table that the copy goes
        // into.
        copy.rowId = copy.rowVersion = 0;
    }
    return copies;
}

void writePeriods(const Database& db, const std::vector<Gl>& chart)
{
    std::vector<Gl> stored;
    for (const Gl& account : chart) {
        // An account without a row id has no stored row to update.
        if (account.rowId != 0)
            stored.push_back(account);
    }
    // Pointers are taken once `stored` is complete, because a further `push_back` could move its
    // elements.
    std::vector<Record*> rows;
    for (Gl& account : stored)
        rows.push_back(&account);
    // The figures of the last statement, whatever else has changed in the chart meanwhile
    db.updateRecords(gl, rows, {&Gl::period1, &Gl::period2, &Gl::period3, &Gl::period4}, Database::Recheck::No);
}

} // namespace

std::string statementDate(Date date)
{
    // A missing date prints as nothing, so a range without a start reads " TO March 31, 2026".
    if (date.empty())
        return "";
    return date.monthName() + " " + paddedLeft(std::to_string(date.day()), 2) + ", " + std::to_string(date.year());
}

std::string statementRange(Date from, Date to)
{
    return statementDate(from) + " TO " + statementDate(to);
}

Decimal getexp1(Decimal period2, Decimal totalinc2)
{
    // Without prior income there is nothing to divide by, and the share counts as 0.
    if (totalinc2 == 0)
        return 0;
    Decimal share = period2;
    share /= totalinc2;
    share *= 100;
    // For 250 of 2000 the share is 0.125, then 12.50. Rounding to six places first turns a
    // division remainder such as 12.3449999996 into 12.345 before the cut to two places.
    return share.rounded(6).rounded(2);
}

IncomeStatement incomeStatement(const std::vector<Gl>& chart, const std::vector<Gj>& journal, const Periods& periods)
{
    IncomeStatement statement;
    const Sums current = incomeSums(journal, periods.start3, periods.end3);
    const Sums prior = incomeSums(journal, periods.start2, periods.end2);
    statement.chart = chart;
    for (Gl& account : statement.chart) {
        // Clearing first drops the figures of an earlier statement, also in the two fields that
        // this one leaves unused.
        clearPeriods(account);
        account.period1 = sumOf(current, account.glno).value_or(0);
        account.period2 = sumOf(prior, account.glno).value_or(0);
    }

    std::vector<Gl> rows;
    for (const Gl& account : statement.chart) {
        const std::string number = trimmed(account.glno);
        if (number != accounts::profit && number != accounts::loss)
            rows.push_back(account);
    }
    // The indexes below are handed out in this order, so it decides the order within income and
    // within expenses.
    std::ranges::stable_sort(rows, [](const Gl& a, const Gl& b) {
        return std::pair(a.classtype, numberKey(a.glno)) < std::pair(b.classtype, numberKey(b.glno));
    });
    std::int64_t incomeIndex = 0;
    // Expenses count from 50001, which puts them behind the income accounts in the final sort.
    std::int64_t expenseIndex = 50000;
    for (Gl& row : rows) {
        if (isIncome(row.glno)) {
            row.theindex = ++incomeIndex;
            statement.totalinc1 += row.period1;
            statement.totalinc2 += row.period2;
            row.gltype = getclass(row.classtype);
        }
    }
    for (Gl& row : rows) {
        if (isExpense(row.glno)) {
            row.theindex = ++expenseIndex;
            statement.totalexp1 += row.period1;
            statement.totalexp2 += row.period2;
            row.gltype = getclass(row.classtype);
            // Accounts starting with 6 move behind the other expenses: index 50003 becomes 60003.
            // Their class changes only after `gltype` was taken from the original one.
            if (firstOf(row.glno) == '6') {
                row.theindex += 10000;
                row.classtype = "5900";
            }
        }
    }
    statement.totalnet1 = statement.totalinc1 - statement.totalexp1;
    statement.totalnet2 = statement.totalinc2 - statement.totalexp2;
    std::ranges::stable_sort(rows, [](const Gl& a, const Gl& b) { return a.theindex < b.theindex; });

    for (const Gl& row : rows) {
        IncomeLine& line = statement.rows.emplace_back();
        static_cast<Gl&>(line) = row;
        // `per1` adds shares that are already rounded, so it can differ by some hundredths from
        // the share of the expense total.
        line.getexp1 = getexp1(row.period2, statement.totalinc2);
        if (isExpense(row.glno))
            statement.per1 += line.getexp1;
    }
    return statement;
}

BalanceSheet balanceSheet(const std::vector<Gl>& chart, const std::vector<Gj>& journal, Date asOf, BalanceOrder order)
{
    BalanceSheet sheet;
    Sums sums;
    for (const Gj& line : journal) {
        // There is no start date: a balance takes in every line up to and including `asOf`.
        if (line.date > asOf)
            continue;
        const StatementSide debitSide = statementSideOf(line.dacct);
        const StatementSide creditSide = statementSideOf(line.cacct);
        if (creditSide == StatementSide::LiabilitiesAndEquity)
            sums[trimmed(line.cacct)] += line.camount;
        if (debitSide == StatementSide::LiabilitiesAndEquity)
            sums[trimmed(line.dacct)] -= line.damount;
        // The assets and the drawing by their debit balance
        if (debitSide == StatementSide::Assets || debitSide == StatementSide::Drawing)
            sums[trimmed(line.dacct)] += line.damount;
        if (creditSide == StatementSide::Assets || creditSide == StatementSide::Drawing)
            sums[trimmed(line.cacct)] -= line.camount;
    }
    sheet.chart = chart;
    for (Gl& account : sheet.chart) {
        clearPeriods(account);
        account.period1 = sumOf(sums, account.glno).value_or(0);
    }

    std::vector<BalanceLine> rows;
    for (const Gl& account : sheet.chart)
        static_cast<Gl&>(rows.emplace_back()) = account;
    // One counter per base, so each group is numbered separately in chart order: the first two
    // accounts starting with 3 get 50001 and 50002.
    std::map<int, std::int64_t> running;
    for (BalanceLine& row : rows) {
        // The first digit picks the group, but 1 needs the value too: 150 lies below 200 and gets
        // base 10000, while 1500 gets 40000.
        const char first = firstOf(row.glno);
        const Decimal value = val(row.glno);
        int base = 0;
        if (first == '3')
            base = 50000;
        else if (first == '4')
            base = 60000;
        else if ((first == '1' && value < 200) || first == '7')
            base = 10000;
        else if (first == '2' || first == '1')
            base = 40000;
        else if (first == '9')
            base = 30000;
        // Accounts of no balance-sheet group stay among the rows, without a side amount and
        // outside both totals.
        if (base == 0)
            continue;
        row.theindex = base + ++running[base];
        row.glex = base >= 50000 || base == 30000 ? "3" : "1";
        // A drawing stands on the liabilities-and-equity side, which its debit balance lowers
        row.sideamt = statementSideOf(row.glno) == StatementSide::Drawing ? -row.period1 : row.period1;
        (row.glex == "3" ? sheet.totalass1 : sheet.totallia1) += row.sideamt;
        // These accounts share one class so that they sort together, and they keep the `gltype` of
        // the chart.
        if (base == 40000)
            row.classtype = "1999";
        else
            row.gltype = getclass(row.classtype);
    }
    // Side "1", the assets, sorts before side "3". Within a class the name or the control number
    // decides, then the account number. `theindex` takes no part in this order.
    const auto key = [&](const Gl& row) {
        return std::tuple(row.glex, row.classtype, order == BalanceOrder::ByName ? row.name : row.crename,
                          numberKey(row.glno));
    };
    std::ranges::stable_sort(rows, [&](const BalanceLine& a, const BalanceLine& b) { return key(a) < key(b); });
    sheet.rows = std::move(rows);
    return sheet;
}

void saveIncomeStatement(const Database& db, const IncomeStatement& statement, const Periods& periods)
{
    db.transaction([&] {
        writePeriods(db, statement.chart);
        // The old rows go in the same transaction as the new ones arrive, so the table holds the
        // last statement alone and a failure leaves the former one in place.
        db.from(mergedate).remove();
        db.insert(
            mergedate,
            Mergedate{.start2 = periods.start2, .start3 = periods.start3, .end2 = periods.end2, .end3 = periods.end3});
        db.from(mergepl).remove();
        std::vector<Gl> rows = freshRows(statement.rows);
        db.insertAll(mergepl, rows);
    });
}

void saveBalanceSheet(const Database& db, const BalanceSheet& sheet)
{
    db.transaction([&] {
        writePeriods(db, sheet.chart);
        db.from(mergegl).remove();
        std::vector<Gl> rows = freshRows(sheet.rows);
        db.insertAll(mergegl, rows);
    });
}

} // namespace talvs::ledger
