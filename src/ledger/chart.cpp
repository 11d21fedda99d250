/*
 * Keeps the rules of the chart of accounts: which numbers are free, which accounts may be deleted,
 * which classes a number may take, and what stands on a T-account. `addAccount` and `accountInUse`
 * work against the database, while the others calculate on the rows or number passed in. Numbers
 * follow two plans, a short and a long one, and the tests for class and debit side accept both,
 * whereas new accounts are numbered in the long plan only. `tAccount` takes the whole journal, so
 * a caller that runs over many accounts can read it once.
 */
#include "ledger/chart.h"

#include "data/ar_payments.h"
#include "data/banking.h"
#include "data/clients.h"
#include "data/company.h"
#include "data/payables.h"
#include "data/receivables.h"
#include "ledger/journal.h"
#include "ledger/tables.h"
#include "platform/store/query.h"

#include <algorithm>
#include <set>

namespace talvs::ledger {
namespace {

using Choices = std::vector<std::pair<std::string, std::string>>;

// A group of accounts as it is numbered in either plan, with the classes it may take. No two
// ranges of the table overlap, so the order of its rows does not affect which one matches; a new
// range must keep it so.
struct ClassRange {
    CodeRange shortPlan;
    CodeRange longPlan;
    Choices classes;
};

const std::vector<ClassRange>& classRanges()
{
    static const std::vector<ClassRange> ranges = {
        {{100, 199},
         {7000, 7999},
         {{"1000", "CURRENT ASSETS"}, {"1100", "PROPERTY AND EQUIPMENT"}, {"1200", "OTHER ASSETS"}}},
        {{300, 399}, {3000, 3999}, {{"3000", "CURRENT LIABILITIES"}, {"3100", "LONG TERM LIABILITIES"}}},
        {{400, 499}, {4000, 4999}, {{"4000", "EQUITY"}}},
        {{900, 999}, {9000, 9999}, {{"9000", "DRAWING"}}},
        {{800, 899}, {8000, 8999}, {{"8000", "NET SALES"}, {"8100", "INTEREST REVENUE"}}},
        {{500, 599},
         {5000, 5999},
         {{"5000", "DIRECT COSTS"},
          {"5100", "SELLING EXPENSES"},
          {"5200", "GENERAL&ADMIN EXPENSES"},
          {"5300", "NON-OPERATING EXPENSES"},
          {"5400", "INCOME TAXES"}}},
        {{600, 699}, {6000, 6999}, {{"6000", "SELLING DEPRECIATION"}, {"6100", "OPERATING DEPRECIATION"}}},
        {{1000, 1099}, {2000, 2999}, {{"2000", "ACCUMULATED DEPRECIATION"}}},
    };
    return ranges;
}

/// The tests of the Delete button, each a table's column.
template <class R, class Owner>
bool named(const Database& db, const Table<R>& table, std::string Owner::*column, const std::string& account)
{
    return db.from(table).where(column, account).exists();
}

// Fills one side of the line and leaves the other at its defaults. The side comes from `debit`,
// not from the sign, so a negative amount stays negative on the side asked for.
Gj sideLine(Date date, bool debit, const Gl& account, Decimal amount, const char* text)
{
    Gj line;
    line.date = date;
    (debit ? line.dacct : line.cacct) = account.glno;
    (debit ? line.damount : line.camount) = amount;
    (debit ? line.dtext : line.ctext) = text;
    return line;
}

} // namespace

// Each range equals a long-plan range in `classRanges`, so an account added here has classes to
// choose from. The list lives for the whole run, and iterators into it stay valid.
const std::vector<NewAccountType>& newAccountTypes()
{
    static const std::vector<NewAccountType> types = {
        {"ASSET", "10 ", 7000, 7999},
        {"LIABILITIES", "20 ", 3000, 3999},
        {"INCOME", "50 ", 8000, 8999},
        {"EXPENSE", "60 ", 5000, 5999},
        {"STOCKHOLDERS' EQUITY", "30 ", 4000, 4999},
        {"DRAWING", "40 ", 9000, 9999},
        {"DEPRECIATION", "70 ", 6000, 6999},
        {"ACCUMULATED DEPRECIATION", "15 ", 2000, 2999},
    };
    return types;
}

// Fills gaps first: with 7000, 7001 and 7003 taken, the range from 7000 gives "7002". Both ends of
// the range can be handed out, and a full range gives nullopt.
std::optional<std::string> getmseq2(const std::vector<Gl>& chart, int low, int high)
{
    std::set<std::int64_t> taken;
    for (const Gl& account : chart)
        taken.insert(val(account.glno).whole());
    for (int number = low; number <= high; ++number) {
        if (!taken.contains(number))
            return std::to_string(number);
    }
    return std::nullopt;
}

Gl addAccount(const Database& db, const NewAccountType& type)
{
    Gl added;
    db.transaction([&] {
        const std::optional<std::string> number = getmseq2(db.from(gl).all(), type.low, type.high);
        if (!number)
            throw Refusal("There is no free number left for this type of account.");
        // The row comes back as stored, with the row id by which the chart editor goes to it.
        added = db.insert(gl, Gl{.glno = *number, .gltype = type.caption, .seq = type.sequence});
    });
    return added;
}

// A blank account would match any company setting that is blank, so `ChartEditor::erase` deals
// with blank numbers before it asks here.
bool accountInUse(const Database& db, const std::string& account)
{
    const std::string number = trimmedRight(account);
    bool used = false;
    db.reading([&] {
        const Prclient company = readCompany(db);
        const std::string accounts[] = {company.ilednum, company.payled, company.alednum, company.arbdebt,
                                        company.ardisc,  company.eicnum, company.advnum,  company.cashno,
                                        company.slednum, company.popled, company.pmdled,  company.punled};
        used = std::ranges::any_of(accounts, [&](const std::string& own) { return trimmedRight(own) == number; }) ||
               named(db, apsnpsht, &Apsnpsht::lednum, number) || named(db, aptrans, &Aptrans::lednum, number) ||
               named(db, apcustmr, &Apcustmr::lednum, number) || named(db, apcustmr, &Apcustmr::llednum, number) ||
               named(db, cacct, &Cacct::lednum, number) || named(db, gjadj, &Gjadj::dacct, number) ||
               named(db, gjadj, &Gjadj::cacct, number) || named(db, artrans, &Artrans::lednum, number) ||
               named(db, arcustmr, &Arcustmr::lednum, number) || named(db, asset, &Asset::lednum, number);
    });
    return used;
}

// "150" lies in the short asset range and gives classes 1000, 1100 and 1200; "250" lies in no
// range and gives the blank pair.
std::vector<std::pair<std::string, std::string>> classChoices(std::string_view account)
{
    for (const ClassRange& range : classRanges()) {
        if (range.shortPlan.contains(account) || range.longPlan.contains(account))
            return range.classes;
    }
    return {{"", ""}};
}

// Compares by value, across both plans: 150 and 7000 are taken as debit, 3000 and 2000 as credit.
bool isTAccountDebitNormal(std::string_view account)
{
    const Decimal value = val(account);
    return (100 <= value && value <= 299) || (500 <= value && value <= 699) || (5000 <= value && value <= 7999);
}

// Collects the account's lines, adds the beginning balance, sorts by date and then splits at
// `from`: later lines are kept, earlier ones are summed or dropped.
TAccount tAccount(const std::vector<Gj>& journal, const Gl& account, Date ledgerStart, Date from, bool broughtForward,
                  bool alwaysBeginning)
{
    const bool debitNormal = isTAccountDebitNormal(account.glno);
    std::vector<Gj> lines;
    for (const Gj& line : journal) {
        if (sameAccount(line.dacct, account.glno) || sameAccount(line.cacct, account.glno))
            lines.push_back(line);
    }
    // Dated at the ledger's start, this line is treated like any other below: when `from` is
    // later, it goes into the sum brought forward, or is dropped without `broughtForward`.
    if (alwaysBeginning || account.begbal != 0)
        lines.push_back(sideLine(ledgerStart, debitNormal, account, account.begbal, "BEGINING BALANCE"));
    // The sort is stable, so journal lines of one date keep the order in which they were passed.
    std::ranges::stable_sort(lines, [](const Gj& a, const Gj& b) { return a.date < b.date; });

    Decimal sum;
    std::vector<Gj> kept;
    for (const Gj& line : lines) {
        // Only the start of the range is tested; callers pass its end to the report as `fdate`.
        if (line.date >= from) {
            kept.push_back(line);
            continue;
        }
        // A line with this account on both sides would be summed by its debit side alone, so it is
        // left out.
        if (!broughtForward || sameAccount(line.dacct, line.cacct))
            continue;
        const bool onDebit = sameAccount(line.dacct, account.glno);
        // The sum grows in the account's normal direction. For a debit account with a beginning
        // balance of 100, a debit of 50 and a credit of 30 before the range, it is 120.
        if (debitNormal)
            sum += onDebit ? line.damount : -line.camount;
        else
            sum += onDebit ? -line.damount : line.camount;
    }
    if (broughtForward && sum != 0)
        kept.insert(kept.begin(), sideLine(from, debitNormal, account, sum, "BALANCE BROUGHT FORWARD"));
    return {.lines = std::move(kept), .anyLine = !lines.empty()};
}

} // namespace talvs::ledger
