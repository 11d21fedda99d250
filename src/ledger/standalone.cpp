/*
 * Builds statements and listings of operations from a chart of accounts and a journal that the
 * caller hands over; just `closeIntoEquity` goes to the database, where it reads the chart anew,
 * has `getequ` close it and writes the balances back. Income and expense are told apart by
 * `isIncome` and `isExpense`, while the places that test `accounts::income` leave 700-799 out. The
 * class statements copy accounts into rows, give them a place through `newseq`, gather headings
 * and totals in a separate vector, then join and sort the two. A row whose `newseq` is still 0 has
 * not been placed, and the section helpers rely on that to take an account once.
 */
#include "ledger/standalone.h"

#include "ledger/statements.h"
#include "ledger/tables.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <algorithm>

namespace talvs::ledger {
namespace {

bool in(std::string_view account, int first, int last)
{
    return CodeRange{first, last}.contains(account);
}

// These programs count income and expense by their own variant of the account types, in which 700-799 is income
bool isIncome(std::string_view account)
{
    return standaloneKindOf(account) == IncomeKind::Income;
}

bool isExpense(std::string_view account)
{
    return standaloneKindOf(account) == IncomeKind::Expense;
}

// Lookups that go through this match accounts by value, so two texts with the same whole value are
// one account. `sameNumber` further down compares the text instead.
std::int64_t number(std::string_view account)
{
    return val(account).whole();
}

/// Texts compared as the exact comparison does: the shorter filled out with blanks.
bool textBetween(std::string_view text, std::string_view low, std::string_view high)
{
    // The order is that of text, not of value, so a three-digit range also takes longer numbers:
    // "5000" lies between "500 " and "699 " because a blank sorts before a digit.
    const std::string value = padded(text, 4);
    return value >= padded(low, 4) && value <= padded(high, 4);
}

} // namespace

std::string classDate(Date date)
{
    return statementDate(date);
}

// Lists the income and expense accounts that have a balance and adds up each kind. Balances are
// added with the sign they are stored with, so a negative one lowers its total.
StoredIncome getinc(const std::vector<Gl>& chart)
{
    StoredIncome result;
    for (const Gl& account : chart) {
        // The income type alone: 700-799 is not taken
        if (account.balance != 0 && (isExpense(account.glno) || accounts::income.contains(account.glno)))
            result.rows.push_back(account);
    }
    std::ranges::stable_sort(
        result.rows, [](const Gl& a, const Gl& b) { return std::tie(a.seq, a.name) < std::tie(b.seq, b.name); });
    // The rows were picked as expense or as income type, so whatever is not income here belongs to
    // the expense total.
    for (const Gl& account : result.rows)
        (isIncome(account.glno) ? result.trev : result.texp) += account.balance;
    return result;
}

// Closes the year's result in the caller's chart, which is left sorted by account text. With
// income 500, account 400 at 1000 and drawing 900 at 200, account 400 ends at 1000 + 500 - 200 =
// 1300 and the drawing at 0. An account that cannot be found adds a message to `missing`, and the
// run goes on.
OwnersEquity getequ(std::vector<Gl>& chart, Decimal myincome)
{
    std::ranges::stable_sort(chart, [](const Gl& a, const Gl& b) { return a.glno < b.glno; });
    OwnersEquity result;
    // The pointer leads into `chart` itself, so a change through it changes the caller's row. It
    // stays valid because the chart is neither resized nor sorted again below.
    const auto find = [&](std::int64_t value) -> Gl* {
        const auto found = std::ranges::find_if(chart, [&](const Gl& row) { return number(row.glno) == value; });
        return found == chart.end() ? nullptr : &*found;
    };
    // Both totals are taken before anything is posted, so they show equity and drawing as they
    // stood ahead of the closing.
    for (const Gl& account : chart) {
        if (accounts::equity.contains(account.glno))
            result.mcurequ += account.balance;
        if (accounts::drawing.contains(account.glno))
            result.mcurdra += account.balance;
    }
    if (const Gl* capital = find(400))
        result.capname = capital->name;
    if (const Gl* drawing = find(900))
        result.drawname = drawing->name;
    if (Gl* capital = find(400))
        capital->balance += myincome;
    else
        result.missing.push_back("Equity Account 400 Not Found");
    // Each drawing into the equity account of its plan, 5000 or 500 lower; the four-digit plan first
    for (const auto& [plan, offset] :
         {std::pair{accounts::drawing.longPlan, 5000}, std::pair{accounts::drawing.shortPlan, 500}}) {
        for (const Gl& drawing : chart) {
            if (!plan.contains(drawing.glno))
                continue;
            // A drawing account 900 in the short plan gives 900 - 500 = 400, the equity account
            // that bears it.
            const std::int64_t target = number(drawing.glno) - offset;
            if (Gl* equity = find(target))
                equity->balance -= drawing.balance;
            else
                result.missing.push_back("Equity Account " + paddedLeft(std::to_string(target), 10) + " Not Found");
        }
    }
    // This has to follow the postings above, which still read the drawing balances that are set to
    // 0 here.
    for (Gl& account : chart) {
        // 700-799 keeps its balance
        if (isExpense(account.glno) || accounts::income.contains(account.glno) ||
            accounts::drawing.contains(account.glno))
            account.balance = 0;
    }
    return result;
}

// Whatever the caller has in `chart` is replaced by the stored accounts, and on return it holds
// them closed. Reading, closing and writing share one transaction, so the new balances rest on the
// ones read in it.
OwnersEquity closeIntoEquity(const Database& db, Decimal myincome, std::vector<Gl>& chart)
{
    OwnersEquity equity;
    db.transaction([&] {
        chart = db.from(gl).orderBy({rowId()}).all();
        equity = getequ(chart, myincome);
        // The pointers are gathered after `getequ` because its sort moves the rows; taken earlier,
        // they would point at other accounts.
        std::vector<Record*> rows;
        for (Gl& account : chart)
            rows.push_back(&account);
        db.updateRecords(gl, rows, {&Gl::balance}, Database::Recheck::No);
    });
    return equity;
}

// Gives the balance sheet's rows in `seq` order, with accumulated depreciation taken off its
// asset. The chart is copied first, so the caller's order and balances stay as they are.
std::vector<SheetRow> getbal(const std::vector<Gl>& chart)
{
    std::vector<Gl> ordered = chart;
    std::ranges::stable_sort(ordered, [](const Gl& a, const Gl& b) { return a.seq < b.seq; });
    std::vector<SheetRow> sheet;
    for (const Gl& account : ordered) {
        // The balance sheet's types, and the numbers below every range
        const std::string& a = account.glno;
        // An account with a type is taken by that type; one without a type counts just when its
        // value is below the first short-plan asset number. Accounts with a zero balance are
        // dropped in either case.
        const AccountType* type = accountTypeOf(a);
        const bool onSheet = type ? type == &accounts::assets || type == &accounts::accumulatedDepreciation ||
                                        type == &accounts::liabilities || type == &accounts::equity
                                  : val(a) < accounts::assets.shortPlan.first;
        if (account.balance == 0 || !onSheet)
            continue;
        SheetRow& row = sheet.emplace_back();
        row.seq = account.seq;
        row.glno = account.glno;
        row.gltype = account.gltype;
        row.name = account.name;
        row.balance = account.balance;
        const std::int64_t s = number(account.seq);
        static constexpr std::pair<int, const char*> captions[] = {
            {14, "ASSETS"},      {19, "ACCUMULATED DEPRECIATION"},
            {29, "LIABILITIES"}, {39, "STOCKHOLDERS' EQUITY"},
            {49, "DRAWING"},     {59, "INCOME"},
            {69, "EXPENSE"},     {79, "DEPRECIATION"}};
        // The bounds rise, so the first one that is not below `s` decides: 14 gives ASSETS, 15
        // gives ACCUMULATED DEPRECIATION. A negative `seq` or one above 79 sets no caption. The
        // caption rests on `seq` alone, while the choice of accounts above rests on the account
        // number.
        if (s >= 0) {
            for (const auto& [upTo, caption] : captions) {
                if (s <= upTo) {
                    row.mname = caption;
                    break;
                }
            }
        }
    }
    // Accumulated depreciation is netted against its asset's row; without that row it stays on the sheet. This sheet
    // pairs 1000-1200 with 100-300, past the type's 1000-1099
    std::vector<SheetRow> netted;
    for (const SheetRow& row : sheet) {
        if (row.mname == "ACCUMULATED DEPRECIATION" && (in(row.glno, 1000, 1200) || in(row.glno, 2000, 2999))) {
            // Accumulated depreciation 1010 belongs to asset 1010 - 900 = 110, and 2010 to 2010 +
            // 5000 = 7010. If 110 stands at 100 and 1010 at 40, the asset shows 60 and the row of
            // 1010 is left out.
            const std::int64_t asset = in(row.glno, 1000, 1200) ? number(row.glno) - 900 : number(row.glno) + 5000;
            // The search covers `sheet`, which holds no zero balances, so depreciation whose asset
            // has a zero balance finds no partner and keeps its own row.
            const auto found = std::ranges::find_if(sheet, [&](const SheetRow& other) {
                return number(other.glno) == asset && other.mname != "ACCUMULATED DEPRECIATION";
            });
            if (found != sheet.end()) {
                found->balance -= row.balance;
                continue;
            }
        }
        netted.push_back(row);
    }
    // The asset rows were changed in `sheet` after some were copied: take their netted balances
    for (SheetRow& row : netted) {
        // Each netted row was copied from `sheet`, so the search finds a row for it and the result
        // needs no test against the end.
        const auto same = std::ranges::find_if(sheet, [&](const SheetRow& other) { return other.glno == row.glno; });
        row.balance = same->balance;
    }
    return netted;
}

// Lists the income and expense lines of a month or a year, with their totals. `Newstop` picks
// accounts by ranges of text, the other members by account kind. A month outside 1-12 leaves
// `result.month` unset and gives `Newstop` and `Stop` no rows, while the yearly members don't use
// it to choose lines.
OperationsStatement operations(Operations member, const std::vector<Gj>& journal, int month, Date ddate)
{
    OperationsStatement result;
    const bool validMonth = 1 <= month && month <= 12;
    if (validMonth)
        result.month = Date(ddate.year(), month, 1);
    if (member == Operations::Newstop) {
        for (const Gj& line : journal) {
            // Just the month number is compared here, so lines of that month are taken whatever
            // their year; the year of `ddate` goes into `result.month` alone.
            if (!validMonth || line.date.empty() || line.date.month() != month)
                continue;
            const bool credit = textBetween(line.cacct, "800", "899");
            if (!(credit || textBetween(line.dacct, "500", "699") || textBetween(line.dacct, "5000", "5999") ||
                  textBetween(line.dacct, "8000", "8900")))
                continue;
            Gj row = line;
            // A line that qualifies on both sides becomes one row, that of its credit account.
            // Since `dacct` now holds the 800-899 account, the row counts as income below and not
            // as expense as well.
            if (credit) {
                // The credit account's row counts its credit amount
                row.dacct = row.cacct;
                row.damount = row.camount;
            }
            result.rows.push_back(row);
        }
        for (const Gj& row : result.rows) {
            if (textBetween(row.cacct, "800", "899") || textBetween(row.cacct, "8000", "8999"))
                result.dinc += row.damount;
            if (textBetween(row.dacct, "500", "699") || textBetween(row.dacct, "5000", "6999"))
                result.dexp += row.damount;
        }
        std::ranges::stable_sort(result.rows, [](const Gj& a, const Gj& b) { return a.dacct > b.dacct; });
        return result;
    }

    DateRange period;
    if (member == Operations::Stop) {
        // The first day of the next month less one day is the last day of this one, whatever its
        // length: for February it is the day before 1 March.
        if (validMonth)
            period = {result.month, result.month.plusMonths(1) - 1};
    } else {
        period = {Date(ddate.year(), 1, 1), Date(ddate.year(), 12, 31)};
    }
    // Only `Getstop` lets the profit or loss accounts through; for the other members that come
    // this far, `taken` leaves them out.
    const bool withClosing = member == Operations::Getstop;
    const auto taken = [&](std::string_view account) {
        if (isBlank(account) || standaloneKindOf(account) == IncomeKind::None)
            return false;
        return withClosing || !isProfitOrLoss(account);
    };
    // Credit rows are kept apart and added after the debit rows. The stable sort then keeps debits
    // ahead of credits where account and name are equal.
    std::vector<Gj> credits;
    for (const Gj& line : journal) {
        if (period.first.empty() || !period.contains(line.date))
            continue;
        // A line with both sides taken yields two rows, one for each account. The credit side's
        // account, name, text and amount are moved into the debit fields, so that sorting and
        // adding up need to look at one set of fields.
        if (taken(line.cacct)) {
            Gj row = line;
            row.dacct = line.cacct;
            row.dname = line.cname;
            row.dtext = line.ctext;
            // Amounts carry the sign of their own kind: a credit of 100 to income is +100 and a
            // credit of 30 to an expense is -30. The debit side below mirrors this, with income
            // negative and expense positive.
            row.damount = isIncome(line.cacct) ? line.camount : -line.camount;
            credits.push_back(row);
        }
        if (taken(line.dacct)) {
            Gj row = line;
            if (isIncome(line.dacct))
                row.damount = -line.damount;
            result.rows.push_back(row);
        }
    }
    result.rows.insert(result.rows.end(), credits.begin(), credits.end());
    std::ranges::stable_sort(
        result.rows, [](const Gj& a, const Gj& b) { return std::tie(a.dacct, a.dname) > std::tie(b.dacct, b.dname); });
    // The signs were settled when the rows were made, so a plain sum gives the net income and the
    // net expense.
    for (const Gj& row : result.rows) {
        if (isIncome(row.dacct))
            result.dinc += row.damount;
        else if (isExpense(row.dacct))
            result.dexp += row.damount;
    }
    return result;
}

namespace {

bool sameNumber(const ClassRow& row, std::string_view account)
{
    return trimmedRight(row.glno) == trimmedRight(account);
}

/// The journal's lines of a period with an income or expense account on either side, each once, accumulated into
/// the rows of those accounts and into the income and expense totals.
void accumulate(std::vector<ClassRow>& rows, const std::vector<Gj>& journal, DateRange window, Decimal& income,
                Decimal& expense)
{
    // The balances restart at each call while `income` and `expense` keep adding to what the
    // caller passes in. After several calls the rows therefore show the last window alone.
    for (ClassRow& row : rows)
        row.balance = 0;
    // Gives null for a blank account and for one without a row; the side of the line is then left
    // out of the totals too.
    const auto rowOf = [&](std::string_view account) -> ClassRow* {
        if (isBlank(account))
            return nullptr;
        const auto found = std::ranges::find_if(rows, [&](const ClassRow& row) { return sameNumber(row, account); });
        return found == rows.end() ? nullptr : &*found;
    };
    for (const Gj& line : journal) {
        if (!window.contains(line.date))
            continue;
        const bool debitCounts = !isBlank(line.dacct) && (isIncome(line.dacct) || isExpense(line.dacct));
        const bool creditCounts = !isBlank(line.cacct) && (isIncome(line.cacct) || isExpense(line.cacct));
        if (!debitCounts && !creditCounts)
            continue;
        // Debit and credit are posted independently, so a line between two listed accounts changes
        // both rows. A debit of 40 to an expense adds 40 to its row and to `expense`; a credit of
        // 40 to the same account takes it off again.
        if (ClassRow* row = rowOf(line.dacct)) {
            if (isIncome(row->glno)) {
                row->balance -= line.damount;
                income -= line.damount;
            } else {
                row->balance += line.damount;
                expense += line.damount;
            }
        }
        if (ClassRow* row = rowOf(line.cacct)) {
            if (isIncome(row->glno)) {
                row->balance += line.camount;
                income += line.camount;
            } else {
                row->balance -= line.camount;
                expense -= line.camount;
            }
        }
    }
}

// `newseq` is not set here, so the row counts as not yet placed until a section takes it.
ClassRow rowFrom(const Gl& account)
{
    ClassRow row;
    row.glno = account.glno;
    row.seq = account.seq;
    row.name = account.name;
    row.balance = account.balance;
    row.classtype = account.classtype;
    return row;
}

ClassRow caption(std::int64_t position, const std::string& text, Decimal total = 0)
{
    ClassRow row;
    row.newseq = position;
    row.leftfield = text;
    row.field3 = total;
    return row;
}

/// Places the rows that `belongs` takes, in name order, at base + 10 + k, and says how many: x is 10 + that.
template <class Take, class Place>
std::int64_t section(std::vector<ClassRow>& rows, std::int64_t base, Take belongs, Place place, int rule)
{
    // The pointers lead into `rows`, which must not grow while they are in use. A row that an
    // earlier section placed is passed over, so the order of the calls decides where an account
    // goes if two sections would take it.
    std::vector<ClassRow*> taken;
    for (ClassRow& row : rows) {
        if (row.newseq == 0 && belongs(row))
            taken.push_back(&row);
    }
    std::ranges::stable_sort(taken, [](const ClassRow* a, const ClassRow* b) { return a->name < b->name; });
    // With base 1000 and three rows the places are 1011, 1012 and 1013, and 13 is returned, so the
    // caller's total goes to 1000 + 13 + 1 = 1014. An empty section returns 10 and its total goes
    // to 1011.
    std::int64_t x = 10;
    for (ClassRow* row : taken) {
        row->newseq = base + ++x;
        place(*row);
    }
    // The line under the figures goes on the last row, in the column where `place` put the
    // amounts: rule 2 for `field2`, any other value for `field3`.
    if (!taken.empty())
        (rule == 2 ? taken.back()->sinline2 : taken.back()->sinline3) = true;
    return x;
}

// Rows that no section took still have `newseq` 0 and so come before the placed ones; the stable
// sort keeps their order among themselves.
void finish(ClassStatement& statement)
{
    std::ranges::stable_sort(statement.rows, [](const ClassRow& a, const ClassRow& b) { return a.newseq < b.newseq; });
}

} // namespace

// Makes the income statement of the period in either form, with totals for the time before the
// period, the period and both together. Profit or loss accounts get no row, so `accumulate` leaves
// amounts posted to them out of every total.
ClassStatement classIncome(ClassForm form, const std::vector<Gl>& chart, const std::vector<Gj>& journal,
                           DateRange period)
{
    ClassStatement s;
    for (const Gl& account : chart) {
        if ((isIncome(account.glno) || isExpense(account.glno)) && !isProfitOrLoss(account.glno))
            s.rows.push_back(rowFrom(account));
    }
    std::ranges::stable_sort(s.rows, [](const ClassRow& a, const ClassRow& b) {
        return std::tie(a.classtype, a.seq, a.glno) < std::tie(b.classtype, b.seq, b.glno);
    });
    // The earlier time has to be counted first: the second call resets the balances, and the
    // sections below need those of the period itself.
    accumulate(s.rows, journal, {Date(1900, 1, 1), period.first - 1}, s.previnc, s.prevexp);
    s.prevnet = s.previnc - s.prevexp;
    accumulate(s.rows, journal, period, s.currinc, s.currexp);
    s.currnet = s.currinc - s.currexp;
    s.graninc = s.previnc + s.currinc;
    s.granexp = s.prevexp + s.currexp;
    s.grannet = s.prevnet + s.currnet;

    // Dropped only after both counts, so an account active just before the period still adds to
    // the earlier totals although it has no row.
    std::erase_if(s.rows, [](const ClassRow& row) { return row.balance == 0; });
    s.reporttitle = "INCOME STATEMENT";
    s.repordate = classDate(period.first) + " TO " + classDate(period.last);
    const auto isClass = [](const ClassRow& row, std::initializer_list<const char*> classes) {
        return std::ranges::any_of(classes, [&](const char* c) { return trimmed(row.classtype) == c; });
    };
    const auto inMiddle = [](ClassRow& row) { row.field2 = row.balance; };
    const auto outer = [](ClassRow& row) { row.field3 = row.balance; };
    // Headings and totals wait here until the sections are done. They would otherwise turn up
    // among the rows that `section` and `sumOf` go through, and growing `s.rows` could invalidate
    // pointers into it.
    std::vector<ClassRow> added;

    if (form == ClassForm::TwoSections) {
        added.push_back(caption(1000, "REVENUE"));
        std::int64_t x = section(
            s.rows, 1000, [](const ClassRow& r) { return isIncome(r.glno); }, outer, 3);
        added.push_back(caption(1000 + x + 1, "    TOTAL REVENUE", s.currinc));
        added.push_back(caption(5000, "LESS: COSTS and EXPENSES"));
        x = section(
            s.rows, 5000, [](const ClassRow& r) { return isExpense(r.glno); }, inMiddle, 2);
        ClassRow total = caption(5000 + x + 1, "    TOTAL COSTS and EXPENSES", s.currexp);
        total.sinline3 = true;
        added.push_back(total);
        // With two expense rows `x` is 12: the total stands at 5013 and the net income at 5022,
        // below it.
        ClassRow net = caption(5000 + x + 10, "NET INCOME", s.currnet);
        net.dblline3 = true;
        added.push_back(net);
    } else {
        // The prefix is set before the sections are made because they sort by name, which brings
        // the "DEP:" accounts of a section together.
        for (ClassRow& row : s.rows) {
            if (isClass(row, {"6000", "6100"}))
                row.name = left("DEP:" + trimmed(row.name), 40);
        }
        // Adds up what the sections have already placed strictly between two positions, so it must
        // run after the section it measures. The bounds are the bases of neighbouring parts, and a
        // section has to stay within them.
        const auto sumOf = [&](std::int64_t from, std::int64_t to, bool outerColumn) {
            Decimal sum;
            for (const ClassRow& row : s.rows) {
                if (row.newseq > from && row.newseq < to)
                    sum += outerColumn ? row.field3 : row.field2;
            }
            return sum;
        };
        const auto ruled = [](ClassRow row) {
            row.sinline3 = true;
            return row;
        };
        added.push_back(caption(1000, "SALES"));
        std::int64_t x = section(
            s.rows, 1000, [&](const ClassRow& r) { return isIncome(r.glno) && !isClass(r, {"8100"}); }, outer, 3);
        s.inc1 = sumOf(1000, 2000, true);
        added.push_back(caption(1000 + x + 1, "    TOTAL SALES", s.inc1));

        added.push_back(caption(2000, "LESS: COSTS OF GOODS SOLD"));
        x = section(
            s.rows, 2000, [&](const ClassRow& r) { return isExpense(r.glno) && isClass(r, {"5000"}); }, inMiddle, 2);
        s.curr1 = sumOf(2000, 4000, false);
        added.push_back(ruled(caption(2000 + x + 1, "    TOTAL: COSTS OF GOODS SOLD", s.curr1)));
        s.gprofit = s.inc1 - s.curr1;
        added.push_back(ruled(caption(2000 + x + 2, "GROSS PROFIT", s.gprofit)));

        added.push_back(caption(4000, "LESS: OPERATING EXPENSES"));
        added.push_back(caption(4001, "    SELLING EXPENSES"));
        x = section(
            s.rows, 4001,
            [&](const ClassRow& r) {
                return isExpense(r.glno) && isClass(r, {"5100", "6000"});
            },
            inMiddle, 2);
        s.curr2 = sumOf(4001, 5001, false);
        added.push_back(ruled(caption(4001 + x + 1, "    TOTAL: SELLING EXPENSES", s.curr2)));

        added.push_back(caption(5001, "    GENERAL AND ADMINISTRATIVE EXPENSES"));
        x = section(
            s.rows, 5001,
            [&](const ClassRow& r) {
                return isExpense(r.glno) && isClass(r, {"5200", "6100"});
            },
            inMiddle, 2);
        s.curr3 = sumOf(5001, 6000, false);
        added.push_back(ruled(caption(5001 + x + 1, "    TOTAL: GENERAL AND ADMINISTRATIVE EXPENSES", s.curr3)));
        // This total has the fixed place 6000, so the rows and the total of the administrative
        // section, which start from 5001, must stay below it.
        added.push_back(ruled(caption(6000, "TOTAL: OPERATING EXPENSES", s.curr2 + s.curr3)));
        const Decimal operating = s.gprofit - (s.curr2 + s.curr3);
        added.push_back(ruled(caption(6001, "OPERATING INCOME", operating)));

        added.push_back(caption(7000, "LESS (ADD): OPERATING EXPENSES"));
        x = section(
            s.rows, 7001,
            [&](const ClassRow& r) {
                // Of the income, the income type alone: 700-799 of class 8100 is in no section
                return (isExpense(r.glno) && isClass(r, {"5300"})) ||
                       (accounts::income.contains(r.glno) && isClass(r, {"8100"}));
            },
            [](ClassRow& row) { row.field2 = isExpense(row.glno) ? row.balance : -row.balance; }, 2);
        // Expenses stand in `field2` as positive and income as negative, so this is a net cost. An
        // expense of 30 and an income of 50 give -20, and subtracting that raises the income
        // before taxes by 20.
        s.nonop = sumOf(7001, 8000, false);
        const Decimal beforeTaxes = operating - s.nonop;
        added.push_back(ruled(caption(7001 + x + 1, "    INCOME BEFORE INCOME TAXES", beforeTaxes)));

        added.push_back(caption(8000, "INCOME TAXES EXPENSE"));
        x = section(
            s.rows, 8000, [&](const ClassRow& r) { return isExpense(r.glno) && isClass(r, {"5400"}); }, inMiddle, 2);
        s.inctax = sumOf(8000, 9000, false);
        added.push_back(ruled(caption(8000 + x + 1, "    TOTAL INCOME TAXES EXPENSE", s.inctax)));
        // The result is carried down from the section sums, not taken from `currnet`, so accounts
        // that no section placed have no part in it.
        ClassRow net = caption(9000 + x + 10, "NET INCOME", beforeTaxes - s.inctax);
        net.dblline3 = true;
        added.push_back(net);
    }
    s.rows.insert(s.rows.end(), added.begin(), added.end());
    finish(s);
    return s;
}

// Arranges the chart's stored balances as a classified balance sheet, each asset or equity account
// next to its accumulated depreciation or drawing. `ddate` goes into the heading and does not
// choose or change any balance.
ClassStatement classBalanceSheet(const std::vector<Gl>& chart, Date ddate)
{
    ClassStatement s;
    for (const Gl& account : chart)
        s.rows.push_back(rowFrom(account));
    // An asset's accumulated depreciation (only 100-199 of the three-digit assets have one) and an equity
    // account's drawing
    const auto pairOf = [](std::string_view account) -> std::int64_t {
        // Asset 150 gives 150 + 900 = 1050, and equity 400 gives 400 + 500 = 900. The result -1
        // means that the account has no partner, and callers test for it before they search.
        const std::int64_t n = number(account);
        if (in(account, 100, 199))
            return n + 900;
        if (accounts::assets.longPlan.contains(account))
            return n - 5000;
        if (accounts::equity.shortPlan.contains(account))
            return n + 500;
        if (accounts::equity.longPlan.contains(account))
            return n + 5000;
        return -1;
    };
    const auto findNumber = [&](std::int64_t n) {
        return std::ranges::find_if(s.rows, [&](const ClassRow& row) { return number(row.glno) == n; });
    };
    // Pairs that are both empty go
    std::vector<std::string> gone;
    // The numbers are collected first and the rows erased afterwards, since erasing here would
    // upset the loop. A zero account whose partner has a balance stays, so that the partner still
    // has a row to be set against.
    for (const ClassRow& row : s.rows) {
        const std::int64_t pair = pairOf(row.glno);
        if (pair < 0 || row.balance != 0)
            continue;
        const auto paired = findNumber(pair);
        if (paired != s.rows.end() && paired->balance == 0) {
            gone.push_back(row.glno);
            gone.push_back(paired->glno);
        }
    }
    std::erase_if(s.rows, [&](const ClassRow& row) {
        const std::string& a = row.glno;
        // Income rows of the income type go; 700-799 stays
        return std::ranges::find(gone, a) != gone.end() || isExpense(a) || accounts::income.contains(a) ||
               ((accounts::liabilities.contains(a) || accounts::accumulatedDepreciation.contains(a)) &&
                row.balance == 0);
    });
    // `pairedSection` and `liabilitySection` number the rows in the order in which they meet them,
    // so this sort fixes the order within each section. The parts are compared as values, not as
    // text.
    std::ranges::stable_sort(s.rows, [](const ClassRow& a, const ClassRow& b) {
        return std::tuple(val(a.classtype), val(a.seq), val(a.glno)) <
               std::tuple(val(b.classtype), val(b.seq), val(b.glno));
    });
    s.reporttitle = "BALANCE SHEET";
    s.repordate = classDate(ddate);

    std::vector<ClassRow> added;
    ClassRow assetsHeading;
    assetsHeading.newseq = 4;
    assetsHeading.cenfield = "ASSETS";
    added.push_back(assetsHeading);

    const auto isClass = [](const ClassRow& row, const char* c) { return trimmed(row.classtype) == c; };
    // Places the accounts of one class and returns their net total and the last place used. Asset
    // 150 at 500 with depreciation 1050 at 120 takes two places: base + 1 shows 500 in `field1`,
    // base + 2 shows 120 in `field1` and 380 in `field2`, and 380 joins the total.
    const auto pairedSection = [&](const char* classtype, std::int64_t base, bool drawing) {
        Decimal total;
        std::int64_t x = 0;
        ClassRow* last = nullptr;
        bool lastPaired = false;
        for (ClassRow& row : s.rows) {
            // Depreciation and drawing rows are not placed in their own right; they get a place
            // through their asset or equity account, whatever class they carry themselves.
            const bool contra =
                drawing ? accounts::drawing.contains(row.glno) : accounts::accumulatedDepreciation.contains(row.glno);
            if (row.newseq != 0 || !isClass(row, classtype) || contra)
                continue;
            ++x;
            const std::int64_t pair = pairOf(row.glno);
            const auto paired = pair < 0 ? s.rows.end() : findNumber(pair);
            if (paired != s.rows.end() && paired->balance != 0) {
                const Decimal d = paired->balance;
                paired->leftfield = drawing ? "LESS: DRAWING OR OUTSTANDING" : "LESS: ACCUMULATED DEPRECIATION";
                // The partner goes one place below its account. `x` is raised again further down
                // to account for it, or the next account would land on the same place.
                paired->newseq = base + x + 1;
                paired->field1 = d;
                paired->field2 = row.balance - d;
                paired->sinline1 = true;
                paired->sinline2 = true;
                total += row.balance - d;
                row.newseq = base + x;
                row.field1 = row.balance;
                ++x;
                lastPaired = true;
            } else {
                row.newseq = base + x;
                row.field2 = row.balance;
                total += row.balance;
                lastPaired = false;
            }
            last = &row;
        }
        // `last` is the account's row, not its partner's. When the last asset has a partner, the
        // net amount stands on the partner's row, which already has its line; the equity section
        // rules its last account regardless.
        if (last && (drawing || !lastPaired))
            last->sinline2 = true;
        if (last && drawing)
            last->sinline3 = true;
        return std::pair(total, x);
    };
    const auto assetSection = [&](const char* classtype, std::int64_t base, const char* title, const char* totalText,
                                  bool rule) {
        added.push_back(caption(base, title));
        const auto [total, x] = pairedSection(classtype, base, false);
        ClassRow totalRow = caption(base + x + 1, totalText, total);
        totalRow.sinline3 = rule;
        added.push_back(totalRow);
        return total;
    };
    // The asset bases lie 100 apart and the total comes one place after the last row, so a section
    // can use at most 98 places before its total meets the next heading.
    s.totcurass = assetSection("1000", 1000, "CURRENT ASSETS", "    TOTAL CURRENT ASSETS", false);
    const Decimal property =
        assetSection("1100", 1100, "PROPERTY AND EQUIPMENT", "    TOTAL PROPERTY AND EQUIPMENT", false);
    const Decimal other = assetSection("1200", 1200, "OTHER ASSETS", "    TOTAL OTHER ASSETS", true);
    s.totass = s.totcurass + property + other;
    ClassRow totalAssets = caption(1300, "TOTAL ASSETS", s.totass);
    totalAssets.dblline3 = true;
    added.push_back(totalAssets);

    ClassRow otherHeading;
    otherHeading.newseq = 2999;
    otherHeading.cenfield = "LIABILITIES & STOCKHOLDERS' EQUITY";
    added.push_back(otherHeading);
    // Liabilities have no partner accounts: each takes one place and shows its balance in
    // `field3`, and an empty section still gets its heading and a zero total.
    const auto liabilitySection = [&](const char* classtype, std::int64_t base, const char* title,
                                      const char* totalText) {
        added.push_back(caption(base, title));
        Decimal total;
        std::int64_t x = 0;
        ClassRow* last = nullptr;
        for (ClassRow& row : s.rows) {
            if (row.newseq != 0 || !isClass(row, classtype))
                continue;
            row.newseq = base + ++x;
            row.field3 = row.balance;
            total += row.balance;
            last = &row;
        }
        if (last)
            last->sinline3 = true;
        added.push_back(caption(base + x + 1, totalText, total));
        return total;
    };
    s.totcurlia = liabilitySection("3000", 3000, "CURRENT LIABILITIES", "    TOTAL CURRENT LIABILITIES");
    const Decimal longTerm = liabilitySection("3100", 3100, "LONG TERM LIABILITIES", "    TOTAL LONG TERM LIABILITIES");
    s.totlia = s.totcurlia + longTerm;
    added.push_back(caption(3200, "TOTAL LIABILITIES", s.totlia));

    added.push_back(caption(3900, "STOCKHOLDERS' EQUITY"));
    // A drawing account without a balance has no place on the sheet
    std::erase_if(s.rows, [&](const ClassRow& row) {
        if (!accounts::drawing.contains(row.glno) || row.balance != 0)
            return false;
        const auto equity = findNumber(accounts::drawing.shortPlan.contains(row.glno) ? number(row.glno) - 500
                                                                                      : number(row.glno) - 5000);
        return equity != s.rows.end() && isClass(*equity, "4000");
    });
    // The equity rows start from 9000 although their heading stands at 3900. Their total follows
    // the last place used and has to stay below 9999, where the closing line goes.
    const auto [equityTotal, x] = pairedSection("4000", 9000, true);
    s.thetotal = equityTotal;
    added.push_back(caption(9000 + x + 1, "    TOTAL STOCKHOLDERS' EQUITY", s.thetotal));
    // Added up from liabilities and equity, independently of `totass`; the two figures agree just
    // when the balances in the chart do.
    ClassRow grand = caption(9999, "TOTAL LIABILITIES AND STOCKHOLDERS' EQUITY", s.totlia + s.thetotal);
    grand.dblline3 = true;
    added.push_back(grand);

    // Joined only now, since `last`, `paired` and the other references into `s.rows` would not
    // survive its growth.
    s.rows.insert(s.rows.end(), added.begin(), added.end());
    finish(s);
    return s;
}

} // namespace talvs::ledger
