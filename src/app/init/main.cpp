// talvs-init: makes a new data directory.

#include "data/new_agency.h"
#include "data/schema.h"
#include "data/settings.h"
#include "platform/core/clock.h"
#include "platform/core/terminal.h"
#include "platform/core/text.h"
#include "platform/core/unfit_text.h"
#include "platform/desktop/system.h"
#include "platform/store/data_files.h"
#include "sample/agency.h"
#include "shell/home.h"

#include <iostream>

using namespace talvs;

namespace {

// Goes to standard output for --help and to standard error for senseless arguments. The names
// listed under --set are only text: changeSetting goes by maker::settings, so a setting added
// there has to be described here as well.
constexpr const char* usage = R"(Usage: talvs-init DIR [--postgres CONNINFO]
       talvs-init --sample [--people N] DIR [--postgres CONNINFO]
       talvs-init DIR --set NAME=VALUE
       talvs-init DIR --new-lock-file

Makes a new TALVS data directory in DIR, with the starter codes, accounts and federal
tax tables. A directory that already holds data is refused.

  --postgres CONNINFO  keep the tables on a PostgreSQL server, such as
                       "host=db dbname=talvs user=talvs"; the password belongs
                       in each workstation's PostgreSQL password file
  --sample             fill it with an invented agency, some weeks of its history
                       and this week's timecards; ask nothing, and say how to log in
  --people N           how many people the sample agency has on file
  --set NAME=VALUE     change a setting of an existing data directory instead:
      application-mailbox  where skill screens are mailed to become online applications
      sales-telephone      the number that the notices about web services give
      map-service          the host of the web service that gives driving directions
      call-service-connection  the ODBC connection string of the calling product
      job-board-host       the host of the job board that takes job orders
      job-board-referral-code  the agency's referral code at the job board
      tax-credit-intake    the address that takes the tax-credit pay data
      talvsweb_dl.page_base          the https address under which the web applicant
                                     service's page "download" lies
      talvsweb_dl.service            its service description, ending in service?WSDL
      talvsweb_dl.alternate_service  that of its second server
      talvsweb_dl.domain             its web domain, shown at the foot of its screen
      talvsweb_dl.alternate_owner    the nine digits sent to the second server
      talvsweb.page_base             the older service's https address, above "login/"
      talvsweb.service               its description, ending in soap/server?wsdl
  --new-lock-file      give an existing data directory a new lock file, talvs.locks,
                       in place of one that was deleted or replaced; no workstation
                       starts without it. Everyone must have left the program first
  --help               show this text

Otherwise it asks for these, or reads them from standard input, one to a line:
  the company name
  the first administrator's user name, initials and password
  optionally, the user name and password of a master log-in, which has every right
)";

// The exit status for arguments that make no sense; a run that was understood but failed ends with
// EXIT_FAILURE.
constexpr int usageFailure = 2;

// The command line as read, once parseOptions has ruled out contradictions. An unset people leaves
// the sample at its default size, and an empty postgres counts as not given.
struct Options {
    bool help = false;
    std::filesystem::path directory;
    std::string postgres;
    bool sample = false;
    std::optional<int> people;
    std::optional<std::string> setting; // NAME=VALUE
    bool newLockFile = false;
};

bool isCount(std::string_view text)
{
    // digits10 is 9 where int has 32 bits, so 999999999 passes and 1000000000 does not, although
    // it would still fit. Any number let through is within the range of std::stoi.
    return isDigits(text) && text.size() <= std::numeric_limits<int>::digits10;
}

/// Nothing when the arguments make no sense.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    // next already stands behind the argument when its value is looked for. An option that ends
    // the line without its value, or --people with something other than a count, therefore matches
    // no branch and falls to the last else, as does a second directory.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        // Help ends the reading at once, so what follows it is not checked, and the options read
        // before it are dropped.
        if (argument == "--help" || argument == "-h")
            return Options{.help = true};
        if (argument == "--postgres" && next != arguments.end())
            options.postgres = *next++;
        else if (argument == "--sample")
            options.sample = true;
        else if (argument == "--people" && next != arguments.end() && isCount(*next))
            options.people = std::stoi(*next++);
        else if (argument == "--set" && next != arguments.end())
            options.setting = *next++;
        else if (argument == "--new-lock-file")
            options.newLockFile = true;
        else if (!argument.starts_with('-') && options.directory.empty())
            options.directory = argument;
        else
            return std::nullopt;
    }
    // --sample and --postgres say how to make a directory, while --set and --new-lock-file work on
    // one that exists. "DIR --sample --set NAME=VALUE" is therefore refused, and so is --people
    // without --sample.
    const bool describesNewDirectory = options.sample || !options.postgres.empty();
    const bool changesDirectory = options.setting || options.newLockFile;
    if (options.directory.empty() || (options.people && !options.sample) ||
        (changesDirectory && describesNewDirectory) || (options.setting && options.newLockFile))
        return std::nullopt;
    return options;
}

std::string ask(std::string_view question)
{
    // The question is shown only to a person, so that piped input leaves no prompts in the output.
    if (inputIsTerminal())
        std::cout << question << ": " << std::flush;
    std::string answer;
    // At the end of the input the answer stays empty, so a missing line counts the same as a blank
    // one.
    std::getline(std::cin, answer);
    return trimmed(answer);
}

std::string askUnseen(std::string_view question)
{
    // Lives until the function returns, so the typing is hidden for the whole of ask(). The line
    // break below stands in for the Enter that was not shown either. As ask() trims, blanks at
    // either end do not become part of a password.
    const UnseenTyping unseen;
    const std::string answer = ask(question);
    std::cout << '\n';
    return answer;
}

/// A person types it twice, because a slip cannot be seen.
std::string askPassword()
{
    // Piped input gives each password once, on a single line; a repeated line would be taken as
    // the answer to the next question.
    if (!inputIsTerminal())
        return ask("Password");
    const std::string password = askUnseen("Password");
    if (askUnseen("The same password again") != password)
        throw Refusal("The two passwords differ.");
    return password;
}

NewAgency askAboutAgency()
{
    // The order of the questions is also the order of the lines on standard input, so a script
    // that feeds them depends on it.
    NewAgency agency;
    agency.companyName = ask("Company name");
    agency.administrator.name = ask("Administrator's user name");
    agency.initials = ask("Initials");
    agency.administrator.password = askPassword();
    // Checked before the master log-in is asked for, so an unfit administrator ends the questions
    // here.
    checkLogIn(agency.administrator);
    // An empty name, which is also what the end of the input gives, skips the master log-in and
    // its password.
    if (const std::string master = ask("Master log-in's user name (Enter for none)"); !master.empty())
        agency.master = LogIn{master, askPassword()};
    return agency;
}

void makeDirectory(const Options& options)
{
    // Comes first, so that nobody answers all the questions for a directory that is then refused.
    requireNoData(options.directory);
    NewAgency agency = askAboutAgency();
    agency.postgres = options.postgres;
    createAgency(options.directory, agency);
    std::cout << "Made " << options.directory.string() << ". Start talvs, log in as "
              << upper(agency.administrator.name) << " and choose it with Select Data.\n";
}

/// On standard error, since scripts/run keeps the standard output to show at every start.
class PhasePrinter : public Progress {
public:
    void phase(const std::string& caption, std::size_t) override { std::cerr << caption << '\n'; }
};

void makeSample(const Options& options)
{
    const sample::Size size = options.people ? sample::sizeFor(*options.people) : sample::small;
    PhasePrinter progress;
    // The sample is made relative to today's date, so runs on different days give different data.
    // The log-in comes back from here because no questions were asked.
    const LogIn logIn =
        sample::createSampleAgency(options.directory, size, Clock().today(), progress, options.postgres);
    // Follows the making of the agency, so that no log-in is offered for one whose making ended in
    // an exception.
    offerLogIn(openHome(applicationFolder()), logIn.name, options.directory);
    std::cout << "Log in to the sample agency as " << logIn.name << " with the password " << logIn.password << '\n';
}

/// Refuses a value that the setting cannot hold, naming the setting.
void checkSettingValue(const Setting<std::string>& setting, const std::string& value)
{
    // One line of what can be typed, as in a box: it goes into addresses, messages and connection strings.
    if (const std::optional<std::string> unfit = unfitCharacter(value, TextUse::Name))
        throw Refusal("The setting " + setting.name + " cannot hold " + *unfit + ".");
    if (setting.width > 0 && length(value) > setting.width)
        throw Refusal("The setting " + setting.name + " can have at most " + std::to_string(setting.width) +
                      " characters.");
}

void changeSetting(const std::filesystem::path& directory, const std::string& assignment)
{
    for (const Setting<std::string>* setting : maker::settings) {
        // The equals sign belongs to the prefix, so a name cannot match another that merely begins
        // with it. Only the first one divides: "call-service-connection=DSN=calls" gives the value
        // "DSN=calls".
        if (const std::string start = setting->name + "="; assignment.starts_with(start)) {
            const std::string value = trimmed(assignment.substr(start.size()));
            // Comes before the database is opened, so a refused value touches nothing.
            checkSettingValue(*setting, value);
            return Database::open(directory, agencySchema()).set(*setting, value);
        }
    }
    throw Refusal("There is no such setting. See --help.");
}

void makeNewLockFile(const std::filesystem::path& directory)
{
    // The message below appears only if this returns without an exception.
    store::replaceLockFile(directory, agencySchema());
    std::cout << "Gave " << directory.string() << " a new lock file. The workstations can start the program again.\n";
}

} // namespace

int main(int argc, char** argv)
{
    // Skips the program's own name. parseOptions lets through at most one kind of work, and help
    // comes back with nothing else set, so the order of the branches below does not decide between
    // them.
    const std::optional<Options> options = parseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << usage;
        return usageFailure;
    }
    try {
        if (options->help)
            std::cout << usage;
        else if (options->setting)
            changeSetting(options->directory, *options->setting);
        else if (options->newLockFile)
            makeNewLockFile(options->directory);
        else if (options->sample)
            makeSample(*options);
        else
            makeDirectory(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& problem) {
        // Exceptions from any of the branches end here, as a message under the program's name and
        // a failing exit status.
        std::cerr << "talvs-init: " << problem.what() << '\n';
        return EXIT_FAILURE;
    }
}
