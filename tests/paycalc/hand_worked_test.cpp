#include "paycalc/pay_test.h"
#include "platform/core/files.h"

// Checks worked out by hand from the rules of gross to net, each where several rules meet. Ann is single (FDSW, no
// allowances) and paid weekly; FICA is 6.2% up to 184,500.00 and Medicare 1.45%, 2.35% above 200,000.00.
namespace talvs::paycalc {
namespace {

using HandWorked = PayTest;

// 25 hours at 12.00 and 20.00 non-taxable: gross 320.00.
//
// | step                  | base                                   | amount    | net       |
// |-----------------------|----------------------------------------|-----------|-----------|
// | 7 non-cash, R 4.00    | a benefit: net pay stays               | 4.00      | 320.00    |
// | 8 R 10.00             |                                        | 10.00     | 310.00    |
// | taxable wages         | 320 - 20 - 10 = 290.00                 |           |           |
// | FICA                  | 290.00 x 6.2%                          | 17.98     |           |
// | Z P 5%                | FICA wages + pre-tax = 300.00          | 15.00     | 295.00    |
// | federal               | 275.00 x 52 = 14,300: 10% of 6,800 / 52| 13.08     |           |
// | Medicare              | 275 + 15 = 290.00 x 1.45% = 4.205      | 4.21      |           |
// | advance credit, "O"   | before the 401(k): 290; 27 - 51 x 9.588%| +22.11012 | 317.11012 |
// | guards                | FICA, federal, Medicare                |           | 281.84012 |
// | child-support base    | 281.84012 + 15 + 10 = 306.84012        |           |           |
// | C CN 10%, limit 500   | (306.84012 - 20) x 10% = 28.684012     | 28.68     | 253.156108|
// | 5 P 10%               | 306.84012 - 28.68 = 278.16012: 27.816  | 27.82     |           |
// | 1 P 10%               | 290 + 22.11012 = 312.11012: 31.211     | 31.21     |           |
// | 3 P 10%               | after the 401(k): 275.00               | 27.50     |           |
//
// Gross 300 + 20 + 22.11 = 342.11; net 342.11 - 17.98 - 13.08 - 4.21 - 10 - 15 - 28.68 - 27.82 - 31.21 - 27.50.
TEST_F(HandWorked, EachDeductionTakesItsShareOfTheBaseThatItsPassLeaves)
{
    post(paycode::regular, 25);
    post(paycode::nonTaxable, 1, 20);
    deduct({.ded_code = "7", .ded_type = "R", .ded_amount = 4, .nontaxable = true});
    deduct({.ded_code = "8", .ded_type = "R", .ded_amount = 10});
    deduct({.ded_code = "Z", .ded_type = "P", .ded_percnt = 0.05_d});
    const Prdeduct credit = deduct({.ded_code = "E", .ded_intrvl = "O"});
    const Prdeduct support =
        deduct({.ded_code = "C", .ded_type = "CN", .ded_limit = 500, .ded_percnt = 0.1_d, .seq = 1});
    deduct({.ded_code = "5", .ded_type = "P", .ded_percnt = 0.1_d, .seq = 2});
    deduct({.ded_code = "1", .ded_type = "P", .ded_percnt = 0.1_d, .seq = 3});
    deduct({.ded_code = "3", .ded_type = "P", .ded_percnt = 0.1_d, .seq = 4});

    const Check check = calculate();
    EXPECT_EQ(check.snp_ben7, 4);
    EXPECT_EQ(check.snp_ded8, 10);
    EXPECT_EQ(check.snp_fica, 17.98_d);
    EXPECT_EQ(check.snp_dedz, 15);
    EXPECT_EQ(check.snp_fedwh, 13.08_d);
    EXPECT_EQ(check.snp_locwh, 4.21_d);
    EXPECT_EQ(check.snp_dede, 22.11_d);
    EXPECT_EQ(check.snp_gross, 342.11_d);
    EXPECT_EQ(check.snp_dedc, 28.68_d);
    EXPECT_EQ(check.snp_ded5, 27.82_d);
    EXPECT_EQ(check.snp_ded1, 31.21_d);
    EXPECT_EQ(check.snp_ded3, 27.50_d);
    EXPECT_EQ(check.snp_net, 166.63_d);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(stored(prdeduct, support).ded_amount, 28.68_d);
    EXPECT_EQ(stored(prdeduct, credit).ded_amount, 22.11_d);
}

// 40 hours at 12.00 with a 401(k) of 100.00, for an employee whose taxable wages so far are 199,900.00: no FICA is
// left to take, and the Medicare threshold falls inside the check. The married threshold is raised to 300,000.00.
//
// | code | federal, on 380.00 a week = 19,760 a year          | Medicare on 480.00: T = 200,380          | net    |
// |------|----------------------------------------------------|-------------------------------------------|--------|
// | FDSW | 10% of 12,260 = 1,226 / 52 = 23.58                  | 380 x 2.35% = 8.93 + 100 x 1.45% = 1.45   | 346.04 |
// | FD2J | less 12,900 = 6,860, below FDMW's 19,300: 0         | not married: 10.38                        | 369.62 |
// | FDMW | 10% of 460 = 46 / 52 = 0.88                         | married, under 300,000: 480 x 1.45% = 6.96| 372.16 |
TEST_F(HandWorked, MedicareCrossesTheThresholdOfTheEmployeesOwnStatus)
{
    db.from(prtaxtab).where(&Prtaxtab::tax_code, tax_code::medicare).update({{&Prtaxtab::tax_option, 300'000}});
    add(sy, {.snp_number = ann.emp_number, .snp_gross = 199'900});
    deduct({.ded_code = "Z", .ded_type = "R", .ded_amount = 100});
    const struct {
        const char* code;
        Decimal federal, medicare, net;
    } cases[] = {
        {"FDSW", 23.58_d, 10.38_d, 346.04_d},
        {"FD2J", 0, 10.38_d, 369.62_d},
        {"FDMW", 0.88_d, 6.96_d, 372.16_d},
    };
    for (const auto& [code, federal, medicare, net] : cases) {
        SCOPED_TRACE(code);
        changeAnn([&](Premploy& employee) { employee.emp_fedtax = code; });
        const Check check = payFortyHours();
        EXPECT_EQ(check.snp_fica, 0);
        EXPECT_EQ(check.snp_fedwh, federal);
        EXPECT_EQ(check.snp_locwh, medicare);
        EXPECT_EQ(check.snp_net, net);
    }
}

// On a check of 11 March 2026, a finished 401(k) record opens again once its month is over, but stays closed within
// it; a "don't use" record is opened and then passed over without a word, its month left as it was. A finished or
// "don't use" credit record pays nothing.
//
// | record                              | taken | after: finished, month, counter |
// |-------------------------------------|-------|---------------------------------|
// | Z M 10.00, finished in February     | 10.00 | no, " 3", 1                     |
// | the same, "don't use"               | 0     | no, "02", 4                     |
// | Z M 10.00, finished in March 2026   | 0     | yes, "03", 4                    |
// | E O, finished                       | 0     |                                 |
// | E O, "don't use"                    | 0     |                                 |
TEST_F(HandWorked, AFinished401kOpensAgainOnlyInANewMonth)
{
    const Prdeduct finished{.ded_code = "Z",
                            .ded_intrvl = "M",
                            .ded_ppwmc = 4,
                            .ded_lmu = "02",
                            .ded_lyu = 2026,
                            .ded_type = "R",
                            .ded_amount = 10,
                            .ded_used = true,
                            .ded_purge = true};
    Prdeduct unused = finished;
    unused.ded_ntpp = true;
    Prdeduct thisMonth = finished;
    thisMonth.ded_lmu = "03";
    const struct {
        Prdeduct record;
        Decimal taken;
        bool finishes;
        const char* month;
        std::int64_t counter;
    } cases[] = {{finished, 10, false, " 3", 1}, {unused, 0, false, "02", 4}, {thisMonth, 0, true, "03", 4}};
    for (const auto& [record, taken, finishes, month, counter] : cases) {
        SCOPED_TRACE(month);
        startOver();
        const Prdeduct before = deduct(record);
        EXPECT_EQ(payFortyHours().snp_dedz, taken);
        const Prdeduct after = stored(prdeduct, before);
        EXPECT_EQ(after.ded_used && after.ded_purge, finishes);
        EXPECT_EQ(after.ded_lmu, month);
        EXPECT_EQ(after.ded_ppwmc, counter);
        EXPECT_THAT(errors(), IsEmpty());
    }

    for (const Prdeduct& credit : {Prdeduct{.ded_code = "E", .ded_intrvl = "O", .ded_used = true},
                                   Prdeduct{.ded_code = "E", .ded_intrvl = "O", .ded_ntpp = true}}) {
        startOver();
        deduct(credit);
        post(paycode::regular, 25);
        const Check check = calculate();
        EXPECT_TRUE(check.snp_dede == 0 && check.snp_gross == 300);
    }
}

class HandWorkedCalculators : public PayTest {
protected:
    HandWorkedCalculators()
    {
        const std::filesystem::path folder = db.directory() / "Calculators";
        std::filesystem::create_directories(folder);
        writeFile(folder / "PWCLCPH.txt", "l_local = 9.30\nm_locname = 'PHILADELPHIA'");
        writeFile(folder / "getunemp.txt", "u_amount = 0.20");
        changeAnn([](Premploy& employee) {
            employee.emp_lctax = "PH01";
            employee.emp_uetax = "UNPA";
        });
    }
};

// Other pay of 10.00 and the timecard deductions A 8.50, B 0.60 and C 0.03. The guards take each amount in turn:
//
// | amount          | net before | taken?                          | net after |
// |-----------------|------------|---------------------------------|-----------|
// | FICA 0.62       | 10.00      | yes                             | 9.38      |
// | federal 0       |            | 520.00 a year is below 7,500    |           |
// | Medicare 0.145  | 9.38       | yes, as 0.15                    | 9.23      |
// | local 9.30      | 9.23       | no: Medicare comes before it    | 9.23      |
// | unemployment    | 9.23       | yes                             | 9.03      |
// | A 8.50          | 9.03       | yes                             | 0.53      |
// | B 0.60          | 0.53       | no                              | 0.53      |
// | C 0.03          | 0.53       | yes                             | 0.50      |
// | record W 1.00   | 0.50       | no: the row shows net pay as 1  | 0.50      |
TEST_F(HandWorkedCalculators, TheGuardsTakeTheTaxesInTheirOwnOrder)
{
    post(paycode::otherPay, 1, 10);
    post(paycode::deductionA, 1, 8.50_d);
    post(paycode::deductionB, 1, 0.60_d);
    post(paycode::deductionC, 1, 0.03_d);
    deduct({.ded_code = "W", .ded_type = "R", .ded_amount = 1});

    const Check check = calculate();
    EXPECT_EQ(check.snp_fica, 0.62_d);
    EXPECT_EQ(check.snp_fedwh, 0);
    EXPECT_EQ(check.snp_locwh, 0.15_d);
    EXPECT_EQ(check.locwh, 0);
    EXPECT_EQ(check.snp_dedu, 0.20_d);
    EXPECT_EQ(check.snp_deda, 8.50_d);
    EXPECT_EQ(check.snp_dedb, 0);
    EXPECT_EQ(check.snp_dedc, 0.03_d);
    EXPECT_EQ(check.snp_dedw, 0);
    EXPECT_EQ(check.snp_net, 0.50_d);
    EXPECT_THAT(errors(),
                ElementsAre("LOCAL W/H MAKES NET PAY NEGATIVE--DEDUCTION NOT TAKEN",
                            "INPUTTED DEDUCTION \"B\" MAKES NET PAY NEGATIVEDEDUCTION NOT TAKEN",
                            "DEDUCTION W         1 net pay -- MAKES NET PAY NEGATIVE -- DEDUCTION NOT TAKEN"));
}

// A limited deduction of 50.00 towards 120.00, with 100.00 taken so far, meets a check whose net pay after taxes is
// 9.23 (10.00 less 0.62 FICA and 0.15 Medicare): the last 20.00 is refused and the deduction stays open with 100.00
// so far; the next check, of 480.00, takes the 20.00 and closes it.
TEST_F(HandWorked, ALimitedDeductionRefusedAtItsLastStepIsTakenOnTheNextCheck)
{
    const Prdeduct limited =
        deduct({.ded_code = "Y", .ded_type = "L", .ded_limit = 120, .ded_amount = 50, .ded_accurl = 100});
    post(paycode::otherPay, 1, 10);
    EXPECT_EQ(calculate().snp_net, 9.23_d);
    Prdeduct after = stored(prdeduct, limited);
    EXPECT_TRUE(after.ded_accurl == 100 && after.ded_amount == 50 && !after.ded_used && !after.ded_purge);

    EXPECT_EQ(payFortyHours().snp_dedy, 20);
    after = stored(prdeduct, limited);
    EXPECT_TRUE(after.ded_accurl == 120 && after.ded_amount == 20 && after.ded_used && after.ded_purge);
    EXPECT_EQ(payFortyHours().snp_dedy, 0);
}

// Vacation of 10 hours against a balance of 6, paid as the 6 that remain: the company text keeps the hours as posted,
// the work site shows what was paid.
TEST_F(HandWorked, TheCompanyTextKeepsThePostedHoursAndTheWorkSiteThePaidOnes)
{
    db.from(benefit).update({{&Benefit::emp_eligvc, 6}});
    clerk.hours = OverLimit::Answer::Remaining;
    post(paycode::vacation, 10, 12.34_d);

    const Check check = calculate();
    EXPECT_EQ(check.snp_timcrd, "ACME FOODS V 10.00 @ 12.34");
    EXPECT_THAT(check.worksites, HasSubstr("V        6.00     12.34          74.04\n"));
    EXPECT_EQ(check.snp_vcpay, 74.04_d);
    EXPECT_EQ(check.snp_vchrs, 6);
}

} // namespace
} // namespace talvs::paycalc
