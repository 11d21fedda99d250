/*
 * Turns a list of deposits into the text of one bank file. originatorOf() gathers the sender's
 * side from the company and checking-account rows and refuses what is missing; achFile() then
 * checks the deposits, totals them and puts the records in order. The totals come before any
 * record is built, because both control records and the final padding depend on them.
 */
#include "directdeposit/ach_file.h"

#include "data/company.h"
#include "directdeposit/ach/records.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::directdeposit {
namespace {

constexpr int recordsPerBlock = 10;
constexpr int headersAndControls = 4;
constexpr auto notWritten = "File Not Created";

ach::Totals totalsOf(const std::vector<Deposit>& deposits)
{
    ach::Totals totals;
    for (const Deposit& deposit : deposits) {
        ++totals.entries;
        // Taking the remainder at each step keeps the sum within the ten digits of its field:
        // 9,999,999,999 + 12,345,678 = 10,012,345,677 leaves 12,345,677.
        totals.hash = (totals.hash + val(deposit.trnum).abs().whole()) % 10'000'000'000;
        totals.credits += deposit.amount;
    }
    // Adding 9 before the integer division rounds up to whole blocks. Seven entries give (7 + 4 +
    // 9) / 10 = 2 blocks, thus 11 records and 9 of padding; six entries give 19 / 10 = 1 block,
    // exactly full.
    totals.blocks = (totals.entries + headersAndControls + recordsPerBlock - 1) / recordsPerBlock;
    return totals;
}

void requireCompleteAccounts(const std::vector<Deposit>& deposits)
{
    // A set, so an employee with two incomplete accounts is named once.
    std::set<std::string> names;
    for (const Deposit& deposit : deposits) {
        if (isBlank(deposit.accttype) || isBlank(deposit.trnum) || isBlank(deposit.bankacct))
            names.insert(isBlank(deposit.emp_name) ? deposit.emp_number : deposit.emp_name);
    }
    if (!names.empty()) {
        throw Refusal("The account type, transmitter number or account number is missing for:\n\n" +
                          joined({names.begin(), names.end()}, "\n"),
                      notWritten);
    }
}

} // namespace

std::string defaultCompanyId(const std::string& federalId)
{
    return trimmed(replaced(federalId, "-", ""));
}

Originator originatorOf(const Database& db, Payroll payroll, const std::string& cltfid, Date checkDate, DateTime now)
{
    const Prclient company = readCompany(db);
    const bool staff = payroll == Payroll::Staff;
    const std::string number = staff ? company.spayacct : company.payacct;
    const std::string role = staff ? "Staff Bank Acct" : "Temps Bank Acct";
    if (isBlank(number))
        throw Refusal("No " + role + " has been chosen in the pay ledger settings.", notWritten);
    const std::optional<Cacct> account = db.find(cacct, &Cacct::number, number);
    if (!account)
        throw Refusal("The " + role + " " + number + " is not among the checking accounts.", notWritten);
    if (isBlank(account->rtnum))
        throw Refusal("The " + role + " " + number + " (" + account->name + ") has no routing number.", notWritten);
    return {*account, trimmed(cltfid), trimmed(company.clt_name), company.l_name, checkDate, now};
}

std::string achFile(const Originator& originator, const std::vector<Deposit>& deposits)
{
    requireCompleteAccounts(deposits);
    const ach::Totals totals = totalsOf(deposits);

    std::vector<std::string> records{ach::fileHeader(originator), ach::batchHeader(originator)};
    std::int64_t sequence = 0;
    for (const Deposit& deposit : deposits)
        records.push_back(ach::entryDetail(originator, deposit, ++sequence));
    records.push_back(ach::batchControl(originator, totals));
    records.push_back(ach::fileControl(totals));
    // The last block is filled out with records of nines.
    records.resize(totals.blocks * recordsPerBlock, std::string(ach::recordLength, '9'));

    // The ending also follows the last record. Without one the records run together: two blocks
    // make 20 * 94 = 1880 bytes, or 1920 with line ends.
    const std::string lineEnd = originator.account.pauto ? "\r\n" : "";
    return joined(records, lineEnd) + lineEnd;
}

} // namespace talvs::directdeposit
