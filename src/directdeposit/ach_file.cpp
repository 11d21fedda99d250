#include "directdeposit/ach_file.h"

#include "data/company.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::directdeposit {
namespace {

constexpr int recordLength = 94;
constexpr int recordsPerBlock = 10;
constexpr int headersAndControls = 4;
constexpr auto mixedServiceClass = "200";
constexpr int onlyBatch = 1;
constexpr auto notWritten = "File Not Created";

// The three ways to write a field. Each gives exactly `width` bytes.

/// Text that may be cut, such as a name.
std::string text(std::string_view value, int width)
{
    return padded(ascii(value), width);
}

std::string blanks(int width)
{
    return std::string(width, ' ');
}

[[noreturn]] void refuseMisfit(const std::string& what, const std::string& value)
{
    throw Refusal(what + " (" + value + ") does not fit into the direct deposit file.", notWritten);
}

std::string number(std::int64_t value, int width, const std::string& what = "A count")
{
    const std::string digits = zeroFilled(value, width);
    if (length(digits) > width)
        refuseMisfit(what, digits);
    return digits;
}

std::string cents(Decimal dollars, int width, const std::string& what)
{
    if (dollars < 0 || length(std::to_string(dollars.scaled(2))) > width)
        refuseMisfit(what, dollars.grouped());
    return zeroFilled(dollars.scaled(2), width);
}

struct Totals {
    std::int64_t entries = 0;
    std::int64_t hash = 0; // the ten low-order digits of the sum of the receiving banks' numbers
    Decimal credits;

    void add(const Deposit& deposit)
    {
        ++entries;
        hash = (hash + val(deposit.trnum).abs().whole()) % 10'000'000'000;
        credits += deposit.amount;
    }
    std::int64_t blocks() const { return (entries + headersAndControls + recordsPerBlock - 1) / recordsPerBlock; }
};

std::string originatingBank(const Originator& from)
{
    return text(from.account.rtnum, 8);
}

/// `rec_a`
std::string fileHeader(const Originator& from)
{
    return std::string("1")                    //  1     record type
           + "01"                              //  2-3   priority
           + " " + text(from.account.rtnum, 9) //  4-13  immediate destination
           + " " + text(from.cltfid, 9)        // 14-23  immediate origin
           + from.createdAt.text("yyMMddHHmm") // 24-33  creation date and time
           + "A"                               // 34     file id modifier
           + "094"                             // 35-37  record size
           + "10"                              // 38-39  blocking factor
           + "1"                               // 40     format code
           + text(from.account.name, 23)       // 41-63  destination name
           + text(from.compname, 23)           // 64-86  origin name
           + blanks(8);                        // 87-94  reference code
}

/// `rec_b`
std::string batchHeader(const Originator& from)
{
    const std::string checkDate = text(from.checkDate.text("yyMMdd"), 6);
    return std::string("5")                         //  1     record type
           + mixedServiceClass                      //  2-4   service class
           + text(upper(from.localName), 16)        //  5-20  company name
           + blanks(20)                             // 21-40  discretionary data
           + "1" + text(from.cltfid, 9)             // 41-50  company identification
           + "PPD"                                  // 51-53  entry class
           + text(trimmed(from.account.dddesc), 10) // 54-63  entry description
           + checkDate                              // 64-69  descriptive date
           + checkDate                              // 70-75  effective date
           + blanks(3)                              // 76-78  settlement date, which the operator fills in
           + "1"                                    // 79     originator status
           + originatingBank(from)                  // 80-87
           + number(onlyBatch, 7);                  // 88-94  batch number
}

/// `rec_s`
std::string entryDetail(const Originator& from, const Deposit& deposit, std::int64_t sequence)
{
    const std::string amount = cents(deposit.amount, 10, "The deposit of " + deposit.emp_name);
    return std::string("6")               //  1     record type
           + text(deposit.accttype, 2)    //  2-3   transaction code
           + text(deposit.trnum, 8)       //  4-11  receiving bank
           + text(deposit.trcheck, 1)     // 12     its check digit
           + text(deposit.bankacct, 17)   // 13-29  account number
           + amount                       // 30-39
           + text(deposit.emp_number, 15) // 40-54  individual identification
           + text(deposit.emp_name, 22)   // 55-76  individual name
           + blanks(2)                    // 77-78  discretionary data
           + "0"                          // 79     no addenda
           + originatingBank(from)        // 80-87  trace number: the bank
           + number(sequence, 7);         // 88-94  and the entry's place in the file
}

/// `rec_t`
std::string batchControl(const Originator& from, const Totals& totals)
{
    return std::string("8")                                //  1     record type
           + mixedServiceClass                             //  2-4   service class
           + number(totals.entries, 6)                     //  5-10  entry count
           + number(totals.hash, 10)                       // 11-20  entry hash
           + number(0, 12)                                 // 21-32  debits
           + cents(totals.credits, 12, "The total amount") // 33-44  credits
           + "1" + text(from.cltfid, 9)                    // 45-54  company identification
           + blanks(19)                                    // 55-73  authentication code
           + blanks(6)                                     // 74-79  reserved
           + originatingBank(from)                         // 80-87
           + number(onlyBatch, 7);                         // 88-94  batch number
}

/// `rec_f`
std::string fileControl(const Totals& totals)
{
    return std::string("9")                                //  1     record type
           + number(onlyBatch, 6)                          //  2-7   batch count
           + number(totals.blocks(), 6)                    //  8-13  block count
           + number(totals.entries, 8)                     // 14-21  entry count
           + number(totals.hash, 10)                       // 22-31  entry hash
           + number(0, 12)                                 // 32-43  debits
           + cents(totals.credits, 12, "The total amount") // 44-55  credits
           + blanks(39);                                   // 56-94  reserved
}

void requireCompleteAccounts(const std::vector<Deposit>& deposits)
{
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
    if (length(originator.cltfid) > 9)
        refuseMisfit("The FID", originator.cltfid);

    std::vector<std::string> records{fileHeader(originator), batchHeader(originator)};
    Totals totals;
    for (const Deposit& deposit : deposits) {
        totals.add(deposit);
        records.push_back(entryDetail(originator, deposit, totals.entries));
    }
    records.push_back(batchControl(originator, totals));
    records.push_back(fileControl(totals));
    records.resize(totals.blocks() * recordsPerBlock, std::string(recordLength, '9'));

    const std::string lineEnd = originator.account.pauto ? "\r\n" : "";
    return joined(records, lineEnd) + lineEnd;
}

} // namespace talvs::directdeposit
