/*
 * Works out the bank register and adds checking accounts. A row's transcode is looked up in one
 * table of kinds, and the kind found decides its label and whether the amount raises or lowers the
 * balance. bankRegister() adds the amounts up row by row and bankBalance() takes the last total,
 * so the two cannot disagree over the same rows.
 */
#include "data/banking.h"

#include "data/ap_checks.h"
#include "data/company.h"
#include "platform/store/query.h"

namespace talvs {

const Table<Cacct> cacct{"cacct", {Index{&Cacct::number}, Index{&Cacct::name}}};
const Table<Apsnpsht> apsnpsht{
    "apsnpsht", {Index{&Apsnpsht::bank_acct, &Apsnpsht::ckdate, &Apsnpsht::cknumber}, Index{&Apsnpsht::number}}};
const Table<Apvdhist> apvdhist{"apvdhist"};
const Table<Prevpay> prevpay{"prevpay", {Index{&Prevpay::bank_acct, &Prevpay::snp_ckdate}}};

namespace {

enum class Flow { In, Out, None };

struct BankRowKind {
    CodeRange codes;
    const char* label;
    Flow flow;
};

// The first range that holds the code wins, so the single codes 197 to 199 must stand before the
// general check range 0 to 199: 199 is PAYROLL, 150 is CHECK.
constexpr BankRowKind kinds[] = {
    {{197, 197}, "CHECK/AP", Flow::Out},
    {{198, 198}, "OWNER/W", Flow::Out},
    {{199, 199}, "PAYROLL", Flow::Out},
    {bankcode::checks, "CHECK", Flow::Out},
    {bankcode::income, "INT/INC", Flow::In},
    {bankcode::charges, "CHARGES", Flow::Out},
    {bankcode::otherDeposits, "", Flow::In},
    {bankcode::deposits, "DEPOSIT", Flow::In},
    {bankcode::depositsFromPayables, "DEP/AP", Flow::In},
    {bankcode::depositsFromInvestment, "DEP/INV", Flow::In},
    {bankcode::transfersOut, "", Flow::Out},
    {{799, 799}, "", Flow::In},
};

BankRowKind kindOf(std::string_view code)
{
    const Decimal value = val(code); // once, not once a kind: a register lists every row's kind
    for (const BankRowKind& kind : kinds) {
        if (kind.codes.contains(value))
            return kind;
    }
    // A code that no range holds, such as 800, counts neither as deposit nor as check and leaves
    // the balance as it was.
    return {{}, "", Flow::None};
}

} // namespace

Decimal Apsnpsht::depositAmount() const
{
    return kindOf(transcode).flow == Flow::In ? amount : 0;
}

Decimal Apsnpsht::checkAmount() const
{
    return kindOf(transcode).flow == Flow::Out ? amount : 0;
}

std::string Apsnpsht::label() const
{
    return val(transcode) == val(bankcode::payroll) && amount < 0 ? "PAY ADJ" : kindOf(transcode).label;
}

std::vector<Apsnpsht> bankRegister(const Database& db, const std::string& account)
{
    std::vector<Apsnpsht> rows =
        db.from(apsnpsht).where(&Apsnpsht::bank_acct, account).orderBy({&Apsnpsht::ckdate, &Apsnpsht::cknumber}).all();
    Decimal balance;
    for (Apsnpsht& row : rows) {
        // A negative amount on an outgoing code raises the balance: a payroll row of -250 has a
        // checkAmount() of -250, and subtracting that adds 250.
        balance += row.depositAmount() - row.checkAmount();
        row.currcrd = balance;
    }
    return rows;
}

Decimal bankBalance(const Database& db, const std::string& account)
{
    const std::vector<Apsnpsht> rows = bankRegister(db, account);
    return rows.empty() ? 0 : rows.back().currcrd;
}

Cacct addCheckingAccount(const Database& db, Cacct account, Date today)
{
    account.start = today;
    db.transaction([&] {
        // The lookup and both inserts share one transaction, and the refusal is thrown before
        // either insert.
        if (db.find(cacct, &Cacct::number, account.number))
            throw Refusal("There is already a checking account with the number " + account.number + ".");
        account = db.insert(cacct, account);
        // The twin is inserted without a bank_acct, so it does not by itself make
        // checkingAccountInUse() true.
        db.insert(apcustmr, {.number = account.number, .code = payeekind::bankTwin});
    });
    return account;
}

bool checkingAccountInUse(const Database& db, const std::string& account)
{
    const Prclient company = readCompany(db);
    return company.payacct == account || company.spayacct == account || company.rollbank == account ||
           db.from(apsnpsht).where(&Apsnpsht::bank_acct, account).exists() ||
           db.from(acccheck).where(&Acccheck::bank_acct, account).exists() ||
           db.from(aptrans).where(&Aptrans::bank_acct, account).exists() ||
           db.from(apcustmr).where(&Apcustmr::bank_acct, account).exists();
}

} // namespace talvs
