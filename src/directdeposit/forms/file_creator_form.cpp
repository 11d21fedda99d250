/*
 * Shows the net pay of both payrolls and writes a bank file for each, plus one pay-stub file for
 * both. The two halves of the window share the same code through a Side, which carries the
 * payroll, its file name, its amounts and whether its file has been written. Creating a file runs
 * from the pay dates through originatorOf(), depositsOf() and achFile() to write(), and a refusal
 * on the way leaves the disk untouched.
 */
#include "directdeposit/forms/file_creator_form.h"

#include "data/company.h"
#include "directdeposit/ach_file.h"
#include "directdeposit/pay_stubs.h"
#include "platform/core/files.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/directdeposit.h"
#include "timecards/widgets/pay_cycle.h"

namespace talvs::directdeposit {
namespace {

constexpr int longestFileName = 75;

// The lambdas hold copies of the amounts, so the boxes keep showing the figures they were built
// with.
Item amountsOf(NetPay pay)
{
    return Fields{{"DirDep", shown([pay] { return pay.deposited; }).characters(12)},
                  {"Checks", shown([pay] { return pay.onPaper; }).characters(12)},
                  {"Total", shown([pay] { return pay.total(); }).characters(12)}}
        .across(3)
        .labelsAbove();
}

} // namespace

// Net pay is added up once, while the window opens. createFile() reads the checks afresh, so
// checks changed in the meantime reach the file but not the amounts on display.
FileCreatorForm::FileCreatorForm(Workstation& station)
    : Screen(station, "Direct Deposit File Creator"),
      staff_{Payroll::Staff, "STAFFDIRDEP.TXT", netPayOf(db(), Payroll::Staff)},
      temps_{Payroll::Temps, "TEMPSDIRDEP.TXT", netPayOf(db(), Payroll::Temps)}
{
    const Prclient company = readCompany(db());
    // Only a starting value: what the user types over it goes into the files of both payrolls, and
    // nothing here stores it back to the company.
    cltfid_ = defaultCompanyId(company.clt_fid);

    setContents(Column{
        Row{sideOf(staff_, "Staff", "Staff Bank Acct", company.spayacct, company.spayname),
            sideOf(temps_, "Temporary Employees", "Temps Bank Acct", company.payacct, company.payname)}
            .shares({1, 1}),
        Row{Group{"Total Payroll", amountsOf(staff_.pay + temps_.pay),
                  Row{Button{"Report", [this] { printRegister({}); }}.tip("Print the register of all checks")}},
            Group{"Both Payrolls",
                  Fields{{"FID (Modify for your bank)", field(cltfid_, Unstored::Export).limit(15)},
                         {"Pay stubs", field(fpaystub_, Unstored::FileName).limit(longestFileName)}},
                  Row{Button{"Pay Stub File", [this] { createPayStubs(); }}}}}
            .shares({1, 1}),
        Row{Label{"A file name without a folder is written to " + station.home.directory().string()}.wrapped().tone(
                Tone::Muted),
            CloseButton{}},
    });
}

// The side is captured by reference because it is a member and lives as long as the form, and its
// button must see the written flag change. The account strings are parameters that may not outlive
// the call, so the callbacks copy them.
Item FileCreatorForm::sideOf(Side& side, const std::string& title, const std::string& accountLabel,
                             const std::string& account, const std::string& accountName)
{
    return Group{
        title,
        Fields{{accountLabel, shown([account] { return account; }).characters(10),
                shown([accountName] { return accountName; }).characters(20)},
               {"Filename", field(side.fileName, Unstored::FileName).limit(longestFileName)}},
        amountsOf(side.pay),
        Row{Button{"Create File", [this, &side] { createFile(side); }}.primary().enabledIf(
                [&side] { return !side.written; }),
            Button{"Report", [this, &side] { printRegister(checksOf(db(), side.payroll)); }}, Stretch{},
            Button{"Bank Information", [this, account] { open(screens::dirdepb, {.number = account}); }}
                .needs(Right::CheckingAccounts)
                .enabledIf([account] { return !isBlank(account); })
                .tip("The account's routing number and what its files say")},
    };
}

// The pay dates are settled first because the originator needs the check date. The originator is
// built before the deposits are read, so a missing bank account is refused early.
void FileCreatorForm::createFile(Side& side)
{
    const Date checkDate = timecards::PayCycle(*this).ensureDates().checkDate;
    const Originator originator = originatorOf(db(), side.payroll, cltfid_, checkDate, station().clock.now());
    // The whole text exists before the file is opened, so incomplete accounts or a value that does
    // not fit cannot leave half a file behind.
    const std::string file = achFile(originator, depositsOf(db(), side.payroll));
    // Success disables this side's button for as long as the window stays open; after a failed
    // write it remains available for another try.
    side.written = write(side.fileName, file);
    if (side.written)
        inform("Total Bytes = " + fixed(file.size(), 10), "File Created");
}

void FileCreatorForm::createPayStubs()
{
    // The contents are built before write() is entered, so an error from payStubFile() is not
    // caught there and passes on to the caller.
    if (write(fpaystub_, payStubFile(db())))
        inform("File " + trimmed(fpaystub_) + " has been written.", "Success");
}

// An empty term, as the button under the total passes, sets no condition and prints both payrolls;
// the sides pass checksOf() for their own.
void FileCreatorForm::printRegister(const Term& checks)
{
    timecards::PayCycle(*this).ensureDates();
    call(screens::ckreg, checks);
}

bool FileCreatorForm::write(const std::string& fileName, const std::string& contents)
{
    try {
        // The path operator puts a bare name into the home folder, while a full path typed by the
        // user replaces that folder.
        writeFile(station().home.directory() / trimmed(fileName), contents);
        return true;
    } catch (const FileError& failure) {
        // Only file errors are turned into a notice and false. Callers must test the result before
        // they report success.
        notify(failure.beneath("Cannot open or create output file"));
        return false;
    }
}

} // namespace talvs::directdeposit
