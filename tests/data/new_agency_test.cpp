/*
 * Checks the data a new agency starts with, and the talvs-init program that makes its directory or
 * changes its settings. The starter tests hold the rows of a ready-made database against each
 * other. The InitProgram tests run the real program as a separate process, feed it one answer per
 * line, and judge it by its exit code, its output and what is on disk. In these tests 0 means
 * done, 1 a refusal and 2 wrong arguments. Some keep another process holding a lock or the
 * database file meanwhile.
 */
#include "data/banking.h"
#include "data/code_tables.h"
#include "data/ledger.h"
#include "data/pay_cycle.h"
#include "data/payables.h"
#include "data/schema.h"
#include "data/settings.h"
#include "data/tax_tables.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "support/agency.h"
#include "support/child_process.h"
#include "support/stopped_holder.h"

#include <QProcess>

namespace talvs {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using StarterRows = AgencyTest;

TEST_F(StarterRows, TheCompanyNamesAccountsAndPayeesThatExist)
{
    // AnyRecord lets columns be named by strings, so each pair can list a number column beside the
    // column that repeats the name. A number that no row has fails the test, and so does a name
    // that differs.
    const AnyRecord company(readCompany(db));
    const auto text = [&](const char* column) { return company.get(column).text(); };
    using Pairs = std::vector<std::pair<const char*, const char*>>;

    for (const auto& [number, name] : Pairs{{"alednum", "aledname"},
                                            {"ilednum", "iledname"},
                                            {"arbdebt", "arbname"},
                                            {"ardisc", "ardname"},
                                            {"advnum", "advname"},
                                            {"cashno", "cashname"},
                                            {"payled", "paylname"},
                                            {"popled", "poplname"},
                                            {"pmdled", "pmdlname"},
                                            {"punled", "punlname"},
                                            {"slednum", "sledname"},
                                            {"eicnum", "eicname"}})
        EXPECT_EQ(db.find(gl, &Gl::glno, text(number)).value().name, text(name));
    for (const auto& [number, name] : Pairs{{"payacct", "payname"}, {"spayacct", "spayname"}})
        EXPECT_EQ(db.find(cacct, &Cacct::number, text(number)).value().name, text(name));
    for (const auto& [number, name] :
         Pairs{{"pfwap", "pfwapn"}, {"pfiap", "pfiapn"}, {"pmdap", "pmdapn"}, {"pfuap", "pfuapn"}})
        EXPECT_EQ(db.find(apcustmr, &Apcustmr::number, text(number)).value().name, text(name));
}

TEST_F(StarterRows, EveryAccountHasTheTypeOfItsNumber)
{
    for (const Gl& account : db.from(gl).all()) {
        // The pointer is null when no type covers the number, hence the ASSERT before it is
        // followed.
        const AccountType* type = accountTypeOf(account.glno);
        ASSERT_TRUE(type) << account.glno;
        EXPECT_EQ(account.gltype + account.seq, std::string(type->caption) + type->sequence);
        EXPECT_NE(getclass(account.classtype), "EMPTY") << account.glno;
    }
}

TEST_F(StarterRows, EveryPayCodeAndInvoiceCodeIsThere)
{
    EXPECT_THAT(valuesOf(artrnscd, &TransactionCode::code),
                IsSupersetOf(split("R OT DT V S H P OPY NTX A B C TT NT TX ST 100 101 150 250 300 499 500", ' ')));
}

TEST_F(StarterRows, FederalBracketsJoinUp)
{
    const auto codes =
        db.from(prtaxtab).where(col(&Prtaxtab::tax_code).startsWith("FD")).groupedBy(&Prtaxtab::tax_code);
    EXPECT_EQ(codes.size(), 6u);
    for (const auto& [code, brackets] : codes) {
        // The blank record stands below the first bracket, so that bracket is checked in the same
        // way as the rest. The order within the group matters, since each bracket is compared with
        // the one before it.
        Prtaxtab below;
        for (const Prtaxtab& bracket : brackets) {
            // The tax owed at the top of the lower bracket. With a constant of 100, a base of
            // 1000, a maximum of 3000 and 12 percent it is 100 + 2000 * 12 / 100 = 340. The next
            // bracket's constant must be less than 1 away: 340.60 passes, 341 does not.
            const Decimal owedBelow = below.tax_const + (below.tax_max - below.tax_base) * below.tax_percnt / 100;
            EXPECT_EQ(bracket.tax_base, below.tax_max) << code;
            EXPECT_LT((bracket.tax_const - owedBelow).abs(), 1) << code << ' ' << bracket.tax_base;
            below = bracket;
        }
    }
}

class InitProgram : public testing::Test {
protected:
    /// Runs talvs-init with these answers on standard input, and returns its exit code: -1 when it is still running
    /// after `longest`.
    int run(const QStringList& arguments, const QByteArray& answers = {},
            std::chrono::milliseconds longest = std::chrono::seconds(30))
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(TALVS_INIT, arguments);
        program.write(answers);
        // Closing the input lets the program see its end when the answers run out; otherwise it
        // could wait for more until the time is up.
        program.closeWriteChannel();
        const bool finished = program.waitForFinished(static_cast<int>(longest.count()));
        said = program.readAll().toStdString();
        // A program that is still running here is killed when the QProcess is destroyed on return.
        return finished ? program.exitCode() : -1;
    }
    /// Makes `directory`, on the engine that the tests run on.
    int init(const QByteArray& answers)
    {
        QStringList arguments{QString::fromStdString(directory.string())};
        // The server database is made at the first call and reused by later ones in the same test,
        // so a second init meets the data of the first.
        if (!testPostgres().empty())
            arguments << "--postgres" << QString::fromStdString((server ? *server : server.emplace()).connection());
        return run(arguments, answers);
    }

    std::optional<ServerDatabase> server;
    TempFolder folder;
    // Only a name inside the temporary folder: the fixture doesn't create it, so its existence
    // shows whether the program did. It is built from folder and must stay declared after it.
    const std::filesystem::path directory = folder.path() / "data";
    std::string said;
};

TEST_F(InitProgram, MakesADirectoryThatAcceptsItsAdministratorAndIsNeverMadeTwice)
{
    // The answers are the company name, then a user name, initials and password, then the name and
    // password of the master log-in.
    ASSERT_EQ(init("Acme Staffing\nann\nab\nhunter2\nkeeper\nsesame\n"), 0) << said;
    EXPECT_THAT(said, Not(HasSubstr("hunter2")));
    // These answers would be usable in a new directory, so it is the existing data that stops the
    // run; the company name read below is still the first one.
    EXPECT_EQ(init("Other\nbob\nbb\npassword\n"), 1);
    EXPECT_THAT(said, HasSubstr("already holds data"));

    const Database db = Database::open(directory, agencySchema());
    EXPECT_EQ(readCompany(db).l_name, "Acme Staffing");
    const auto ann = authenticate(db, "Ann", "hunter2");
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->initials, "AB");
    EXPECT_EQ(ann->rights, Rights::administrator());
    EXPECT_TRUE(authenticate(db, "keeper", "sesame"));
}

TEST_F(InitProgram, MakesNothingFromUnusableAnswers)
{
    // Among these are a blank company name, initials of four letters, a password of 16 characters
    // and a master name without its password. The two master answers may be left out together, as
    // other tests do, but the name can't come alone.
    for (const char* answers : {"", "\nann\nab\nhunter2\n", "Acme\nann\nab\n\n", "Acme\nann\nabcd\nhunter2\n",
                                "Acme\nann\nab\nsixteen letters!\n", "Acme\nann\nab\nhunter2\nkeeper\n"}) {
        EXPECT_EQ(init(answers), 1) << answers;
        EXPECT_FALSE(std::filesystem::exists(directory)) << answers;
    }
}

TEST_F(InitProgram, RefusesWhatANameCannotHoldNamingTheAnswer)
{
    using namespace std::string_literals;
    const std::string control = "a control character", format = "an invisible character",
                      utf8 = "bytes that are not UTF-8", separator = "a line or paragraph separator";
    // The s suffix keeps the text after the zero byte, which a plain literal would lose on
    // conversion to std::string. The word joiner case is split into two literals because b is a
    // hex digit and would be read as part of the escape before it. The byte FF never occurs in
    // UTF-8, and C3 starts a two-byte character that n cannot finish.
    const std::tuple<std::string, const char*, std::string> cases[] = {
        {"Ac\0me\nann\nab\nhunter2\n"s, "The company name", control},
        {"Acme\xC2\x85 Staffing\nann\nab\nhunter2\n", "The company name", control},
        {"Acme\nan\x01n\nab\nhunter2\n", "A user name", control},
        {"Acme\nann\na\tb\nhunter2\n", "The initials", control},
        {"Acme\nann\nab\nhun\x1Bter2\n", "A password", control},
        {"Acme\nann\nab\nhunter2\nkee\x7Fper\nsesame\n", "A user name", control},
        {"Ac\xFFme\nann\nab\nhunter2\n", "The company name", utf8},
        {"Acme\nan\xC3n\nab\nhunter2\n", "A user name", utf8},
        {"Acme\xE2\x80\x8B\nann\nab\nhunter2\n", "The company name", format}, // zero-width space
        {"Acme\n\xE2\x80\xAEnna\nab\nhunter2\n", "A user name", format},      // right-to-left override
        {"Acme\nann\na\xE2\x81\xA0"
         "b\nhunter2\n",
         "The initials", format},                                                        // word joiner
        {"Acme\xE2\x80\xA8Staffing\nann\nab\nhunter2\n", "The company name", separator}, // U+2028
        {"Acme\nann\nab\nhunter2\nkeeper\xE2\x80\xA9\nsesame\n", "A user name", separator},
    };
    for (const auto& [answers, field, what] : cases) {
        EXPECT_EQ(init(QByteArray::fromStdString(answers)), 1) << answers;
        EXPECT_THAT(said, HasSubstr(std::string(field) + " cannot hold " + what)) << answers;
        EXPECT_FALSE(std::filesystem::exists(directory)) << answers;
    }
    EXPECT_EQ(init("Acme \xC3\xA9 Staffing \xE6\x9D\xB1\nann\nab\nhunter2\n"), 0)
        << "accented and other letters are welcome" << said;
}

TEST_F(InitProgram, RefusesANameThatHoldsACharacterThatShowsAsNothing)
{
    // Each answer in turn holds the character, as the whole answer or inside it.
    const char* invisible[] = {"\u034F", "\u115F", "\u1160",     "\u17B4", "\u180B", "\u3164", "\uFFA0",
                               "\u2800", "\uFE0F", "\U000E0100", "\u202E", "\u200B", "\u2066"};
    // The field as the refusal names it, and its place among the answers: the master log-in's name is the fifth.
    const std::pair<std::string, std::size_t> fields[] = {
        {"The company name", 0}, {"A user name", 1}, {"The initials", 2}, {"A user name", 4}};
    for (std::size_t i = 0; i < std::size(invisible); ++i) {
        // With 13 characters and 4 fields, the field changes at each step. An even index puts the
        // character after the first letter, an odd one makes it the whole answer: index 0 gives
        // Acme with U+034F after the A, index 3 replaces keeper by U+17B4 alone.
        const auto& [field, place] = fields[i % std::size(fields)];
        std::string answers[] = {"Acme", "ann", "ab", "hunter2", "keeper", "sesame"};
        std::string& answer = answers[place];
        answer = i % 2 ? std::string(invisible[i]) : answer.substr(0, 1) + invisible[i] + answer.substr(1);
        std::string typed;
        for (const std::string& line : answers)
            typed += line + "\n";
        EXPECT_EQ(init(QByteArray::fromStdString(typed)), 1) << typed;
        EXPECT_THAT(said, HasSubstr(field + " cannot hold an invisible character")) << typed;
        EXPECT_FALSE(std::filesystem::exists(directory)) << typed;
    }
    EXPECT_EQ(init("\uAC00\uB098 \u0645\u062D\u0645\u062F\nJose\u0301\nab\nhunter2\n"), 0)
        << "Hangul, Arabic and a combining accent are letters" << said;
}

TEST_F(InitProgram, RefusesANameOfWhichNothingShowsNamingTheAnswer)
{
    // A no-break space, an ideographic space, and three accents with no letter to sit on.
    const std::pair<std::string, const char*> nothing[] = {{"\u00A0", "cannot be blank"},
                                                           {"\u3000", "cannot be blank"},
                                                           {" \u2003\u00A0 ", "cannot be blank"},
                                                           {"\u0301\u0301\u0301", "cannot hold a combining mark"}};
    // The field as the refusal names it, and its place among the answers: the master log-in's name is the fifth.
    const std::pair<std::string, std::size_t> fields[] = {
        {"The company name", 0}, {"A user name", 1}, {"The initials", 2}, {"A password", 3}, {"A user name", 4}};
    for (const auto& [field, place] : fields) {
        for (const auto& [answer, fault] : nothing) {
            std::string answers[] = {"Acme", "ann", "ab", "hunter2", "keeper", "sesame"};
            // Five fields meet four texts, 20 runs in all. The other answers stay usable, so the
            // refusal can only concern this one.
            answers[place] = answer;
            std::string typed;
            for (const std::string& line : answers)
                typed += line + "\n";
            EXPECT_EQ(init(QByteArray::fromStdString(typed)), 1) << typed;
            EXPECT_THAT(said, HasSubstr(field + " " + fault)) << typed;
            EXPECT_FALSE(std::filesystem::exists(directory)) << typed;
        }
    }
    EXPECT_EQ(init("Caf\u00E9\u00A0Ren\u00E9\nRene\u0301e\nab\nhunter2\n"), 0)
        << "a no-break space between words and an accent on its letter are welcome" << said;
}

TEST_F(InitProgram, ChangesOnlyTheSettingsThatItNames)
{
    const TestDatabase db{agencySchema()};
    const QString place = QString::fromStdString(db.directory().string());
    EXPECT_EQ(run({place, "--set", "sales-telephone=555-0199"}), 0) << said;
    EXPECT_EQ(db.get(maker::salesTelephone), "555-0199");
    // A name that --set does not accept is refused with 1, not with the 2 that wrong arguments
    // give.
    EXPECT_EQ(run({place, "--set", "master name=ME"}), 1);
}

TEST_F(InitProgram, ChangesNoSettingWhileAnotherWorkstationIsStoppedInItsStartAndSaysSoInOneLine)
{
    if (!testPostgres().empty())
        GTEST_SKIP() << "a server keeps its locks itself";
    const TestDirectory data{agencySchema()};
    const QString place = QString::fromStdString(data.path().string());
    auto stopped = std::make_unique<StoppedHolder>(std::vector<HeldBytes>{{.file = data.path() / "talvs.sqlite"}});
    // The program may wait for busyPatience before it gives up, so the usual 30 seconds could run
    // out first and give -1 instead of its own answer.
    EXPECT_EQ(run({place, "--set", "sales-telephone=555-0199"}, {}, store::busyPatience + std::chrono::seconds(30)), 1)
        << "still waiting";
    EXPECT_EQ(said, "talvs-init: The database at " + data.path().string() +
                        " is being kept busy by another workstation that is starting; try again once it has started or "
                        "been closed.\n");

    // The hold has to end before the test opens the database itself, or that open would meet the
    // same busy file.
    stopped.reset();
    const Database db = Database::open(data.path(), agencySchema());
    EXPECT_EQ(db.get(maker::salesTelephone), "");
    EXPECT_EQ(run({place, "--set", "sales-telephone=555-0199"}), 0) << said;
    EXPECT_EQ(db.get(maker::salesTelephone), "555-0199");
}

TEST_F(InitProgram, RefusesASettingThatItsValueDoesNotFitNamingTheSetting)
{
    const TestDatabase db{agencySchema()};
    const QString place = QString::fromStdString(db.directory().string());
    const std::pair<QString, std::string> cases[] = {
        {"talvsweb_dl.service=https://a.example/\nX-Injected: 1", "cannot hold a control character"},
        {"map-service=maps.example\x1B[8m", "cannot hold a control character"},
        {"tax-credit-intake=pay@example.com\u202E", "cannot hold an invisible character"},
        {"job-board-host=jobs\u2028.example", "cannot hold a line or paragraph separator"},
        {"talvsweb_dl.page_base=https://a.example/" + QString(5'000, 'x'), "can have at most 2000 characters"},
        {"sales-telephone=555-0199 extension 12345", "can have at most 20 characters"},
        {"job-board-referral-code=ABCD1234", "can have at most 7 characters"},
    };
    for (const auto& [assignment, fault] : cases) {
        EXPECT_EQ(run({place, "--set", assignment}), 1) << assignment.left(60).toStdString();
        // The name ends at the first equals sign; a value may hold that sign too.
        const std::string name = assignment.section('=', 0, 0).toStdString();
        EXPECT_THAT(said, HasSubstr("The setting " + name + " " + fault)) << name;
    }
    // After all these refusals the settings still give their fallbacks, so no part of a refused
    // value was stored.
    for (const Setting<std::string>* setting : maker::settings)
        EXPECT_EQ(db.get(*setting), setting->fallback) << setting->name;

    // The address before the padding has 18 characters, so the value is exactly 2000 long, the
    // most that is accepted.
    const QString longest = "https://a.example/" + QString(2'000 - 18, 'x');
    EXPECT_EQ(run({place, "--set", "talvsweb_dl.page_base=" + longest}), 0) << said;
    EXPECT_EQ(db.get(maker::webPageBase), longest.toStdString());
}

TEST_F(InitProgram, GivesADirectoryWhoseLockFileWasLostANewOneOnceNoWorkstationHoldsALockInIt)
{
    if (!testPostgres().empty())
        GTEST_SKIP() << "a server keeps its locks itself";
    const TestDirectory data{agencySchema()};
    const std::filesystem::path file = data.path() / "talvs.locks";
    const QString place = QString::fromStdString(data.path().string());
    const std::string before = readFile(file);
    // The child opens the database for itself, takes the lock and then sleeps in pause until it is
    // killed. Waiting for its word below makes sure that the lock is held before the program runs.
    ChildProcess workstation([&](const ChildProcess::Tell& tell) {
        const Database own = Database::open(data.path(), agencySchema());
        const Lock lock = own.lock(payCycleLock);
        tell("locked");
        pause();
    });
    ASSERT_EQ(workstation.heard(), "locked");
    const std::string inUse = "talvs.locks at " + data.path().string() + " is still in use";
    EXPECT_EQ(run({place, "--new-lock-file"}), 1);
    EXPECT_THAT(said, HasSubstr(inUse));
    EXPECT_EQ(readFile(file), before);

    // Removing the name doesn't release the child's lock, since on Unix an open file lives on
    // without it. A new file at this point would let a second workstation take the same lock, so
    // opening refuses and points to the option, and the option refuses too while the child lives.
    std::filesystem::remove(file);
    EXPECT_THAT([&] { std::ignore = Database::open(data.path(), agencySchema()); },
                testing::ThrowsMessage<StoreError>(HasSubstr("--new-lock-file")));
    EXPECT_EQ(run({place, "--new-lock-file"}), 1) << "the workstation still holds its lock in the file that is gone";
    EXPECT_THAT(said, HasSubstr(inUse));
    EXPECT_FALSE(std::filesystem::exists(file));

    // The system drops a process's file locks when it ends, so now the file can be replaced.
    workstation.kill();
    EXPECT_EQ(run({place, "--new-lock-file"}), 0) << said;
    EXPECT_THAT(said, HasSubstr("a new lock file"));
    EXPECT_TRUE(Database::open(data.path(), agencySchema()).lock(payCycleLock));
}

TEST_F(InitProgram, ExplainsItself)
{
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_THAT(said, HasSubstr("Usage: talvs-init DIR"));
    for (const Setting<std::string>* setting : maker::settings)
        EXPECT_THAT(said, HasSubstr(setting->name));
    // No directory, two directories, an option without its value, an unknown option, and
    // --postgres together with --set: each is a mistake in the arguments themselves and ends with
    // 2.
    for (const QStringList& arguments :
         {QStringList{}, {"a", "b"}, {"a", "--postgres"}, {"a", "--what"}, {"a", "--postgres", "b", "--set", "c=d"}})
        EXPECT_EQ(run(arguments), 2);
}

} // namespace
} // namespace talvs
