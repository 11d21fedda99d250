/*
 * Defines the ledger's tables and sorts account numbers into the groups that balances, closing and
 * statements work with. Closing and the normal side start from the type whose range holds the
 * number, then treat some numbers apart. The statement side goes by the first character instead,
 * so one account can fall into different groups. The rest supplies the journal's fixed accounts
 * and builds two-sided entries.
 */
#include "data/ledger.h"

#include "platform/store/query.h"

namespace talvs {

const Table<Gl> gl{"gl", {Index{&Gl::glno}}};
const Table<Gjadj> gjadj{"gjadj", {Index{&Gjadj::date}}};
const Table<Asset> asset{"asset", {Index{&Asset::name}, Index{&Asset::number}}};

namespace {

using namespace accounts;

constexpr const AccountType* types[] = {
    &assets, &accumulatedDepreciation, &liabilities, &equity, &drawing, &income, &expenses, &depreciation};

// Statement classes, not account numbers: as an account "1200" has no type, as a class it is
// "OTHER ASSETS".
constexpr std::pair<std::string_view, const char*> classCaptions[] = {
    {"1000", "CURRENT ASSETS"},
    {"1100", "PROPERTY AND EQUIPMENT"},
    {"1200", "OTHER ASSETS"},
    {"2000", "ACCUMULATED DEPRECIATION"},
    {"3000", "CURRENT LIABILITIES"},
    {"3100", "LONG TERM LIABILITIES"},
    {"4000", "EQUITY"},
    {"5000", "DIRECT COSTS"},
    {"5100", "SELLING EXPENSES"},
    {"5200", "GENERAL&ADMIN EXPENSES"},
    {"5300", "NON-OPERATING EXPENSES"},
    {"5400", "INCOME TAXES"},
    {"6000", "SELLING DEPRECIATION,"},
    {"6100", "OPERATING DEPRECIATION"},
    {"8000", "NET SALES"},
    {"8100", "INTEREST REVENUE"},
    {"9000", "OWNER WITHDRAWN"},
};

Gl fixedAccount(const char* number, const char* name, const AccountType& type, const char* classtype)
{
    return {.glno = number, .name = name, .gltype = type.caption, .classtype = classtype, .seq = type.sequence};
}

} // namespace

const AccountType* accountTypeOf(std::string_view account)
{
    // The ranges don't overlap, so the order of the types does not affect the result.
    for (const AccountType* type : types) {
        if (type->contains(account))
            return type;
    }
    return nullptr;
}

bool isDebitNormal(std::string_view account)
{
    const AccountType* type = accountTypeOf(account);
    // Without a type, "50" is debit-normal, while "750" and "1500" are not.
    return type ? type->debitNormal : val(account) < assets.shortPlan.first;
}

bool isProfitOrLoss(std::string_view account)
{
    return val(account) == val(profit) || val(account) == val(loss);
}

const AccountType* closingTypeOf(std::string_view account)
{
    const AccountType* type = accountTypeOf(account);
    if (type == &accumulatedDepreciation)
        return &liabilities;
    // An account without a type also leaves here, as null.
    if (type != &expenses && type != &depreciation && type != &income)
        return type;
    // Only the end of the four-digit range is left out: 5999 gives null, but 599 still counts as
    // an expense.
    if (val(account) == type->longPlan.last)
        return nullptr;
    return type == &income ? &income : &expenses;
}

StatementSide statementSideOf(std::string_view account)
{
    // Tests the first character only; an empty number matches nothing and ends as None.
    const auto beginsWithOneOf = [&](std::string_view digits) { return account.find_first_of(digits) == 0; };
    if (beginsWithOneOf("8"))
        return StatementSide::Income;
    if (beginsWithOneOf("56"))
        return StatementSide::Expense;
    if (beginsWithOneOf("34"))
        return StatementSide::LiabilitiesAndEquity;
    if (beginsWithOneOf("9"))
        return StatementSide::Drawing;
    // "1050" lands here with the assets, although its type is accumulated depreciation.
    return beginsWithOneOf("127") ? StatementSide::Assets : StatementSide::None;
}

IncomeKind standaloneKindOf(std::string_view account)
{
    // Three digits only: "750" is income here, while "7500" is an asset and gives None. Unlike in
    // closing, 5999 and 8999 count too.
    static constexpr CodeRange belowIncome{700, 799};
    if (income.contains(account) || belowIncome.contains(account))
        return IncomeKind::Income;
    if (expenses.contains(account) || depreciation.contains(account))
        return IncomeKind::Expense;
    return IncomeKind::None;
}

std::string getclass(std::string_view classtype)
{
    for (const auto& [code, caption] : classCaptions) {
        if (code == classtype)
            return caption;
    }
    return "EMPTY";
}

std::vector<Gl> fixedAccounts()
{
    return {fixedAccount(payable, "ACCOUNTS PAYABLE", liabilities, "3000"),
            fixedAccount(ownerEquity, "OWNER EQUITY", equity, "4000"),
            fixedAccount(currentIncome, "CURRENT INCOME", equity, "4000"),
            fixedAccount(retainedEarnings, "RETAINED EARNINGS", equity, "4000")};
}

void addFixedAccounts(const Database& db)
{
    // Check and insert share one transaction; a repeated call finds the accounts and adds nothing.
    db.transaction([&] {
        for (const Gl& account : fixedAccounts()) {
            // Compared by value, as that is how the chart's numbers are unique.
            if (!db.from(gl).where(val(col(&Gl::glno)) == val(account.glno)).exists())
                db.insert(gl, account);
        }
    });
}

Gjadj journalEntry(Date date, const LedgerAccount& debit, const LedgerAccount& credit, Decimal amount,
                   const std::string& text)
{
    Gjadj entry;
    entry.date = date;
    entry.dacct = debit.number;
    entry.dname = debit.name;
    entry.cacct = credit.number;
    entry.cname = credit.name;
    entry.damount = entry.camount = amount;
    entry.dtext = entry.ctext = text;
    return entry;
}

} // namespace talvs
