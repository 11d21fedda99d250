/*
 * Produces the balances behind the trial balance by building or reading a journal, posting it to
 * the chart and writing both back. There are two ways to build the journal: `gjget` condenses
 * receivables, payables and bank into balance lines dated at the cutoff and closes them with
 * profit or loss and equity, while `rebuildJournal` writes a line per transaction. The run
 * functions take the journal lock first, read, compute in memory, and write in one transaction.
 * `currincadj` has to follow the posting, since it replaces the balances of the income and expense
 * accounts. Throughout, a chart row with row id 0 is one still to be inserted.
 */
#include "ledger/trial.h"

#include "data/books.h"
#include "ledger/assets.h"
#include "ledger/tables.h"
#include "platform/store/query.h"

#include <algorithm>

namespace talvs::ledger::trial {
namespace {

constexpr int descriptionWidth = 60;

// Serves transaction codes here, in spite of the parameter's name.
bool in(std::string_view account, int first, int last)
{
    return CodeRange{first, last}.contains(account);
}

// Both ends count, so a line dated on the cutoff is in.
bool within(Date date, Date from, Date to)
{
    return from <= date && date <= to;
}

std::string codeText(const std::map<std::string, std::string, std::less<>>& texts, std::string_view code)
{
    // A code without a text gives an empty description; the journal line is still written.
    const auto found = texts.find(trimmed(code));
    return found == texts.end() ? std::string() : found->second;
}

Gj line(Date date)
{
    Gj made;
    made.date = date;
    return made;
}

// Fills the debit side alone. A line that gets no matching `setCredit` stays one-sided, with a
// blank credit account that later sums skip.
void setDebit(Gj& made, const std::string& account, const std::string& name, Decimal amount, const std::string& text)
{
    made.dacct = account;
    made.dname = name;
    made.damount = amount;
    made.dtext = left(text, descriptionWidth);
}

void setCredit(Gj& made, const std::string& account, const std::string& name, Decimal amount, const std::string& text)
{
    made.cacct = account;
    made.cname = name;
    made.camount = amount;
    made.ctext = left(text, descriptionWidth);
}

/// The debits and credits of one journal per type, as the closing sums count the types.
struct ClosingSums {
    // The keys are addresses, so `net` has to be asked with the very object that `closingTypeOf`
    // points to; a copy of a type would find nothing and give 0.
    std::map<const AccountType*, Decimal> debits, credits;

    explicit ClosingSums(const std::vector<Gj>& journal)
    {
        for (const Gj& each : journal) {
            // A blank side is no account, so a one-sided line counts on its filled side alone.
            if (!isBlank(each.dacct))
                debits[closingTypeOf(each.dacct)] += each.damount;
            if (!isBlank(each.cacct))
                credits[closingTypeOf(each.cacct)] += each.camount;
        }
    }
    /// Debits less credits of the type's accounts; credits less debits for a credit-normal type.
    Decimal net(const AccountType& type) const
    {
        const auto sum = [&](const auto& sums) {
            const auto found = sums.find(&type);
            return found == sums.end() ? Decimal() : found->second;
        };
        // With debits of 900 and credits of 200 a debit-normal type gives 700 and a credit-normal
        // one -700. A type without lines gives 0.
        return type.debitNormal ? sum(debits) - sum(credits) : sum(credits) - sum(debits);
    }
};

// The profit adjustment counts income and expense as the statement programs run by name do, 700-799 as income
bool isIncome(std::string_view account)
{
    return standaloneKindOf(account) == IncomeKind::Income;
}

bool isExpense(std::string_view account)
{
    return standaloneKindOf(account) == IncomeKind::Expense;
}

/// The accounts whose balances `currincadj` restates to the period: its income and expense, but 5999 and 8999.
bool isRestated(std::string_view account)
{
    return standaloneKindOf(account) != IncomeKind::None && !isProfitOrLoss(account);
}

/// A payee's liability account in the full rebuild: the one the payee names, as Create Data books it; else its
/// expense ledger less 200 or 2000. A ledger that is no expense account has no liability account of its own and is
/// booked on accounts payable. Without the payee's own account a chart whose payables do not lie 2000 below their
/// expenses would lose those lines, and the trial balance would not balance.
LedgerAccount payeeLiability(const Apcustmr* payee)
{
    // The payee's own account takes precedence; the ledger numbers below matter only when it is
    // blank.
    if (payee && !isBlank(payee->llednum))
        return {trimmed(payee->llednum), payee->lledname};
    if (payee) {
        const std::int64_t ledger = val(payee->lednum).whole();
        // A short-plan ledger of 610 is booked on 410, a long-plan one of 6100 on 4100. The line
        // carries the name of the payee's expense ledger, not that of the account it is booked on.
        if (accounts::expenses.shortPlan.contains(payee->lednum))
            return {std::to_string(ledger - 200), payee->ledname};
        if (accounts::expenses.longPlan.contains(payee->lednum))
            return {std::to_string(ledger - 2000), payee->ledname};
    }
    return {accounts::payable, "ACCOUNTS PAYABLE"};
}

} // namespace

// Returns those of the three closing accounts that the chart lacks. They carry no row id, so
// `writeChart` inserts them.
std::vector<Gl> missingTrialAccounts(const std::vector<Gl>& chart)
{
    const Gl rows[] = {
        {.glno = "3999", .name = "ACCOUNTS PAYABLE", .gltype = "LIABILITIES", .classtype = "3000", .seq = "20"},
        {.glno = "8999", .name = "LOSS", .gltype = "LOSS", .classtype = "8000", .seq = "59"},
        {.glno = "5999", .name = "PROFIT", .gltype = "PROFIT", .classtype = "5000", .seq = "59"},
    };
    std::vector<Gl> missing;
    for (const Gl& row : rows) {
        // Comparing by value finds an account whatever spaces surround its number.
        if (std::ranges::none_of(chart, [&](const Gl& other) { return val(other.glno) == val(row.glno); }))
            missing.push_back(row);
    }
    return missing;
}

// Condenses the receivables into one debit line at the cutoff. Charges of 1000 and 50 less
// write-offs of 30 and payments of 400 give a debit of 620; if the payments outweigh the charges,
// the line stays a debit with a negative amount.
Gj gjarbal(const Registers& registers, Date start, Date cutoff)
{
    Decimal t500, t300, t200, t100;
    for (const ReceivableLine& row : registers.receivables) {
        // A row without a client on file is left out, and the window tests the batch date, where
        // `rebuildJournal` tests the transaction date.
        if (!registers.clients.contains(trimmed(row.number)) || !within(row.batchdate, start, cutoff))
            continue;
        // The codes are compared as text, as the aging query holds them
        const std::string code = padded(row.transcode, 3);
        if (code >= "500")
            t500 += row.amount;
        else if (code >= "300" && code <= "499") {
            // Rows in 300 to 499 that are marked `am_updated` are left out of the sum.
            if (!row.am_updated)
                t300 += row.amount;
        } else if (code >= "200" && code <= "299")
            t200 += row.amount;
        else if (code >= "100" && code <= "199")
            t100 += row.amount;
    }
    Gj made = line(cutoff);
    setDebit(made, registers.company.alednum, registers.company.aledname, (t500 + t300) - (t200 + t100),
             "Accounts Receivable");
    return made;
}

// Condenses the payables into one credit line per liability account. Rows are netted per payee and
// invoice first, then added up by account: an invoice of 500 with 200 paid and another of 100 on
// the same account give one credit of 400.
std::vector<Gj> gjapbal(const Registers& registers, Date start, Date cutoff)
{
    std::vector<Aptrans> apage = payeeLiabilities(registers, start);
    std::erase_if(apage, [&](const Aptrans& row) { return !within(row.transdate, start, cutoff); });
    // The loop below takes neighbouring rows with the same payee number and invoice as one group,
    // so they have to stand together.
    std::ranges::stable_sort(apage, [](const Aptrans& a, const Aptrans& b) {
        return std::tie(a.c_name, a.number, a.invoicenbr) < std::tie(b.c_name, b.number, b.invoicenbr);
    });
    struct Total {
        std::string name;
        Decimal amount;
    };
    std::map<std::string, Total> apleder;
    // The row at `i` matches itself, so `end` moves past it and each round makes progress.
    for (std::size_t i = 0; i < apage.size();) {
        std::size_t end = i;
        Decimal charges, payments;
        while (end < apage.size() && apage[end].number == apage[i].number &&
               apage[end].invoicenbr == apage[i].invoicenbr) {
            const Aptrans& row = apage[end++];
            // 300 to 699 raise what is owed, 0 to 299 and 700 to 799 lower it; other codes leave
            // it alone.
            if (in(row.transcode, 300, 699))
                charges += row.amount;
            else if (in(row.transcode, 0, 299) || in(row.transcode, 700, 799))
                payments += row.amount;
        }
        // The whole group goes to the liability account of its first row, and the first group to
        // reach an account also gives the line its name.
        Total& total = apleder.try_emplace(trimmedRight(apage[i].llednum), Total{apage[i].lledname, 0}).first->second;
        total.amount += charges - payments;
        i = end;
    }
    std::vector<Gj> lines;
    for (const auto& [account, total] : apleder) {
        // An account that nets to nothing gets no line, unlike a bank account in `gjbkbal`.
        if (total.amount == 0)
            continue;
        Gj& made = lines.emplace_back(line(cutoff));
        setCredit(made, account, total.name, total.amount, total.name);
    }
    return lines;
}

// Condenses the bank register into one debit line per checking account. An overdrawn account gets
// a negative debit, and one without movement a line of 0.
std::vector<Gj> gjbkbal(const Registers& registers, Date start, Date cutoff)
{
    std::vector<Gj> lines;
    for (const Cacct& account : registers.checking) {
        Decimal balance;
        for (const Apsnpsht& row : registers.bank) {
            if (trimmed(row.bank_acct) != trimmed(account.number) || !within(row.ckdate, start, cutoff))
                continue;
            const std::string& code = row.transcode;
            // 200 to 299, 400 to 699 and 799 are money in; 0 to 199, 300 to 399 and 700 to 798 are
            // money out. 799 has to be kept apart from the rest of the 700s, which have the
            // opposite sign.
            if (in(code, 200, 299) || in(code, 400, 699) || in(code, 799, 799))
                balance += row.amount;
            else if (in(code, 0, 199) || in(code, 300, 399) || in(code, 700, 798))
                balance -= row.amount;
        }
        Gj& made = lines.emplace_back(line(cutoff));
        setDebit(made, account.lednum, account.ledname, balance, account.ledname);
    }
    return lines;
}

// Builds the condensed journal. The order matters from the totals on: profit or loss needs all the
// lines before it, and owner's equity needs the profit or loss line as well.
std::vector<Gj> gjget(const Registers& registers, Date cutoff, Progress& progress)
{
    const Date start = registers.company.glstart;
    std::vector<Gj> journal;
    progress.phase("Reset GJ");
    progress.phase("Append GJ Adjustments");
    for (const Gjadj& entry : registers.stored) {
        // Entries from before the ledger's start are dropped, as are those after the cutoff.
        if (!within(entry.date, start, cutoff))
            continue;
        Gj copy;
        static_cast<JournalLine&>(copy) = entry;
        // The copy becomes a row of the journal table, so it must not keep the identity of the
        // stored entry.
        copy.rowId = 0;
        copy.rowVersion = 0;
        journal.push_back(std::move(copy));
    }
    progress.phase("AR Balance");
    journal.push_back(gjarbal(registers, start, cutoff));
    progress.phase("AP Balance");
    for (Gj& each : gjapbal(registers, start, cutoff))
        journal.push_back(std::move(each));
    progress.phase("Bank Balance");
    for (Gj& each : gjbkbal(registers, start, cutoff))
        journal.push_back(std::move(each));
    sharedSteps(registers, start, cutoff, progress, journal);

    progress.phase("Calculate Totals");
    // Expenses with depreciation and income, short of 5999, 6999 and 8999
    const ClosingSums sums{journal};
    // Taken before the closing line exists, so the result cannot count itself.
    const Decimal expense = sums.net(accounts::expenses);
    const Decimal income = sums.net(accounts::income);
    progress.phase("Figure Profit or Loss");
    Gj closing = line(cutoff);
    // Income of 5000 against expenses of 4200 debits 5999 with 800. Break-even takes the other
    // branch and writes a loss line of 0, so there is a closing line in either case.
    if (income > expense)
        setDebit(closing, accounts::profit, "PROFIT FROM BUSINESS", income - expense, "PROFIT FROM BUSINESS");
    else
        setCredit(closing, accounts::loss, "LOSS FROM BUSINESS", expense - income, "LOSS FROM BUSINESS");
    journal.push_back(std::move(closing));

    progress.phase("Figure Final Balances");
    // Liabilities with accumulated depreciation; the drawing is in none of the sums
    const ClosingSums all{journal};
    // Summed afresh, because the journal has gained the closing line since the first sums.
    const Decimal assets = all.net(accounts::assets);
    const Decimal liabilities = all.net(accounts::liabilities);
    const Decimal equity = all.net(accounts::equity);
    progress.phase("Owners Equity");
    Gj owners = line(cutoff);
    // Equity is the remainder: assets of 10000, liabilities of 3000 and equity of 5000 already in
    // the journal leave a credit of 2000. A shortfall is written as a negative credit.
    setCredit(owners, accounts::ownerEquity, "Owners Equity", assets - liabilities - equity, "Owners Equity");
    journal.push_back(std::move(owners));
    return journal;
}

bool isDebitNormal(std::string_view account)
{
    // The balance computation's sides, but a drawing is debit-normal here
    return talvs::isDebitNormal(account) || accounts::drawing.contains(account);
}

// Hands the shared posting this namespace's rule for the normal side, so that a debit raises a
// drawing. The call is qualified because the plain name would find this function first.
void balancesAsOf(std::vector<Gl>& chart, std::vector<Gj>& journal, Date asOf, Progress& progress)
{
    ledger::balancesAsOf(chart, journal, asOf, progress, isDebitNormal);
}

// Recomputes all balances from nothing: balances and posted flags are reset, then each line up to
// `asOf` is posted and marked. Later lines end up unmarked, whatever their flag was before.
void glrecre(std::vector<Gl>& chart, std::vector<Gj>& journal, Date asOf)
{
    for (Gl& account : chart)
        account.balance = 0;
    for (Gj& each : journal)
        each.updated = false;
    // If an account number occurs twice in the chart, the first row takes all the amounts.
    const auto first = [&](const std::string& account) -> Gl* {
        const auto found = std::ranges::find_if(chart, [&](const Gl& row) { return sameAccount(row.glno, account); });
        return found == chart.end() ? nullptr : &*found;
    };
    for (Gj& each : journal) {
        if (each.date > asOf)
            continue;
        // A line with the same account on both sides changes no balance, yet it is marked as
        // posted below.
        if (!sameAccount(each.dacct, each.cacct)) {
            // Each side is posted by itself, so an account missing from the chart loses its own
            // side only. A debit of 100 adds 100 to a debit-normal account and takes 100 from any
            // other.
            if (Gl* debit = first(each.dacct))
                debit->balance += isDebitNormal(debit->glno) ? each.damount : -each.damount;
            if (Gl* credit = first(each.cacct))
                credit->balance += isDebitNormal(credit->glno) ? -each.camount : each.camount;
        }
        each.updated = true;
    }
}

// Restates the income and expense accounts to one period and replaces the profit or loss row
// accordingly. The totals go into the result for the time before the period, the period and both
// together; `removed` collects the stored rows that the caller has to delete.
IncomeAdjustment currincadj(std::vector<Gl>& chart, std::vector<Gj>& journal, DateRange period,
                            std::vector<RowId>& removed)
{
    // The lines of a window with an income or expense account on either side, each once, into the window's totals;
    // the period's also into the sums of each account
    IncomeAdjustment result;
    // Keyed by the number with its trailing spaces cut; the lookup at the end cuts them the same
    // way.
    std::map<std::string, Decimal, std::less<>> debits, credits;
    // A side counts only if its account is in the chart and is not 5999 or 8999; otherwise the
    // closing lines would enter the very result that they record.
    const auto counted = [&](const std::string& account) {
        return std::ranges::any_of(
            chart, [&](const Gl& row) { return isRestated(row.glno) && sameAccount(row.glno, account); });
    };
    const auto accumulate = [&](DateRange window, Decimal& income, Decimal& expense, bool perAccount) {
        for (const Gj& each : journal) {
            if (!window.contains(each.date))
                continue;
            const bool debitSide = !isBlank(each.dacct) && (isIncome(each.dacct) || isExpense(each.dacct));
            const bool creditSide = !isBlank(each.cacct) && (isIncome(each.cacct) || isExpense(each.cacct));
            if (!debitSide && !creditSide)
                continue;
            if (!isBlank(each.dacct) && counted(each.dacct)) {
                if (perAccount)
                    debits[trimmedRight(each.dacct)] += each.damount;
                // What is counted and not income is expense, so two branches are enough. A debit
                // of 40 to income lowers income by 40 and does not become an expense.
                if (isIncome(each.dacct))
                    income -= each.damount;
                else
                    expense += each.damount;
            }
            if (!isBlank(each.cacct) && counted(each.cacct)) {
                if (perAccount)
                    credits[trimmedRight(each.cacct)] += each.camount;
                if (isIncome(each.cacct))
                    income += each.camount;
                else
                    expense -= each.camount;
            }
        }
    };
    // Ends on the day before the period, so no line falls into both windows. The sums per account
    // are left out here, because balances are restated from the period alone.
    accumulate({Date(1900, 1, 1), period.first - 1}, result.previnc, result.prevexp, false);
    result.prevnet = result.previnc - result.prevexp;
    accumulate(period, result.currinc, result.currexp, true);
    result.currnet = result.currinc - result.currexp;
    result.graninc = result.previnc + result.currinc;
    result.granexp = result.prevexp + result.currexp;
    result.grannet = result.prevnet + result.currnet;

    // Both closing accounts go first and the one that fits the new result is added below. The
    // chart then never holds last time's profit beside this time's loss, and a result of exactly 0
    // leaves neither.
    for (const char* closing : {accounts::profit, accounts::loss}) {
        const auto found = std::ranges::find_if(chart, [&](const Gl& row) { return val(row.glno) == val(closing); });
        if (found == chart.end())
            continue;
        // An account added in memory during this run has no stored row to delete.
        if (found->rowId != 0)
            removed.push_back(found->rowId);
        chart.erase(found);
    }
    const std::string dates = " " + period.first.text("MM/dd/yyyy") + " to " + period.last.text("MM/dd/yyyy");
    const Decimal net = result.currnet;
    if (net > 0) {
        // The first journal line on the closing account takes the period's result, so that journal
        // and chart agree. A journal without such a line gets none.
        const auto found = std::ranges::find_if(journal, [](const Gj& l) { return sameAccount(l.dacct, "5999"); });
        if (found != journal.end()) {
            found->damount = net;
            found->camount = 0;
        }
        chart.push_back({.glno = accounts::profit,
                         .name = left("PROFIT" + dates, 40),
                         .gltype = "PROFIT",
                         .classtype = "5000",
                         .seq = "59",
                         .balance = net});
    } else if (net < 0) {
        const auto found = std::ranges::find_if(journal, [](const Gj& l) { return sameAccount(l.cacct, "8999"); });
        if (found != journal.end()) {
            // The account's own balance and the line hold the loss as a positive amount: a net of
            // -300 is written as 300 on 8999.
            found->camount = -net;
            found->damount = 0;
        }
        chart.push_back({.glno = accounts::loss,
                         .name = left("LOSS" + dates, 40),
                         .gltype = "LOSS",
                         .classtype = "8000",
                         .seq = "59",
                         .balance = -net});
    }
    for (Gl& account : chart) {
        // The new profit or loss row is passed over here and keeps the net it was created with.
        if (!isRestated(account.glno))
            continue;
        const auto sum = [&](const auto& sums) {
            const auto found = sums.find(trimmedRight(account.glno));
            return found == sums.end() ? Decimal() : found->second;
        };
        const Decimal d = sum(debits), c = sum(credits);
        // Replaces the posted balance by the opening one plus the period's movement. An expense
        // opening at 100 with debits of 50 and credits of 20 ends at 130; income opening at 100
        // with credits of 50 and debits of 20 also ends at 130. The window totals above leave the
        // opening balances out.
        account.balance = isExpense(account.glno) ? account.begbal + d - c : account.begbal + c - d;
    }
    return result;
}

// Writes the journal anew, transaction by transaction, in passes over the bank register, payables,
// receivables, receipts and stored entries. Lines stand in the order of the passes, not by date.
// The ledger's start is the only date limit here; `ddate` serves the depreciation alone, and later
// lines are left to the posting. `assets` is taken by value because it is handed back in the
// result.
FullRebuild rebuildJournal(const Registers& registers, std::vector<Asset> assets, Date ddate, Progress& progress)
{
    const Prclient& company = registers.company;
    const Date start = company.glstart;
    FullRebuild result;
    std::vector<Gj>& journal = result.journal;
    const auto add = [&](Date date) -> Gj& { return journal.emplace_back(line(date)); };
    std::map<std::string, const Cacct*, std::less<>> banks;
    // For a number listed twice the first account is kept. The pointers stay valid because
    // `registers` is not changed here.
    for (const Cacct& account : registers.checking)
        banks.try_emplace(trimmed(account.number), &account);
    const auto bankOf = [&](std::string_view number) -> LedgerAccount {
        // An unknown bank gives a blank account, so the line is written with that side empty.
        const auto found = banks.find(trimmed(number));
        return found == banks.end() ? LedgerAccount{} : LedgerAccount{found->second->lednum, found->second->ledname};
    };

    progress.phase("Get Preliminary Data", 19);
    // The bank register, one pass per class of codes
    const auto bankPass = [&](const char* caption, int first, int last, auto&& write) {
        // A pass without a caption runs under the phase announced before it.
        if (caption)
            progress.phase(caption);
        for (const Apsnpsht& row : registers.bank) {
            // Codes that no pass names, such as 0 to 196 and 400 to 499, get no line from the bank
            // register. Payments with codes up to 198 are credited to the bank in the payables
            // pass instead.
            if (row.ckdate >= start && in(row.transcode, first, last))
                write(row, bankOf(row.bank_acct), codeText(registers.bankCodes, row.transcode));
        }
    };
    using Bank = const Apsnpsht&;
    using Ledger = const LedgerAccount&;
    using Text = const std::string&;
    // These lines have a credit side only, and those for 799 below a debit side only.
    bankPass("Get Bank Account Data - Codes 700", 700, 798,
             [&](Bank r, Ledger bank, Text text) { setCredit(add(r.ckdate), bank.number, bank.name, r.amount, text); });
    bankPass(nullptr, 799, 799,
             [&](Bank r, Ledger, Text text) { setDebit(add(r.ckdate), r.lednum, r.ledname, r.amount, text); });
    const auto bankAgainstRow = [&](bool plain) {
        // `plain` is captured by value because the returned lambda outlives this call, and a
        // reference to the parameter would dangle. What it captures by reference belongs to the
        // enclosing function and is still alive when the pass runs.
        return [&, plain](Bank r, Ledger bank, Text text) {
            Gj& made = add(r.ckdate);
            setDebit(made, bank.number, bank.name, r.amount, text);
            setCredit(made, plain ? accountValue(r.lednum) : std::string(r.lednum), r.ledname, r.amount, text);
        };
    };
    // The mirror image of the lambda above, for money going out: the row's ledger is debited and
    // the bank credited.
    const auto rowAgainstBank = [&](Bank r, Ledger bank, Text text) {
        Gj& made = add(r.ckdate);
        setDebit(made, r.lednum, r.ledname, r.amount, text);
        setCredit(made, bank.number, bank.name, r.amount, text);
    };
    bankPass("Get Bank Account Data - Codes 600", 600, 649, bankAgainstRow(true));
    bankPass(nullptr, 650, 699, bankAgainstRow(true));
    bankPass("Get Bank Account Data - Codes 500", 500, 590, bankAgainstRow(false));
    // Credited to the company's receivables account, whatever ledger the row itself names.
    bankPass("Get Bank Account Data - Codes 599", 599, 599, [&](Bank r, Ledger bank, Text text) {
        Gj& made = add(r.ckdate);
        setDebit(made, bank.number, bank.name, r.amount, text);
        setCredit(made, company.alednum, company.aledname, r.amount, "Payment Received ");
    });
    bankPass("Get Bank Account Data - Codes 199", 199, 199, rowAgainstBank);
    bankPass("Get Bank Account Data - Codes 197", 197, 197, rowAgainstBank);
    bankPass("Get Bank Account Data - Codes 198", 198, 198, rowAgainstBank);
    bankPass("Get Bank Account Data - Codes 200", 200, 299, bankAgainstRow(false));
    bankPass("Get Bank Account Data - Codes 300", 300, 389, rowAgainstBank);
    // Described by the row's ledger name on both sides, not by the text of the code.
    bankPass("Get Bank Account Data - Codes 395", 395, 395, [&](Bank r, Ledger bank, Text) {
        Gj& made = add(r.ckdate);
        setDebit(made, r.lednum, r.ledname, r.amount, r.ledname);
        setCredit(made, bank.number, bank.name, r.amount, r.ledname);
    });

    // The payables
    progress.phase("Get AP Transaction Data");
    // Works like `bankPass`, but also looks up the payee and the liability account for each row.
    const auto apPass = [&](const char* caption, int first, int last, auto&& write) {
        if (caption)
            progress.phase(caption);
        for (const Aptrans& row : registers.payables) {
            if (row.transdate < start || !in(row.transcode, first, last))
                continue;
            const auto found = registers.payees.find(trimmed(row.number));
            // A row whose payee is not on file is still booked: the null pointer makes
            // `payeeLiability` choose accounts payable and leaves the payee's name and ledger
            // blank.
            const Apcustmr* payee = found == registers.payees.end() ? nullptr : &found->second;
            write(row, payee, payeeLiability(payee), bankOf(row.bank_acct), codeText(registers.apCodes, row.transcode));
        }
    };
    using Payable = const Aptrans&;
    using Payee = const Apcustmr*;
    const auto payeeLedger = [](Payee payee) {
        return payee ? LedgerAccount{payee->lednum, payee->ledname} : LedgerAccount{};
    };
    const auto payeeName = [](Payee payee) { return payee ? trimmed(payee->name) : std::string(); };
    // Debits the payee's expense ledger straight against the bank, without passing through the
    // liability account.
    apPass("Get AP Transaction Data - Codes 700", 700, 799,
           [&](Payable r, Payee payee, Ledger, Ledger bank, Text text) {
               Gj& made = add(r.transdate);
               const LedgerAccount own = payeeLedger(payee);
               setDebit(made, accountValue(own.number), own.name, r.amount, text);
               setCredit(made, bank.number, bank.name, r.amount, trimmed(text) + "-" + payeeName(payee));
           });
    // A charge raises the liability, so the liability account stands on the credit side; the
    // payments in 0 to 198 debit it again.
    const auto rowAgainstLiability = [&](Payable r, Payee, Ledger liability, Ledger, Text text) {
        Gj& made = add(r.transdate);
        setDebit(made, r.lednum, r.ledname, r.amount, text);
        setCredit(made, liability.number, liability.name, r.amount, text);
    };
    apPass("Get AP Transaction Data - Codes 600", 600, 649, rowAgainstLiability);
    apPass(nullptr, 650, 699, rowAgainstLiability);
    apPass("Get AP Transaction Data - Codes 500", 500, 590,
           [&](Payable r, Payee payee, Ledger liability, Ledger, Text text) {
               Gj& made = add(r.transdate);
               // Padding the text to 30 places lines up the marker in a column; the 41 places fit
               // the width that `setDebit` keeps.
               const std::string described = r.expense ? padded(text, 30) + "Non Expense" : text;
               const LedgerAccount debit =
                   r.expense || !isBlank(r.lednum) ? LedgerAccount{r.lednum, r.ledname} : payeeLedger(payee);
               setDebit(made, debit.number, debit.name, r.amount, described);
               setCredit(made, liability.number, liability.name, r.amount, described);
           });
    apPass("Get AP Transaction Data - Codes 0", 0, 198,
           [&](Payable r, Payee payee, Ledger liability, Ledger bank, Text text) {
               Gj& made = add(r.transdate);
               setDebit(made, liability.number, liability.name, r.amount, text);
               setCredit(made, bank.number, bank.name, r.amount, trimmed(text) + "-" + payeeName(payee));
           });
    apPass("Get AP Transaction Data - Codes 200", 200, 289,
           [&](Payable r, Payee payee, Ledger liability, Ledger, Text text) {
               Gj& made = add(r.transdate);
               setDebit(made, liability.number, liability.name, r.amount, text);
               // The account may come from the payee, but the name on this side is the row's
               // `c_name` in either case.
               setCredit(made, isBlank(r.lednum) ? payeeLedger(payee).number : std::string(r.lednum), r.c_name,
                         r.amount, text);
           });
    apPass(nullptr, 290, 299, [&](Payable r, Payee, Ledger liability, Ledger, Text text) {
        Gj& made = add(r.transdate);
        setDebit(made, liability.number, liability.name, r.amount, text);
        setCredit(made, accountValue(r.lednum), r.ledname, r.amount, text);
    });
    apPass("Get AP Transaction Data - Codes 300", 300, 389,
           [&](Payable r, Payee payee, Ledger liability, Ledger, Text text) {
               Gj& made = add(r.transdate);
               // Number and name are chosen together, so the name printed belongs to the account
               // debited.
               const LedgerAccount debit = isBlank(r.lednum) ? payeeLedger(payee) : LedgerAccount{r.lednum, r.ledname};
               setDebit(made, debit.number, debit.name, r.amount, text);
               setCredit(made, liability.number, liability.name, r.amount, text);
           });

    // The receivables
    progress.phase("Get AR Transaction Data");
    progress.phase("Get AR Transaction Data - ALL Codes");
    for (const ReceivableLine& row : registers.receivables) {
        if (row.transdate < start)
            continue;
        const std::string n = std::to_string(row.invoicenbr);
        const std::string c = trimmed(row.c_name);
        const bool own = !isBlank(row.lednum);
        // A row without a ledger of its own earns into the company's default income account.
        const LedgerAccount incomeAccount =
            own ? LedgerAccount{row.lednum, row.ledname} : LedgerAccount{company.ilednum, company.iledname};
        const std::string& code = row.transcode;
        // Debits receivables and credits income, for invoices as well as for finance charges and
        // other additions.
        const auto sale = [&](const std::string& text) {
            Gj& made = add(row.transdate);
            setDebit(made, company.alednum, company.aledname, row.amount, text);
            setCredit(made, incomeAccount.number, incomeAccount.name, row.amount, text);
            made.argenerate = true;
        };
        // Takes the amount off receivables and charges it to the account given. The debit side is
        // described by the code's text, the credit side by code and invoice: code 250 on invoice
        // 1045 starts "250-1045 - ".
        const auto writeOff = [&](const std::string& account, const std::string& name) {
            Gj& made = add(row.transdate);
            setDebit(made, account, name, row.amount, trimmed(codeText(registers.arCodes, code)) + " - " + c);
            setCredit(made, company.alednum, company.aledname, row.amount, trimmed(code) + "-" + n + " - " + c);
            made.argenerate = true;
        };
        // Codes 100 to 199 are passed over here, because payments are booked from the receipts
        // below and would otherwise count twice.
        if (in(code, 500, 599))
            sale("Sent " + n + " - " + c);
        else if (in(code, 400, 499)) {
            // As in `gjarbal`, rows from 300 to 499 that are marked `am_updated` are not booked.
            if (!row.am_updated)
                sale("FinChg " + n + " - " + c);
        } else if (in(code, 300, 399)) {
            if (!row.am_updated)
                sale(trimmed(code) + "-" + n + " - " + c);
        } else if (in(code, 200, 249))
            writeOff(company.arbdebt, company.arbname);
        else if (in(code, 250, 299))
            writeOff(company.ardisc, company.ardname);
    }

    progress.phase("Get Cash Payment Received Transaction Data");
    for (const ReceivableLine& row : registers.receipts) {
        if (row.transdate < start || !in(row.transcode, 100, 199))
            continue;
        const auto client = registers.clients.find(trimmed(row.number));
        // A client not on file leaves the name empty; the payment is booked all the same.
        const std::string name = client == registers.clients.end() ? "" : trimmed(client->second.name);
        const std::string text = "Payment " + std::to_string(row.invoicenbr) + " - " + name;
        Gj& made = add(row.transdate);
        // Goes to the company's cash account, not to a bank account of the register.
        setDebit(made, company.cashno, company.cashname, row.amount, text);
        setCredit(made, company.alednum, company.aledname, row.amount, text);
        made.argenerate = true;
    }

    progress.phase("Get Manual General Journal Adjustments");
    // Has to run before `assets` is moved into the result on the next line.
    result.depreciation = gengadj(assets, registers.stored, ddate);
    result.assets = std::move(assets);
    const auto append = [&](const Gjadj& entry) {
        // Keeps an early entry out of the journal only; `result.depreciation` still holds it for
        // the caller to store.
        if (entry.date < start)
            return;
        Gj copy;
        static_cast<JournalLine&>(copy) = entry;
        copy.rowId = 0;
        copy.rowVersion = 0;
        journal.push_back(std::move(copy));
    };
    std::ranges::for_each(registers.stored, append);
    std::ranges::for_each(result.depreciation, append);
    return result;
}

namespace {

/// Writes the chart's balances and rows, and the journal when it was made afresh, in the open transaction.
void writeChart(const Database& db, std::vector<Gl>& chart, const std::vector<RowId>& removed)
{
    std::vector<Gl> fresh;
    std::vector<Record*> existing;
    for (Gl& account : chart) {
        if (account.rowId == 0)
            fresh.push_back(account);
        else
            existing.push_back(&account);
    }
    // Deleted before the insert, so an old profit or loss row is gone before its replacement
    // arrives.
    for (const RowId id : removed)
        db.from(gl).where(rowId() == Term(id)).remove();
    db.insertAll(gl, fresh);
    // Writes nothing but the balance, so other changes made to an account meanwhile are kept.
    db.updateRecords(gl, existing, {&Gl::balance}, Database::Recheck::No);
    // The chart's copies of the new accounts are swapped for the inserted records. That has to
    // wait until here, because `existing` points into the chart and erasing would shift its rows.
    // New accounts end up last.
    std::erase_if(chart, [](const Gl& account) { return account.rowId == 0; });
    chart.insert(chart.end(), fresh.begin(), fresh.end());
}

void replaceJournal(const Database& db, std::vector<Gj>& journal)
{
    db.from(gj).remove();
    db.insertAll(gj, journal);
}

/// The retained- and current-earnings lines that Create Data closes its journal with. They restate on 498 and 499
/// the income and expense that the same journal holds line by line, so a trial balance over every account leaves
/// them out, or it would count each earning twice and not balance.
bool restatesEarnings(const Gj& line)
{
    // Number and name both have to match, so an ordinary entry on 498 or 499 under another name
    // still counts.
    return trimmed(line.dacct).empty() &&
           ((trimmed(line.cacct) == accounts::retainedEarnings && trimmed(line.cname) == "Retained Earnings") ||
            (trimmed(line.cacct) == accounts::currentIncome && trimmed(line.cname) == "Current Earnings"));
}

/// A rebuild replaces the whole journal, so it has to have every line to itself; the balances alone only keep two runs
/// apart.
std::vector<Lock> journalLocks(const Database& db, bool regenerate)
{
    if (regenerate)
        return lockJournalToRebuild(db);
    std::vector<Lock> held;
    held.push_back(lockJournal(db));
    return held;
}

} // namespace

// Runs the condensed trial balance. With `regenerate` the journal is built anew, otherwise the
// stored one is posted again; in both cases income and expense are then restated to `period`.
Gettgl runGettgl(const Database& db, Date cutoff, bool regenerate, DateRange period, Progress& progress)
{
    // Held until the function returns, so it covers reading, computing and writing.
    const std::vector<Lock> held = journalLocks(db, regenerate);
    Registers registers = loadRegisters(db);
    std::vector<Gl> chart = registers.chart;
    std::vector<Gj> journal;
    if (regenerate) {
        // Added before the posting, so that the closing lines on 5999 or 8999 find their accounts
        // in the chart.
        for (Gl& added : missingTrialAccounts(chart))
            chart.push_back(std::move(added));
        journal = gjget(registers, cutoff, progress);
    } else {
        journal = db.from(gj).orderBy({rowId()}).all();
    }
    // `currincadj` overwrites balances that this step sets, so the two cannot change places.
    balancesAsOf(chart, journal, cutoff, progress);
    std::vector<RowId> removed;
    const IncomeAdjustment income = currincadj(chart, journal, period, removed);
    db.transaction([&] {
        if (regenerate)
            replaceJournal(db, journal);
        else {
            std::vector<Record*> lines;
            for (Gj& each : journal)
                lines.push_back(&each);
            // The amounts are written along with the flag because `currincadj` may have changed
            // those of the closing line.
            db.updateRecords(gj, lines, {&Gj::updated, &Gj::damount, &Gj::camount}, Database::Recheck::No);
        }
        writeChart(db, chart, removed);
    });
    return {std::move(chart), income};
}

// Runs the full trial balance: it posts either a journal rebuilt by transaction or the stored one
// up to `asOf`, without restating income and expense to a period. `ddate` is passed on for
// depreciation and the books.
std::vector<Gl> runGettbal(const Database& db, Date ddate, bool regenerate, Date asOf, Progress& progress)
{
    const std::vector<Lock> held = journalLocks(db, regenerate);
    Registers registers = loadRegisters(db);
    std::vector<Gl> chart = registers.chart;
    std::vector<Gj> journal;
    FullRebuild rebuilt;
    if (regenerate) {
        rebuilt = rebuildJournal(registers, db.from(asset).orderBy({rowId()}).all(), ddate, progress);
        journal = std::move(rebuilt.journal);
    } else {
        journal = db.from(gj).orderBy({rowId()}).all();
    }
    if (regenerate) {
        // The rebuild writes no earnings lines of its own, so its journal is posted as it is.
        balancesAsOf(chart, journal, asOf, progress);
    } else {
        // Filters a copy, since the stored journal keeps the earnings lines.
        std::vector<Gj> counted = journal;
        std::erase_if(counted, restatesEarnings);
        balancesAsOf(chart, counted, asOf, progress);
    }
    db.transaction([&] {
        if (regenerate) {
            replaceJournal(db, journal);
            Books books{ddate};
            // The depreciation is also recorded as entries in its own right, next to the journal
            // lines made from it.
            for (Gjadj& entry : rebuilt.depreciation)
                books.journal(entry);
            books.write(db);
            std::vector<Record*> marked;
            for (Asset& fixed : rebuilt.assets)
                marked.push_back(&fixed);
            // Stores the assets as the depreciation run left them, in the same transaction as its
            // entries, so that the two cannot drift apart.
            db.updateRecords(asset, marked,
                             {&Asset::depamt, &Asset::jan, &Asset::feb, &Asset::mar, &Asset::apr, &Asset::may,
                              &Asset::jun, &Asset::jul, &Asset::aug, &Asset::sep, &Asset::oct, &Asset::nov,
                              &Asset::dec},
                             Database::Recheck::No);
        } else {
            // The posting ran on a filtered copy, so its marks are not stored; all lines are reset
            // instead.
            db.from(gj).update({{&Gj::updated, false}});
        }
        writeChart(db, chart, {});
    });
    return chart;
}

// Recomputes the balances from the stored journal without building a new one. The lock is taken
// before reading and held past the write, so the balances written match the journal they were
// computed from.
void runGlrecre(const Database& db, Date asOf)
{
    const Lock held = lockJournal(db);
    std::vector<Gl> chart;
    std::vector<Gj> journal;
    db.reading([&] {
        chart = db.from(gl).orderBy({rowId()}).all();
        journal = db.from(gj).orderBy({rowId()}).all();
    });
    glrecre(chart, journal, asOf);
    db.transaction([&] {
        std::vector<Record*> lines;
        for (Gj& each : journal)
            lines.push_back(&each);
        // Only the posted flag can have changed, as `glrecre` leaves the amounts alone.
        db.updateRecords(gj, lines, {&Gj::updated}, Database::Recheck::No);
        writeChart(db, chart, {});
    });
}

// Takes the chart by value, so dropping and sorting leave the caller's copy as it was.
std::vector<Gl> trialBalanceRows(std::vector<Gl> chart)
{
    std::erase_if(chart, [](const Gl& account) { return account.balance == 0; });
    std::ranges::stable_sort(chart, [](const Gl& a, const Gl& b) {
        // `seq` is compared as a number: 9 comes before 20, which text order would reverse.
        return std::tuple(val(a.seq), a.gltype, a.name) < std::tuple(val(b.seq), b.gltype, b.name);
    });
    return chart;
}

} // namespace talvs::ledger::trial
