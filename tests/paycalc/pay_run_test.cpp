/*
 * Runs pay calculations against a test database and checks the resulting check, its detail rows,
 * the error list and the leave balances. Cases with fixed figures post timecard lines and
 * deduction records, call calculate(), and read the stored rows back; the clerk object answers the
 * questions a calculation asks and records them. A second group generates a payroll of 150 people
 * and tests rules that must hold whatever the amounts: the columns of a check add up, a second run
 * pays nobody twice, and deleting checks can be undone by calculating again. The last test
 * upgrades an error list with shorter columns.
 */
#include "paycalc/pay_test.h"
#include "support/all_or_nothing.h"

namespace talvs::paycalc {
namespace {

using PayCalculator = PayTest;

// Gross is 40 x 12 + 5 x 18 + 30 = 600.00. The records are added in the order 3, C, Z, 7 but taken
// as 7, Z, 3, C, since 7 and Z lower the wages that later amounts are worked out from.
TEST_F(PayCalculator, AWorkedCheck)
{
    post(paycode::regular, 40);
    post(paycode::overtime, 5, 18);
    post(paycode::nonTaxable, 1, 30, [](Postempt& line) {
        line.number = "10002";
        line.skillcode = "ZZZZ";
        line.mail = "7";
    });
    deduct({.ded_code = "3", .ded_type = "P", .ded_percnt = 0.1_d, .apcode = "333"});
    deduct({.ded_code = "C", .ded_type = "CN", .ded_limit = 500, .ded_percnt = 0.25_d, .apcode = "444"});
    deduct({.ded_code = "Z", .ded_type = "P", .ded_percnt = 0.05_d, .apcode = "555"});
    deduct({.ded_code = "7", .ded_type = "R", .ded_amount = 20});

    const Check check = calculate();
    EXPECT_EQ(check.snp_gross, 600);
    EXPECT_EQ(check.snp_ded7, 20);
    // The base is 600.00 less the 30.00 non-taxable and the 20.00 of deduction 7. Z does not lower
    // it, because FICA is due on 401(k) money too.
    EXPECT_EQ(check.snp_fica, 34.10_d);  // of 550.00
    // Deduction 7 is added back for this base: 550.00 + 20.00 = 570.00, and 5% of that is 28.50.
    EXPECT_EQ(check.snp_dedz, 28.50_d);  // of 570.00
    // Here the 401(k) does count: 550.00 - 28.50 = 521.50, which is also the base of deduction 3
    // below.
    EXPECT_EQ(check.snp_fedwh, 40.50_d); // on 521.50
    EXPECT_EQ(check.snp_locwh, 7.98_d);  // of 550.00
    EXPECT_EQ(check.snp_ded3, 52.15_d);  // of 521.50
    // Net pay after taxes is 600 - 20 - 28.50 - 34.10 - 40.50 - 7.98 = 468.92. Adding back the
    // 20.00 and 28.50 and leaving out the non-taxable 30.00 gives 487.42, and 25% is 121.855,
    // rounded up. Deduction 3, though taken earlier, does not reduce this base.
    EXPECT_EQ(check.snp_dedc, 121.86_d); // of 487.42
    EXPECT_EQ(check.snp_net, 294.91_d);
    EXPECT_THAT(errors(), IsEmpty());

    EXPECT_EQ(check.snp_reghrs, 40);
    EXPECT_EQ(check.snp_othrs, 5);
    EXPECT_EQ(check.billed, 828);
    // Three columns run together: customer 10002 and mail 7 come from the non-taxable line, but
    // the skill stays CLER although that line says ZZZZ.
    EXPECT_EQ(check.snp_cust + check.mail + check.snp_mskill, "100027CLER");
    EXPECT_EQ(check.pay_3 + check.pay_c + check.pay_z, "333444");
    EXPECT_EQ(check.dedser, "03/11/202609:30:00");
    // The non-taxable line is paid but does not appear in this text.
    EXPECT_EQ(check.snp_timcrd, "ACME FOODS R 40.00 @ 12.00, ACME FOODS OT 5.00 @ 18.00");
    EXPECT_THAT(valuesOf(deduback, &Deduback::ded_code), ElementsAre("7", "Z", "3", "C"));
    EXPECT_THAT(valuesOf(deduback, &Deduback::check_id), testing::Each(check.check_id));
    EXPECT_THAT(valuesOf(postempt, &Postempt::check_id), testing::Each(check.check_id));
}

TEST_F(PayCalculator, WorkSitesListEveryPaidLineAtItsFullWidth)
{
    changeAnn([](Premploy& employee) { employee.emp_freqny = "B"; });
    changeCompany([](Prclient& company) { company.cp_n_nam = true; });
    post(paycode::regular, 100.25_d, 9.5_d);
    post(paycode::deductionA, 1, 25);

    const Check check = calculate();
    const std::string site = "02/23/2026 To 03/08/2026     " + padded("ACME FOODS", 40);
    // 100.25 x 9.50 = 952.375 is shown as 952.38. The deduction has a line of its own but is not
    // part of the total.
    EXPECT_EQ(check.worksites, site + "R       100.25      9.50         952.38\n" +    //
                                   site + "A        1.00     25.00          25.00\n" + //
                                   padded("", 79) + "Total Gross      952.38\n");
    // With cp_n_nam set, this text names the company by its number, while the work site lines
    // above keep the name. Deduction A is left out here.
    EXPECT_EQ(check.snp_timcrd, "10001 R 100.25 @ 9.50");
    EXPECT_EQ(check.snp_deda, 25);
}

/// The list of the clients worked for is a summary of lines that the check and the history keep whole: a list too
/// long for the column keeps its beginning, and the pay is made.
TEST_F(PayCalculator, ALongListOfTheClientsWorkedForKeepsItsBeginning)
{
    std::vector<std::string> entries;
    for (int day = 1; day <= 12; ++day) {
        post(paycode::regular, day);
        entries.push_back("ACME FOODS R " + Decimal(day).text(2) + " @ 12.00");
    }
    const std::string list = joined(entries, ", ");
    ASSERT_GT(list.size(), 254u);
    const Check check = calculate();
    EXPECT_EQ(check.snp_gross, 936);
    // The first nine entries take 27 characters each with their separators, 243 in all, so the cut
    // at 254 falls just after "ACME FOODS " in the tenth. The trailing space is trimmed, which is
    // why the expected text is trimmed too.
    EXPECT_EQ(check.snp_timcrd, trimmed(list.substr(0, 254)));
}

TEST_F(PayCalculator, VacationAndSickHoursAreLimitedByTheBalance)
{
    using enum OverLimit::Answer;
    // For 10 hours against a balance of 6: paying what remains empties the balance, paying what
    // was requested takes it to -4, and paying none leaves it at 6.
    const struct {
        OverLimit::Answer answer;
        Decimal paid, left;
    } cases[] = {{Remaining, 6, 0}, {Requested, 10, -4}, {None, 0, 6}};
    for (const auto& [answer, paid, left] : cases) {
        startOver();
        db.from(benefit).update({{&Benefit::emp_eligvc, 6}, {&Benefit::emp_eligsk, 8}});
        // Clearing the clerk drops the questions recorded in the case before, so that the count
        // below is for this case alone. It has to come before the answer is set, which it would
        // otherwise wipe out.
        clerk = {};
        clerk.hours = answer;
        const Postempt vacation = post(paycode::vacation, 10);
        post(paycode::sick, 8);

        const Check check = calculate();
        // Only vacation is asked about: 8 sick hours against a balance of 8 use it up exactly and
        // are not over the limit.
        ASSERT_EQ(clerk.overLimit.size(), 1);
        EXPECT_EQ(clerk.overLimit[0].remaining, 6);
        EXPECT_EQ(check.snp_vchrs, paid);
        EXPECT_EQ(check.snp_gross, (paid + 8) * 12);
        // The stored line is rewritten to the hours paid, not left at the 10 posted.
        EXPECT_EQ(stored(postempt, vacation).units, paid);
        EXPECT_EQ(benefitOf(db, ann.emp_number).emp_eligvc, left);
        EXPECT_EQ(benefitOf(db, ann.emp_number).emp_eligsk, 0);
    }
}

TEST_F(PayCalculator, WithoutABenefitRecordEveryLeaveLineIsAskedAboutAndNoBalanceIsKept)
{
    db.from(benefit).remove();
    post(paycode::sick, 0.25_d, 12.34_d);
    post(paycode::vacation, 0.25_d, 12.34_d);
    post(paycode::vacation, 0.5_d, 12.34_d);

    const Check check = calculate();
    ASSERT_EQ(clerk.overLimit.size(), 3);
    EXPECT_EQ(clerk.overLimit[2].remaining, 0);
    // Each kind of leave is rounded on its own: sick 0.25 x 12.34 = 3.085 gives 3.09, vacation
    // 0.75 x 12.34 = 9.255 gives 9.26. Rounding only the sum would give 12.34.
    EXPECT_EQ(check.snp_gross, 12.35_d); // 3.09 and 9.26
    EXPECT_FALSE(db.from(benefit).exists());
}

TEST_F(PayCalculator, ARefusedHolidayIsNeitherPaidNorBilled)
{
    clerk.paysHoliday = false;
    const Postempt holiday = post(paycode::holiday, 8);
    const Check check = payFortyHours();
    EXPECT_EQ(check.snp_gross, 480);
    EXPECT_THAT(check.snp_timcrd, HasSubstr("H 8.00 @ 12.00"));
    const Postempt line = stored(postempt, holiday);
    // Refused hours become 0, yet the line is marked as processed for both pay and billing, so
    // neither takes it up later.
    EXPECT_TRUE(line.units == 0 && line.prprocess && line.arprocess);

    // The clerk would still refuse, so it is the holiday flag of the benefit record that gets
    // these 8 x 12.00 = 96.00 paid.
    db.from(benefit).update({{&Benefit::holiday, true}});
    post(paycode::holiday, 8);
    EXPECT_EQ(calculate().holpay, 96);
}

TEST_F(PayCalculator, ALineOfAnotherCodeIsStampedButStaysUnpaid)
{
    const Postempt fee = post(paycode::placement, 1, 900);
    EXPECT_EQ(payFortyHours().snp_gross, 480);
    EXPECT_THAT(errors(), ElementsAre("INVALID TRANSACTION CODE: P"));
    const Postempt line = stored(postempt, fee);
    // The line carries the stamp of the run but belongs to no check and stays unprocessed.
    EXPECT_TRUE(!line.prprocess && line.check_id == 0 && !line.dedser.empty());
}

TEST_F(PayCalculator, ZeroGrossMakesNoCheckAndNamesTheDroppedDeductions)
{
    // The line starts with the number of some other check, to show that closing it without a check
    // resets that number to 0 and does not leave the old one standing.
    post(paycode::deductionB, 1, 25, [](Postempt& line) { line.check_id = 77; });
    calculate();
    EXPECT_FALSE(db.from(prsnapc).exists());
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("DEDUCTION \"B\" OF 25.00")));
    EXPECT_THAT(valuesOf(postempt, &Postempt::prprocess), ElementsAre(true));
    EXPECT_THAT(valuesOf(postempt, &Postempt::check_id), ElementsAre(0));
}

// Errors are expected in the order in which the amounts are tried: taxes, then the timecard's A, B
// and C, then the deduction records. No A, B or C was posted, yet each is refused, so what counts
// is the net pay that would remain, not the size of the amount.
TEST_F(PayCalculator, NegativeGrossMakesACheckOnWhichEverythingIsRefused)
{
    post(paycode::regular, -10);
    deduct({.ded_code = "W", .ded_type = "R"});
    EXPECT_EQ(calculate().snp_net, -120);
    EXPECT_THAT(errors(),
                ElementsAre("FICA MAKES NET PAY NEGATIVE --DEDUCTION NOT TAKEN",
                            "FEDERAL W/H MAKES NET PAY NEGATIVE--DEDUCTION NOT TAKEN", HasSubstr("STATE W/H"),
                            HasSubstr("MEDICARE W/H"), HasSubstr("LOCAL W/H"), HasSubstr("UNEMPLOYMENT W/H"),
                            "INPUTTED DEDUCTION \"A\" MAKES NET PAY NEGATIVEDEDUCTION NOT TAKEN", HasSubstr("\"B\""),
                            HasSubstr("\"C\""),
                            "DEDUCTION W      -120 net pay -- MAKES NET PAY NEGATIVE -- DEDUCTION NOT TAKEN"));
}

TEST_F(PayCalculator, GovernmentDeductionsOnlyLeavesTheDeductionRecordsAlone)
{
    for (const char* code : {"7", "Z", "E", "W"})
        deduct({.ded_code = code, .ded_intrvl = "O", .ded_type = "R", .ded_amount = 10});
    // Row versions are compared rather than amounts, so that even a write that changes no value
    // would show.
    const std::vector<std::int64_t> versions = valuesOf(prdeduct, &Prdeduct::rowVersion);
    post(paycode::regular, 40);
    post(paycode::deductionA, 1, 7.76_d);
    post(paycode::deductionC, 1, 400.01_d);

    // Taxes leave 407.76 of the 480.00, and deduction A of 7.76 brings that to exactly 400.00.
    // Deduction C of 400.01 is then one cent too much. Timecard deductions are therefore still
    // taken when the deduction records are skipped.
    EXPECT_EQ(calculate(today, true).snp_net, 400);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("INPUTTED DEDUCTION \"C\"")));
    EXPECT_EQ(valuesOf(prdeduct, &Prdeduct::rowVersion), versions);
}

TEST_F(PayCalculator, HappensWholeOrNotAtAll)
{
    post(paycode::regular, 40);
    // The mix of lines makes the calculation touch more tables: vacation changes the leave
    // balance, the placement line adds an error, and W updates a deduction record.
    post(paycode::vacation, 8);
    post(paycode::placement, 1);
    deduct({.ded_code = "W", .ded_type = "R", .ded_amount = 10});
    failAtEveryWrite(db, [&] { calculate(); });
    calculate();
    // One check of 48 x 12.00 = 576.00 means that the failed attempts left behind neither a check
    // nor a line marked as paid.
    EXPECT_THAT(valuesOf(prsnapc, &Check::snp_gross), ElementsAre(576));
}

TEST_F(PayCalculator, IsRefusedWhenAnotherWorkstationGetsInTheWay)
{
    const Postempt vacation = post(paycode::vacation, 8);
    const Database other = db.connect();
    {
        // The lock lives only in this block. Were it still held below, calculate() would fail with
        // InUse before reaching the changed line.
        const Lock theirs = other.lock(payCycleLock);
        EXPECT_THROW(calculate(), InUse);
    }
    // The other connection changes the posted line while calculate() is at work, so the line is no
    // longer as it was read. The calculation must give up instead of paying 8 hours on a line that
    // now says 4.
    clerk.meanwhile = [&] { other.from(postempt).update({{&Postempt::units, 4}}); };
    EXPECT_THROW(calculate(), Stale);
    EXPECT_FALSE(db.from(prsnapc).exists());
    EXPECT_FALSE(stored(postempt, vacation).prprocess);
}

/// Employees with whatever lines and deductions chance gives them.
class GeneratedPayroll : public PayTest {
protected:
    GeneratedPayroll()
    {
        std::filesystem::copy(EXAMPLE_CALCULATORS, db.directory() / "Calculators");
        add(prtaxtab, {.tax_code = "PA", .tax_percnt = 3});
        add(prloctab, {{.tax_code = "PHIL", .tax_percnt = 3.5_d}, 4, "PHILADELPHIA"});
        add(prloctab, {{.tax_code = "UNPA", .tax_max = 10'000, .tax_percnt = 0.5_d}});
        // The tax tables and calculators are in place before anyone is generated, and all 150
        // people are added in one transaction.
        db.transaction([&] {
            for (int person = 0; person < 150; ++person)
                generate(zeroFilled(910'000'000 + person, 9));
        });
    }

    // Picks one entry, each position being equally likely, so repeating an entry makes it more
    // frequent: "W", "W", "B", "M" gives weekly pay half the time. The list must not be empty.
    const char* oneOf(const std::vector<const char*>& choices)
    {
        return choices[random.between(0, std::ssize(choices) - 1)];
    }
    // Draws a whole number from 0 to whole x 100 and shifts it by places. With two places,
    // upTo(40) runs from 0.00 to 40.00; with four, upTo(30, 4) runs from 0 to 0.3000, a rate of up
    // to 30%.
    Decimal upTo(int whole, int places = 2) { return Decimal::fromScaled(random.between(0, whole * 100), places); }

    void generate(const std::string& number)
    {
        // Set before anything is posted, because post() is not given the employee's number.
        assignment.emp_number = number;
        addEmployee(number, "PERSON " + number, [&](Premploy& employee) {
            employee.emp_fedtax = oneOf({"FDSW", "FDMW", "FDHW", "FD2J", ""});
            employee.emp_freqny = oneOf({"W", "W", "B", "M"});
            employee.emp_sttax = oneOf({"PA", "PA", ""});
            employee.emp_lctax = oneOf({"PHIL", ""});
            employee.emp_uetax = oneOf({"UNPA", ""});
            employee.resident = random.between(0, 1) == 1;
        });
        // Taking 2 off the units gives a range of -2 to 38, so some lines are negative. "X" is a
        // code that the calculation does not know and must leave unpaid.
        for (auto lines = random.between(1, 5); lines > 0; --lines)
            post(oneOf({"R", "R", "R", "OT", "DT", "V", "S", "H", "OPY", "NTX", "A", "B", "C", "X"}), upTo(40) - 2,
                 upTo(30));
        for (auto deductions = random.between(0, 5); deductions > 0; --deductions) {
            add(prdeduct, {.ded_empnum = number,
                           .ded_code = deductionCodes()[random.between(0, deductionCodes().size() - 1)].code,
                           .ded_intrvl = oneOf({"E", "E", "M", "O"}),
                           .ded_freq = random.between(0, 2),
                           .ded_ppwmc = random.between(0, 1),
                           .ded_lmu = oneOf({"", "02", "03"}),
                           .ded_type = oneOf({"R", "L", "P", "LP", "PS", "CN"}),
                           .ded_limit = upTo(200),
                           .ded_percnt = upTo(30, 4),
                           .ded_amount = upTo(80),
                           .ded_accurl = upTo(100),
                           .ded_ntpp = random.between(0, 9) == 0,
                           .nontaxable = random.between(0, 5) == 0,
                           .istaxable = random.between(0, 1) == 1,
                           .addtogross = random.between(0, 7) == 0,
                           .formula1 = "tgross * percent1 + amount1",
                           .percent1 = upTo(10, 4),
                           .amount1 = upTo(20),
                           .lregpay = true,
                           .lotpay = true,
                           .lfica = true});
        }
    }

    // The fixed seed lets a failing payroll be generated again. Adding, removing or moving a draw
    // changes the data that follows it.
    Random random{2026};
};

TEST_F(GeneratedPayroll, EveryLineIsPaidOnceAndEveryCheckAddsUp)
{
    calculate();
    // The second run must find nothing left to pay; the count of distinct employees below would
    // differ from the count of checks if it paid someone again.
    calculate();
    const std::vector<Check> checks = db.from(prsnapc).all();
    // Fewer than 150 are expected, because a person whose gross is zero gets no check.
    ASSERT_GT(checks.size(), 120);
    EXPECT_EQ(db.from(prsnapc).distinct(&Check::snp_number).size(), checks.size());
    db.from(postempt).each([](const Postempt& line) { EXPECT_EQ(line.prprocess, line.transcode != "X"); });

    auto linesOf = db.from(postempt).groupedBy(&Postempt::check_id);
    auto detailsOf = db.from(deduback).groupedBy(&Deduback::check_id);
    for (const Check& check : checks) {
        SCOPED_TRACE(check.snp_number);
        Decimal earned, leave;
        for (const Postempt& line : linesOf[check.check_id]) {
            if (line.transcode == "V" || line.transcode == "S")
                leave += line.units * line.payrate;
            else if (!paycode::isDeduction(line.transcode))
                earned += line.payAmount();
        }
        // The sum here is unrounded, while vacation and sick pay are each rounded once. Each may
        // be off by half a cent, hence one cent together.
        EXPECT_LE((check.snp_vcpay + check.snp_skpay - leave).abs(), 0.01_d);
        // Code E is an advance credit: it is paid out and so raises the gross.
        EXPECT_EQ(check.snp_gross, earned + check.snp_vcpay + check.snp_skpay + check.snp_dede);

        // Each column of a code holds what its detail rows took, beside the timecard's A, B and C and the
        // unemployment share.
        Check taken;
        Decimal formulas; // which may take net pay below zero
        for (const Deduback& detail : detailsOf[check.check_id]) {
            formulas += detail.addtogross && !detail.nontaxable ? detail.ded_amount : 0;
            const DeductionCode& code = *findDeductionCode(detail.ded_code);
            // A non-taxable detail goes to the benefit column when its code has one, otherwise to
            // the amount column.
            taken.*(detail.nontaxable && code.benefit ? code.benefit : code.amount) += detail.ded_amount;
        }
        const Decimal share = check.snp_dedu - taken.snp_dedu;
        for (const DeductionCode& code : deductionCodes()) {
            SCOPED_TRACE(code.code);
            if (code.benefit)
                EXPECT_EQ(check.*code.benefit, taken.*code.benefit);
            if (!contains("ABCEU", code.code))
                EXPECT_EQ(check.*code.amount, taken.*code.amount);
        }
        EXPECT_GE(share, 0);

        Decimal withheld = check.snp_fica + check.snp_fedwh + check.snp_statwh + check.snp_locwh + check.locwh +
                           check.snp_deda + check.snp_dedb + check.snp_dedc + check.snp_dedu;
        for (const DeductionCode& code : deductionCodes()) {
            // A, B, C and U are already in the sum above, with their timecard and unemployment
            // parts, and E is in the gross. L, M and N are not held against net pay.
            if (!contains("ABCELMNU", code.code))
                withheld += taken.*code.amount;
        }
        EXPECT_EQ(check.snp_net, check.snp_gross - withheld);
        // With a positive gross, net pay may not fall below zero once formula deductions are added
        // back. With a negative gross such as -120.00 everything is refused, so net pay may be as
        // low as the gross itself.
        EXPECT_GE(check.snp_net + formulas, std::min<Decimal>(check.snp_gross, 0));
    }
}

TEST_F(GeneratedPayroll, DeletingEveryCheckAndCalculatingAgainGivesTheSameChecksAndDeductions)
{
    calculate();
    const std::vector<Check> checks = db.from(prsnapc).all();
    // Deductions and balances are saved as the first run left them, so the second run has to
    // arrive at the same state again, not merely at the same checks.
    const std::vector<Prdeduct> deductions = db.from(prdeduct).all();
    const std::vector<Decimal> vacation = valuesOf(benefit, &Benefit::emp_eligvc);
    for (const Check& check : checks)
        remove(check);
    EXPECT_FALSE(db.from(deduback).exists() || db.from(dedvisit).exists());

    calculate();
    std::vector<Check> again = db.from(prsnapc).all();
    ASSERT_EQ(again.size(), checks.size());
    for (std::size_t index = 0; index < checks.size(); ++index) {
        // A new check must have a new number. The exchange also puts the old number into the new
        // row, so that the comparison of all fields below does not trip over it. Checks are paired
        // by position, which relies on both runs storing them in the same order.
        EXPECT_NE(std::exchange(again[index].check_id, checks[index].check_id), checks[index].check_id);
        EXPECT_THAT(differences(again[index], checks[index]), IsEmpty()) << checks[index].snp_number;
    }
    for (const Prdeduct& deduction : deductions)
        EXPECT_THAT(differences(stored(prdeduct, deduction), deduction), IsEmpty()) << deduction.ded_empnum;
    EXPECT_EQ(valuesOf(benefit, &Benefit::emp_eligvc), vacation);
}

/// The error list as directories made before its rows were kept whole have it.
struct OlderPayerr : Record {
    RECORD(OlderPayerr);
    COLUMN(empname, Text<40>);
    COLUMN(empnumber, Text<9>);
    COLUMN(error, Text<240>);
};

TEST(PayErrorList, AnOlderDirectoryKeepsItsRowsAndTakesLongOnesOnceUpgraded)
{
    // Uses the same table name as the current error list, so that opening the directory with the
    // current schema finds the shorter columns and asks for an upgrade.
    const Table<OlderPayerr> older{"payerr"};
    const TestDatabase old(Schema{.tables = {&older}});
    old.insert(older, {.empname = "ABLE, ANN B.", .empnumber = "900000001", .error = "INVALID TRANSACTION CODE: Q"});

    const Database upgraded = Database::open(old.directory(), Schema{.tables = {&payerr}});
    ASSERT_TRUE(upgraded.needsUpgrade());
    upgraded.upgrade();
    // 42 + 300 = 342 characters, more than the 240 that the older column holds.
    const std::string whole = "DEDUCTION 1 FORMULA FAILED -- 0.00 TAKEN: " + std::string(300, 'q');
    upgraded.insert(payerr, {.empname = "BAKER, BOB", .empnumber = "900000002", .error = whole});
    std::vector<std::string> errors;
    upgraded.from(payerr).each([&](const Payerr& row) { errors.push_back(row.error); });
    EXPECT_THAT(errors, ElementsAre("INVALID TRANSACTION CODE: Q", whole));
}

} // namespace
} // namespace talvs::paycalc
