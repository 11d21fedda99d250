/*
 * Builds the sample agency in test databases and checks that its separate books agree. Filled
 * makes one such database for a given day; expectBooksAgree compares time, checks, bank and
 * receivables, and expectLedgerAgrees compares the general ledger with the registers and accounts.
 * The tests use these on several dates, and drive a pay week through Week to see that the books
 * still agree after it. The later tests look at the back office in October: bills, reconciliation,
 * quarter end, diary and saved queries.
 */
#include "callbacks/tables.h"
#include "checkrun/period_totals.h"
#include "data/assignments.h"
#include "data/banking.h"
#include "data/benefits.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/invoices.h"
#include "data/ledger.h"
#include "data/payables.h"
#include "data/receivables.h"
#include "data/schema.h"
#include "data/timecards.h"
#include "directdeposit/ach_file.h"
#include "documents/results.h"
#include "payables/tables.h"
#include "receivables/account.h"
#include "sample/agency.h"
#include "sample/inventor.h"
#include "sample/week.h"
#include "support/agency.h"

#include <gmock/gmock.h>

namespace talvs::sample {
namespace {

const Date midweek(2026, 6, 10);

struct Filled : TestDatabase {
    explicit Filled(Date today, const Size& size = tiny) : TestDatabase(agencySchema())
    {
        Progress silent;
        addStarterRows(*this);
        fillAgency(*this, size, today, silent);
    }
};

Decimal ledgerSum(const Database& db, const char* code)
{
    return db.from(artrans).where(&Artrans::transcode, code).sum(&Artrans::amount);
}

/// Time, checks, totals, bank and receivables are kept apart, and must tell the same story.
void expectBooksAgree(const Database& db)
{
    EXPECT_THAT(db.from(payerr).all(), testing::IsEmpty());
    // No time lines or checks may be left part-way, so call this only when the week's work has
    // been carried through to the end. Counts cannot be negative, so a sum of 0 means that both
    // tables are empty.
    EXPECT_EQ(db.from(postempt).count() + db.from(prsnapc).count(), 0);

    Decimal earned, billed;
    for (const Postempt& line : db.from(postback).all()) {
        earned += line.payAmount();
        billed += line.billAmount();
    }
    const Check paid = checkrun::sumOf(db.from(prsnpsht));
    // Without this, empty tables would satisfy the equalities below with 0 on both sides.
    EXPECT_GT(earned, 0);
    EXPECT_EQ(paid.snp_gross, earned);
    EXPECT_EQ(db.from(sy).sum(&Check::snp_gross), earned);
    EXPECT_EQ(db.from(apsnpsht).where(&Apsnpsht::transcode, bankcode::payroll).sum(&Apsnpsht::amount), paid.snp_net);
    // These three deduction totals make up the history; snp_dedu is not part of it, though the
    // sample has some.
    EXPECT_EQ(db.from(deduhist).sum(&Deduback::ded_amount), paid.snp_dedc + paid.snp_dedx + paid.snp_dedz);
    EXPECT_EQ(std::ssize(db.from(prsnpsht).distinct(&Check::snp_check)), db.from(prsnpsht).count());

    // Lines are billed without tax, so the invoices exceed them by exactly the tax.
    const Decimal salesTax = db.from(artrans).where(&Artrans::transcode, arcode::invoice).sum(&Artrans::satax);
    EXPECT_EQ(ledgerSum(db, arcode::invoice), billed + salesTax);
}

TEST(SampleAgency, IsTheSameEveryTime)
{
    // The dumps are compared to a bool because EXPECT_EQ would print both of them on a failure.
    EXPECT_TRUE(dump(Filled(midweek)) == dump(Filled(midweek)));
}

TEST(SampleAgency, HasBooksThatAgreeAndSomeOfEverything)
{
    const Filled db(midweek);
    expectBooksAgree(db);

    const Check paid = checkrun::sumOf(db.from(prsnpsht));
    // An agency without taxes or deductions could also have books that agree, so each of these
    // must have an amount.
    for (const Decimal amount : {paid.snp_otpay, paid.snp_fedwh, paid.snp_statwh, paid.locwh, paid.snp_dedu,
                                 paid.snp_dedx, paid.snp_dedz, bankBalance(db, readCompany(db).payacct)})
        EXPECT_GT(amount, 0);
    EXPECT_GT(ledgerSum(db, arcode::payment), 0);
    EXPECT_LT(ledgerSum(db, arcode::payment), ledgerSum(db, arcode::invoice));
    EXPECT_EQ(db.from(prsnpsht).distinct(&Check::snp_wkend).size(), tiny.weeks);
    EXPECT_TRUE(db.from(assg_appt).exists());
}

TEST(SampleAgency, LeavesThisWeekReadyToKeyAndPay)
{
    const Filled db(midweek);
    EXPECT_EQ(db.from(empltrns).where(&Empltrns::units, 0).count(), tiny.working);

    Week week(db, savedPayDates(db));
    // The steps run in the order of a real week, from keyed hours to invoices. expectBooksAgree at
    // the end needs the whole run, as it wants both working tables empty.
    week.keyHours();
    week.postTimecards();
    week.calculatePay();
    // midweek is a Wednesday, so the week being paid ended on the Sunday before it, 7 June. The
    // checks wait in prsnapc until the later steps clear them.
    EXPECT_EQ(db.from(prsnapc).where(&Check::snp_wkend, Date(2026, 6, 7)).count(), tiny.working);
    week.printChecks();
    using namespace directdeposit;
    const Originator bank = originatorOf(db, Payroll::Temps, "001234567", midweek, DateTime(midweek));
    EXPECT_THAT(achFile(bank, depositsOf(db, Payroll::Temps)), testing::HasSubstr("PAYROLL"));
    week.append();
    week.updateTotals();
    week.invoice();
    expectBooksAgree(db);
}

TEST(SampleAgency, UnderHeavyLoadEveryCheckHasThreeLinesAndTwoDeductions)
{
    // With no past weeks, the lines and deductions counted below can only be this week's. The run
    // stops before appending, so the lines are still in postempt: 3 x 8 = 24.
    const Filled db(midweek, {.people = 40, .clients = 4, .working = 8, .weeks = 0, .load = Load::Heavy});
    Week week(db, thisWeek(midweek), Load::Heavy);
    week.keyHours();
    week.postTimecards();
    week.calculatePay();
    EXPECT_EQ(db.from(postempt).count(), 3 * 8);
    EXPECT_EQ(db.from(deduback).count(), 2 * 8);
}

TEST(SampleAgency, KeepsEveryCheckInTodaysYear)
{
    // The second number is the count of paydays expected. Early in a year only those since 1
    // January are allowed: two by 13 January, and none on the first, where the inner loop is empty
    // and only the saved pay dates are left to check.
    for (const auto& [today, weeks] :
         {std::pair(Date(2026, 12, 29), 3), std::pair(Date(2027, 1, 13), 2), std::pair(Date(2027, 1, 1), 0)}) {
        SCOPED_TRACE(today);
        const Filled db(today);
        const std::vector<Value> paydays = db.from(prsnpsht).distinct(&Check::snp_ckdate);
        EXPECT_EQ(paydays.size(), weeks);
        for (const Value& payday : paydays)
            EXPECT_TRUE((DateRange{Date(today.year(), 1, 1), today}.contains(payday.date())));
        EXPECT_EQ(savedPayDates(db).checkDate.year(), today.year());
    }
}

TEST(SampleAgency, GivesEverybodyADifferentSsnThatIsNeverIssued)
{
    std::set<std::string> numbers;
    for (int n = 0; n < large.people; ++n)
        numbers.insert(impossibleSsn(n));
    EXPECT_EQ(numbers.size(), large.people);
    EXPECT_TRUE(std::ranges::all_of(numbers, [](const std::string& number) {
        // The length is tested first because substr throws when the string is shorter than its
        // start. The middle pair 00 is a group that is never issued.
        return number.size() == 9 && number.substr(3, 2) == "00" && !number.starts_with("999");
    }));
}

TEST(SampleAgency, NewDirectoryOpensWithItsOwnRandomPassword)
{
    const TempFolder folder;
    Progress silent;
    const Size size{.people = 40, .clients = 2, .working = 2};
    const LogIn first = createSampleAgency(folder / "first", size, midweek, silent);
    const LogIn second = createSampleAgency(folder / "second", size, midweek, silent);

    const Database db = Database::open(folder / "first", agencySchema());
    EXPECT_TRUE(authenticate(db, first.name, first.password));
    // Both agencies have the same size and day, so a password derived from those would open either
    // one.
    EXPECT_FALSE(authenticate(db, second.name, second.password));
    EXPECT_THROW(createSampleAgency(folder / "first", size, midweek, silent), Refusal);
}

/// A ledger account's balance in its normal direction, as Create Data left it.
Decimal ledgerBalance(const Database& db, const std::string& account)
{
    return db.find(gl, &Gl::glno, account).value().balance;
}

/// The books through the middle of October: the third quarter closed, September reconciled, October not.
struct BackOfficeTest : testing::Test {
    static inline const Date today{2026, 10, 14};
    // Declared before company, which is read from it: members are initialised in this order. Each
    // test gets its own fixture object and so its own database.
    const Filled db{today};
    const Prclient company = readCompany(db);
};

/// The ledger of Create Data against the bank register, the clients' and the payees' accounts, and the balance sheet.
void expectLedgerAgrees(const Database& db)
{
    const Prclient company = readCompany(db);
    EXPECT_EQ(ledgerBalance(db, "7000"), bankBalance(db, company.payacct));

    Decimal owedByClients;
    Progress silent;
    for (const Arcustmr& client : db.from(arcustmr).all())
        owedByClients += receivables::figuresOf(receivables::readAccount(db, client.number), silent).balance();
    EXPECT_GT(owedByClients, 0);
    EXPECT_EQ(ledgerBalance(db, "7100"), owedByClients);

    // Several payees can share a ledger account, so their balances are added up per account first.
    // A payee without an account of its own counts toward accounts::payable.
    std::map<std::string, Decimal> owedToPayees;
    for (const Apcustmr& payee : db.from(apcustmr).all())
        owedToPayees[payee.llednum.empty() ? std::string(accounts::payable) : std::string(payee.llednum)] +=
            payeeBalance(db, payee.number);
    EXPECT_GT(owedToPayees[accounts::payable], 0);
    for (const auto& [account, owed] : owedToPayees)
        EXPECT_EQ(ledgerBalance(db, account), owed) << account;

    Decimal assets, claims;
    for (const Gl& account : db.from(gl).all()) {
        const AccountType* type = accountTypeOf(account.glno);
        // Balances are held in their normal direction, so instead of being subtracted, drawing
        // joins the assets and accumulated depreciation the claims. Equipment of 100 with 20
        // written off and equity of 80 gives 100 = 20 + 80. Accounts of other types are skipped.
        if (type == &accounts::assets || type == &accounts::drawing)
            assets += account.balance;
        else if (type == &accounts::accumulatedDepreciation || type == &accounts::liabilities ||
                 type == &accounts::equity)
            claims += account.balance;
    }
    EXPECT_GT(assets, 0);
    EXPECT_EQ(assets, claims) << "the balance sheet";
}

TEST_F(BackOfficeTest, KeepsALedgerThatAgreesWithTheRegisters)
{
    expectBooksAgree(db);
    expectLedgerAgrees(db);
}

TEST(SampleAgency, KeepsALedgerThatAgreesWithTheRegistersOnEveryDay)
{
    for (const Date today : {Date(2026, 6, 17), Date(2026, 12, 29), Date(2027, 1, 13)}) {
        SCOPED_TRACE(today);
        expectLedgerAgrees(Filled(today));
    }
}

TEST_F(BackOfficeTest, HasBillsPaidAndOpenAMonthReconciledAndAQuarterClosed)
{
    // Limited to ordinary payees, so that a check to another type of payee cannot pass for a paid
    // bill.
    const auto vendorRows = db.from(aptrans).where(
        col(&Aptrans::number)
            .in(db.from(apcustmr).where(&Apcustmr::ctype, payeetype::ordinary).distinct(&Apcustmr::number)));
    EXPECT_GT(vendorRows.where(&Aptrans::transcode, apcode::checkPayment).count(), 0) << "bills paid by AP check";
    EXPECT_TRUE(db.from(apcustmr).where(&Apcustmr::name, "HARBOR VIEW PROPERTIES").exists());
    EXPECT_GT(
        payeeBalance(db, db.find(apcustmr, &Apcustmr::name, std::string("HARBOR VIEW PROPERTIES")).value().number), 0)
        << "October's rent is still to pay";

    // Each where returns a narrowed query and leaves this one as it is, so the three checks can
    // all start from it. The underscore is there because register is a reserved word.
    const auto register_ = db.from(apsnpsht).where(&Apsnpsht::bank_acct, company.payacct);
    EXPECT_TRUE(
        register_.where(&Apsnpsht::cleared, true).where(col(&Apsnpsht::ckdate) <= Term(Date(2026, 9, 30))).exists());
    EXPECT_FALSE(
        register_.where(&Apsnpsht::cleared, true).where(col(&Apsnpsht::ckdate) > Term(Date(2026, 9, 30))).exists());
    EXPECT_TRUE(register_.where(&Apsnpsht::transcode, "310").exists()) << "September's service charge";

    EXPECT_TRUE(db.from(aptrans).where(&Aptrans::transcode, "575").exists()) << "the third quarter's FUTA";
    EXPECT_TRUE(db.from(gjadj).where(&Gjadj::depre, true).exists());
    EXPECT_TRUE(db.from(gjadj).where(&Gjadj::depre, false).exists()) << "a manual entry";
    EXPECT_EQ(db.from(asset).count(), 2);
    EXPECT_FALSE(db.from(cashrecp).exists()) << "every received check deposited";
}

TEST_F(BackOfficeTest, GivesTheOfficeADiaryAndDocuments)
{
    for (const auto& count : {db.from(apptstaf).count(), db.from(taskstaf).count(), db.from(apcontac).count(),
                              db.from(benefit).where(col(&Benefit::vcwilllget) > Term(Decimal(0))).count(),
                              db.from(prcontac).where(col(&Prcontac::notes).startsWith("MRG -- ")).count()})
        EXPECT_GT(count, 0);
    EXPECT_TRUE(db.from(taskstaf).where(&Taskstaf::done, true).exists());
    EXPECT_TRUE(db.from(taskstaf).where(&Taskstaf::done, false).exists());

    const TempFolder home;
    int queries = 0;
    for (const auto& file : std::filesystem::directory_iterator(db.directory() / "Documents" / "Queries")) {
        SCOPED_TRACE(file.path().string());
        // Fresh for every file, so that a result left by the query before cannot satisfy the
        // check.
        std::optional<ResultFile> result;
        documents::runQuery(db, documents::readSavedQuery(file.path()),
                            {{"sdate", Value(Date(2026, 1, 1))}, {"fdate", Value(today)}}, home.path(), result);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->rows().empty());
        ++queries;
    }
    // An empty folder would skip the loop, and without this count the test would still succeed.
    EXPECT_EQ(queries, 3);
}

} // namespace
} // namespace talvs::sample
