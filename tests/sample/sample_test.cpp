#include "checkrun/period_totals.h"
#include "data/assignments.h"
#include "data/banking.h"
#include "data/deductions.h"
#include "data/invoices.h"
#include "data/receivables.h"
#include "data/schema.h"
#include "data/timecards.h"
#include "directdeposit/ach_file.h"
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
    EXPECT_EQ(db.from(postempt).count() + db.from(prsnapc).count(), 0);

    Decimal earned, billed;
    for (const Postempt& line : db.from(postback).all()) {
        earned += line.payAmount();
        billed += line.billAmount();
    }
    const Check paid = checkrun::sumOf(db.from(prsnpsht));
    EXPECT_GT(earned, 0);
    EXPECT_EQ(paid.snp_gross, earned);
    EXPECT_EQ(db.from(sy).sum(&Check::snp_gross), earned);
    EXPECT_EQ(db.from(apsnpsht).where(&Apsnpsht::transcode, bankcode::payroll).sum(&Apsnpsht::amount), paid.snp_net);
    EXPECT_EQ(db.from(deduhist).sum(&Deduback::ded_amount), paid.snp_dedc + paid.snp_dedx + paid.snp_dedz);
    EXPECT_EQ(std::ssize(db.from(prsnpsht).distinct(&Check::snp_check)), db.from(prsnpsht).count());

    const Decimal salesTax = db.from(artrans).where(&Artrans::transcode, arcode::invoice).sum(&Artrans::satax);
    EXPECT_EQ(ledgerSum(db, arcode::invoice), billed + salesTax);
}

TEST(SampleAgency, IsTheSameEveryTime)
{
    EXPECT_TRUE(dump(Filled(midweek)) == dump(Filled(midweek)));
}

TEST(SampleAgency, HasBooksThatAgreeAndSomeOfEverything)
{
    const Filled db(midweek);
    expectBooksAgree(db);

    const Check paid = checkrun::sumOf(db.from(prsnpsht));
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
    week.keyHours();
    week.postTimecards();
    week.calculatePay();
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
    EXPECT_FALSE(authenticate(db, second.name, second.password));
    EXPECT_THROW(createSampleAgency(folder / "first", size, midweek, silent), Refusal);
}

} // namespace
} // namespace talvs::sample
