/*
 * Follows pay from open checks to the files made of it: the bank's ACH file and the pay stub file.
 * Plain tests feed achFile with hand-made deposits and compare bytes, sizes and refusals. The
 * fixture's tests add employees and checks, let depositsOf or the form collect them, and read the
 * result back with readAsBank, which recomputes counts, hash and totals independently. Its helpers
 * give first accounts the number 1 and second ones 2, so an entry such as "2 3000" tells at once
 * which account got how many cents.
 */
#include "data/checks.h"
#include "data/direct_deposit.h"
#include "data/pay_cycle.h"
#include "directdeposit/ach_file.h"
#include "directdeposit/forms/screens.h"
#include "directdeposit/pay_stubs.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/directdeposit.h"
#include "support/office.h"

namespace talvs::directdeposit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

/// Reads a file as a bank does, with none of the writer's code, and checks its controls against its entries.
/// Gives each entry as "account cents".
Texts readAsBank(std::string file)
{
    // Line ends are optional in the file, and the positions below hold only without them.
    std::erase_if(file, [](char c) { return c == '\r' || c == '\n'; });
    // A block is ten records of 94 characters, and a file consists of whole blocks.
    EXPECT_EQ(file.size() % 940, 0U);
    EXPECT_TRUE(std::ranges::all_of(file, [](char c) { return c >= ' ' && c <= '~'; }));

    Texts entries;
    std::string types;
    long long hash = 0;
    long long credits = 0;
    for (std::size_t at = 0; at < file.size(); at += 94) {
        // Positions count from 1 and include both ends, as in the record layout: number(30, 39)
        // reads ten characters from offset 29. Blanks after an account number end the parsing.
        const auto number = [&](int from, int to) { return std::stoll(file.substr(at + from - 1, to - from + 1)); };
        // Filler records start with 9 like the file control record, so they must be skipped before
        // the type is looked at.
        if (file.substr(at, 94) == std::string(94, '9'))
            continue;
        types += file[at];
        if (file[at] == '6') {
            entries.push_back(std::to_string(number(13, 29)) + " " + std::to_string(number(30, 39)));
            // The last seven digits of the trace number count the entries from 1 without gaps.
            EXPECT_EQ(number(88, 94), std::ssize(entries));
            // The hash adds up the first eight digits of each routing number, without the check
            // digit.
            hash += number(4, 11);
            credits += number(30, 39);
        } else if (file[at] == '8') {
            // The batch control holds the entry count, the hash cut to ten digits, the debits,
            // which stay 0, and the credits.
            EXPECT_THAT((std::array{number(5, 10), number(11, 20), number(21, 32), number(33, 44)}),
                        ElementsAre(entries.size(), hash % 10'000'000'000, 0, credits));
        } else if (file[at] == '9') {
            // The file control adds the number of blocks and repeats the count, hash and credits
            // of the single batch.
            EXPECT_THAT((std::array{number(8, 13), number(14, 21), number(22, 31), number(44, 55)}),
                        ElementsAre(file.size() / 940, entries.size(), hash % 10'000'000'000, credits));
        }
    }
    // One file header, one batch header, the entries and the two controls, in this order. Without
    // entries the types read "1589".
    EXPECT_EQ(types, "15" + std::string(entries.size(), '6') + "89");
    return entries;
}

const Originator agency{{.name = "First Bank", .rtnum = "123456780", .dddesc = "PAYROLL", .pauto = true},
                        "987654321",
                        "Acme Staffing Corporation",
                        "Acme North",
                        Date(2026, 3, 13),
                        DateTime(Date(2026, 3, 11), 14, 5)};
// The accents and the length of the name are deliberate: a record takes plain ASCII and 22
// characters of a name, which leaves "MUNOZ-GUTIERREZ, RENEE".
const Deposit toRenee{"000000001", "MUÑOZ-GUTIÉRREZ, RENÉE MARIE", "32", "98765432", "1", "5550001", 1234.56_d};

TEST(AchFile, IsExactToTheByte)
{
    const std::string filler = std::string(94, '9') + "\r\n";
    // Five records carry data, so five fillers complete the block of ten. The amount 1234.56
    // appears as 0000123456 cents, and the trace number is the first eight digits of the agency's
    // routing number followed by 0000001.
    EXPECT_EQ(achFile(agency, {toRenee}),
              "101 123456780 9876543212603111405A094101First Bank             Acme Staffing Corporati        \r\n"
              "5200ACME NORTH                          1987654321PPDPAYROLL   260313260313   1123456780000001\r\n"
              "6329876543215550001          0000123456000000001      MUNOZ-GUTIERREZ, RENEE  0123456780000001\r\n"
              "820000000100987654320000000000000000001234561987654321                         123456780000001\r\n"
              "9000001000001000000010098765432000000000000000000123456                                       \r\n" +
                  filler + filler + filler + filler + filler);
}

TEST(AchFile, FillsWholeBlocksAndKeepsTenDigitsOfTheHash)
{
    Originator withoutLineEnds = agency;
    // Without pauto the records run on with no line ends, so the size is exactly 94 for each
    // record.
    withoutLineEnds.account.pauto = false;
    // Four records surround the entries. 6 entries make 10 records and need no filler, 7 make 11
    // and are filled to 20, and 200 make 204 and are filled to 210. The hash of 200 entries is 200
    // x 98,765,432 = 19,753,086,400, of which 9,753,086,400 is kept.
    for (const auto& [entries, records] : {std::pair{0U, 10U}, {6, 10}, {7, 20}, {11, 20}, {200, 210}}) {
        const std::string file = achFile(withoutLineEnds, std::vector(entries, toRenee));
        EXPECT_EQ(file.size(), records * 94);
        EXPECT_EQ(readAsBank(file).size(), entries);
    }
}

TEST(AchFile, NamesWhatItCannotCarry)
{
    // Each flaw is applied to a fresh copy, so one missing field is enough for a refusal. The last
    // amount is 10,000,000,000 cents, eleven digits for a field of ten.
    const std::vector<Adjust<Deposit>> flaws{[](Deposit& d) { d.accttype = ""; }, [](Deposit& d) { d.trnum = ""; },
                                             [](Deposit& d) { d.bankacct = ""; }, [](Deposit& d) { d.amount = -1; },
                                             [](Deposit& d) { d.amount = 100'000'000; }};
    for (const auto& flaw : flaws) {
        Deposit deposit = toRenee;
        flaw(deposit);
        // The refusal names the employee, so that the user can find the row to correct.
        EXPECT_THAT([&] { achFile(agency, {deposit}); }, ThrowsMessage<Refusal>(HasSubstr(toRenee.emp_name)));
    }
    Originator longId = agency;
    // The records put a 1 before the nine digits of the identification, which fills its ten
    // positions. A tenth digit has no room, and this is refused even without deposits.
    longId.cltfid = "1234567890";
    EXPECT_THAT([&] { achFile(longId, {}); }, ThrowsMessage<Refusal>(HasSubstr("1234567890")));
}

class DepositFilesTest : public OfficeTest {
protected:
    DepositFilesTest() : OfficeTest(registerScreens)
    {
        changeCompany([](Prclient& company) { company.clt_fid = "98-7654321"; });
        // The form asks for pay dates when none are saved, so they are set here to keep that
        // question out of the other tests.
        db.set(ckdate::cc_wkend, weekEnding);
        db.set(ckdate::cc_check, today + 2);
    }

    /// An employee with direct deposit to the account 1, and their open check.
    std::string addPaid(Decimal net, const Adjust<Premploy>& adjust = {})
    {
        // The number is one more than the employees present, so repeated calls in one test do not
        // collide.
        const std::string number = zeroFilled(db.from(premploy).count() + 1, 9);
        addEmployee(number, "DOE, JANE Q.", [&](Premploy& employee) {
            employee.emp_pay = true;
            employee.accttype = accounttype::checking;
            employee.trnum = "11100002";
            employee.trcheck = "5";
            employee.bankacct = "1";
            // The default argument is empty, and calling it would throw.
            if (adjust)
                adjust(employee);
        });
        add(prsnapc, {.snp_number = number, .snp_ename = "DOE, JANE Q.", .snp_ckdate = today, .snp_net = net});
        return number;
    }

    void addSecondAccount(const std::string& number, Decimal amount, int percent, bool active = true)
    {
        add(dirdep_2, {.emp_number = number,
                       .accttype = accounttype::savings,
                       .bankacct = "2",
                       .trnum = "22200004",
                       .amount = amount,
                       .peramt = percent,
                       .useper = percent > 0,
                       .log3 = active});
    }

    void givePaycard(const std::string& number)
    {
        AddEmpInfo facts = extraFacts(db, number);
        facts.log1 = true;
        db.update(add_emp_info, facts);
    }

    std::filesystem::path fileNamed(const std::string& name) const { return station.home.directory() / name; }
};

TEST_F(DepositFilesTest, SplitsNetPayBetweenTwoAccounts)
{
    struct Case {
        Decimal net, amount;
        int percent;
        Texts entries;
        bool active = true;
    };
    // The second account takes its share and the first gets the rest. For 100.01 at 50 percent the
    // second gets 50.00 and the first 50.01, so no cent is lost. A share equal to the net leaves
    // no entry for the first account, while one above the net is ignored and the first gets
    // everything.
    for (const Case& c : std::vector<Case>{{100, 30, 0, {"1 7000", "2 3000"}},
                                           {100, 100, 0, {"2 10000"}},
                                           {100, 120, 0, {"1 10000"}},
                                           {100.01_d, 0, 50, {"1 5001", "2 5000"}},
                                           {0, 30, 0, {}},
                                           {-20, 0, 25, {}},
                                           {-20, 0, 0, {}, false},
                                           {100, 30, 0, {"1 10000"}, false}}) {
        // Employees of earlier rounds stay, but without a check they get no deposit.
        db.from(prsnapc).remove();
        addSecondAccount(addPaid(c.net), c.amount, c.percent, c.active);
        EXPECT_EQ(readAsBank(achFile(agency, depositsOf(db, Payroll::Temps))), c.entries);
    }
}

TEST_F(DepositFilesTest, APaycardIsPaidWholeWhateverIsLeftOfASecondAccount)
{
    const std::string holder = addPaid(100, [](Premploy& employee) { employee.emp_pay = false; });
    // With neither direct deposit nor a paycard the check yields no deposit.
    EXPECT_TRUE(depositsOf(db, Payroll::Temps).empty());
    givePaycard(holder);
    addSecondAccount(holder, 30, 0);
    // A net of 0 without a second account still yields an entry of 0 cents, unlike the zero case
    // with a split above.
    addPaid(0);
    EXPECT_THAT(readAsBank(achFile(agency, depositsOf(db, Payroll::Temps))), ElementsAre("1 10000", "1 0"));
}

TEST_F(DepositFilesTest, EachPayrollGetsItsOwnFileOnce)
{
    addPaid(900, [](Premploy& employee) { employee.pcycle = "s"; }); // either case, as for the Append
    addPaid(400);
    addPaid(250, [](Premploy& employee) { employee.emp_pay = false; });
    const auto& registers = standIn(screens::ckreg);
    open(screens::nacha);
    ui.picture("nacha");
    EXPECT_EQ(ui.text("FID (Modify for your bank)"), "987654321");
    // The 2 picks the figures of the second payroll and the third Total covers both: 900 + 400 +
    // 250 = 1,550.
    EXPECT_THAT((Texts{ui.text("DirDep"), ui.text({"DirDep", 2}), ui.text({"Checks", 2}), ui.text({"Total", 3})}),
                ElementsAre("900.00", "400.00", "250.00", "1,550.00"));

    ui.click("Create File");
    EXPECT_THAT(ui.answer(), HasSubstr("1000 (OPERATING ACCOUNT) has no routing number"));
    EXPECT_FALSE(exists(fileNamed("STAFFDIRDEP.TXT")));
    ui.click("Bank Information");
    ui.type("Bank Routing Number", "123456780");
    ui.picture("dirdepb");
    ui.close();

    ui.click("Create File");
    // One entry makes five records, filled up to ten: 10 x 94 = 940.
    EXPECT_EQ(ui.answer(), "Total Bytes =        940");
    // The button is locked after a successful write, so the same payroll is not sent twice from
    // this screen.
    EXPECT_FALSE(ui.isEnabled("Create File"));
    EXPECT_THAT(readAsBank(readFile(fileNamed("STAFFDIRDEP.TXT"))), ElementsAre("1 90000"));

    // The failed write leaves the button usable, so a corrected name can be tried at once.
    ui.type({"Filename", 2}, "no such folder/TEMPS.TXT");
    ui.click({"Create File", 2});
    EXPECT_THAT(ui.notice(), StartsWith("Cannot open or create output file\n" +
                                        fileNamed("no such folder/TEMPS.TXT").string() + ": "));
    ui.type({"Filename", 2}, "TEMPS.TXT");
    ui.click({"Create File", 2});
    ui.answer();
    EXPECT_THAT(readAsBank(readFile(fileNamed("TEMPS.TXT"))), ElementsAre("1 40000"));

    ui.click({"Report", 2});
    // The recorded argument is the filter for the register. 650 is 400 + 250, so it takes in the
    // whole second payroll, paper checks included.
    EXPECT_EQ(db.from(prsnapc).where(registers.at(0)).sum(&Check::snp_net), 650);
    ui.click("Pay Stub File");
    EXPECT_EQ(ui.answer(), "File PAYSTUB.CSV has been written.");
    EXPECT_EQ(readFile(fileNamed("PAYSTUB.CSV")), payStubFile(db));
}

TEST_F(DepositFilesTest, AFileWithoutSavedPayDatesAsksForThemFirst)
{
    // The routing number is filled in first, because without it the file would be refused.
    db.from(cacct).update({{&Cacct::rtnum, "123456780"}});
    savePayDates(db, {});
    addPaid(400);
    open(screens::nacha);

    ui.click({"Create File", 2});
    for (const char* question : {"Select Week Ending Date", "Select Check Date"}) {
        EXPECT_EQ(ui.title(), question);
        // Closing a question accepts the date it proposes, so the check date ends up as today.
        ui.close();
    }
    ui.answer();

    EXPECT_EQ(savedPayDates(db).checkDate, today);
    // The batch header carries the check date twice, at positions 64 to 75.
    const std::string yymmdd = today.text("yyMMdd");
    // The first 94 skips the file header, which has no line end here, and 63 is position 64
    // counted from 0.
    EXPECT_EQ(readFile(fileNamed("TEMPSDIRDEP.TXT")).substr(94 + 63, 12), yymmdd + yymmdd);
}

TEST_F(DepositFilesTest, PayStubsAddTheHistoryUpToTheCheckDate)
{
    // With no open checks there is nothing to write, and the call refuses instead of giving a file
    // of headings.
    EXPECT_THROW(payStubFile(db), Refusal);
    addEmployee("000000001", "DOE, JANE Q.", [](Premploy& employee) { employee.pcycle = "S"; });
    Check check{.snp_number = "000000001",
                .snp_ename = "DOE, JANE Q.",
                .snp_wkend = Date(2026, 1, 14),
                .snp_ckdate = Date(2026, 1, 16),
                .snp_check = "      1001",
                .snp_regpay = 2000,
                .snp_reghrs = 100,
                .snp_gross = 2000,
                .snp_fedwh = 150,
                .snp_dedf = 5,
                .snp_ded2 = 7,
                .emp_freqny = "B",
                .snp_net = 1838};
    add(prsnapc, check);
    // The history has the same check on the same date, which counts, and a copy dated a day later,
    // which does not. Yearly gross is therefore 2000 + 2000 = 4000 and not 6000.
    add(prsnpsht, check);
    add(prsnpsht, check, [](Check& later) { later.snp_ckdate += 1; });

    const Texts lines = split(replaced(payStubFile(db), "\r\n", "\n"), '\n');
    const Texts names = split(lines.at(0), ',');
    const Texts values = split(lines.at(1), ',');
    ASSERT_EQ(names.size(), 83U);
    ASSERT_EQ(values.size(), 83U);
    // The comma in the full name becomes a blank, so the line still splits into 83 values. The
    // period starts 14 days before the week ending date, as the frequency is B.
    EXPECT_THAT(lines[1], testing::StartsWith("000000001,DOE  JANE Q.,DOE,JANE,01/14/2026,12/31/2025,01/16/2026,1001,"
                                              "1838.00,2000.00,4000.00,REG,100.00,2000.00,OT,0.00,"));
    const auto at = [&](int column) { return names[column - 1] + "=" + values[column - 1]; };
    // The tax amount joins two columns, 150 + 5 = 155, and doubles to 310 with the history. The
    // deduction of 7 likewise becomes 14, and 100 hours become 200.
    EXPECT_THAT((Texts{at(39), at(40), at(41), at(63), at(65), at(81), at(82), at(83)}),
                ElementsAre("txcode1=FWT", "txamt1=155.00", "txytdamt1=310.00", "dedcode3=MISCT", "dedytdamt3=14.00",
                            "ytd_hours=200.00", "stub_permission_level=1", "seq="));
}

} // namespace
} // namespace talvs::directdeposit
