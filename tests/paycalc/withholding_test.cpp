/*
 * Checks what is withheld from pay, from single tax functions up to whole runs of the pay
 * calculator. The first tests pass wages and tax rows directly to the functions for federal tax,
 * FICA, Medicare and the advance credit. The later ones change Ann or the tax tables, post forty
 * hours and read the resulting check, the error table and what the clerk was told. State, local
 * and unemployment taxes are worked out by text files in a folder beside the database, which the
 * Calculators fixture fills before each test.
 */
#include "paycalc/pay_test.h"
#include "platform/core/files.h"

namespace talvs::paycalc {
namespace {

using Withholding = PayTest;

TEST_F(Withholding, FederalTaxFollowsTheAnnualPercentageMethod)
{
    // The rows come from the fixture's database, so the expected taxes hold for the brackets
    // seeded there.
    const TaxTables tables{.national = db.from(prtaxtab).groupedBy(&Prtaxtab::tax_code)};
    // Wages are made annual, taxed by bracket and divided again: 500 a week is 26,000, and two
    // allowances of 4,300 leave 17,400. FDSW ignores the step fields, FDHW obeys them: 52,000 +
    // 1,000 - 400 - 8,600 is 44,000, taxed 3,060. That is 58.85 a week, less a credit of 38.46,
    // plus 10, or 30.39; rounding once at the end would give 30.38. The credit stops at zero
    // before step_4c is added, hence the plain 5.
    const struct {
        Decimal wages;
        Premploy employee;
        Decimal tax;
        const char* problem = "";
    } cases[] = {
        {500, {.emp_fedtax = "FDSW", .emp_fedded = "02"}, 19.04_d},
        {500, {.emp_fedtax = "FDSW", .parttime = true}, 59.96_d},
        {500, {.emp_fedtax = "FDSW", .step_3 = 2000, .step_4c = 10}, 37.92_d},
        {1000, {.emp_freqny = "B", .emp_fedtax = "FDSW"}, 75.85_d},
        {100, {.emp_fedtax = "FDSW", .emp_fedded = "05"}, 0},
        {500, {.emp_fedtax = "FD2S", .emp_fedded = "02", .parttime = true}, 50.04_d},
        {1000, {.emp_fedtax = "FD2J"}, 38.08_d},
        {1000, {.emp_fedtax = "FD2J", .step_2c = true}, 78.08_d},
        {1000, {.emp_fedtax = "FDHW", .step_3 = 2000, .step_4a = 1000, .step_4b = 400, .step_4c = 10}, 30.39_d},
        {500, {.emp_fedtax = "FD2S", .step_3 = 6000, .step_4c = 5}, 5},
        {1000, {.emp_fedtax = "FD2H", .step_2c = true}, 100.65_d},   // 3,870 + 22% of 6,200, over 52
        {1000, {.emp_fedtax = "FD2H"}, 57.46_d},                     // on FDHW: 1,770 + 12% of 10,150
        {500, {.emp_fedtax = "FDMW", .parttime = true}, 31.25_d},    // 10% of 35,550 - 19,300
        {5000, {.emp_freqny = "M", .emp_fedtax = "FDSW"}, 521.83_d}, // 5,800 + 22% of 2,100, over 12
        {100, {.emp_freqny = "D", .emp_fedtax = "FDSW"}, 7.60_d},    // 1,240 + 12% of 6,200, over 261
        {1000, {.emp_freqny = "S", .emp_fedtax = "FDSW"}, 72.17_d},  // 1,240 + 12% of 4,100, over 24
        {1000, {.emp_freqny = "X", .emp_fedtax = "FDSW"}, 97.92_d},  // weekly: 1,240 + 12% of 32,100, over 52
        {500, {}, 0, "INVALID FEDERAL TAX CODE: BLANK"},
        {500, {.emp_fedtax = "FDXX"}, 0, "INVALID FEDERAL TAX CODE: FDXX"},
        {200'000, {.emp_fedtax = "FDSW"}, 0, "NO FEDERAL TAX BRACKET OF FDSW FOR ANNUAL WAGES OF 10400000.00"},
    };
    for (const auto& [wages, employee, tax, problem] : cases) {
        SCOPED_TRACE(employee.emp_fedtax + " on " + wages.text());
        // A bad code or a missing bracket is reported in problem, next to an amount of 0, and not
        // thrown.
        const FederalTax withheld = pwcalfd(wages, employee, tables);
        EXPECT_EQ(withheld.amount, tax);
        EXPECT_EQ(withheld.problem, problem);
    }

    // FD2J is looked up among the rows of FDMW, so the message names that code and not the
    // employee's own.
    TaxTables withoutMarried = tables;
    withoutMarried.national.erase(tax_code::married);
    EXPECT_THAT(pwcalfd(1000, {.emp_fedtax = "FD2J"}, withoutMarried).problem, HasSubstr("BRACKET OF FDMW"));
}

TEST(Fica, StopsAtTheWageBase)
{
    const Prtaxtab row{.tax_max = 184'500, .tax_percnt = 6.2_d};
    // The result keeps its fractions of a cent; rounding is left to the caller.
    EXPECT_EQ(pwcalfic(500.25_d, 0, row), 31.0155_d);
    // Wages count up to the base only: 184,500 - 184,490 leaves 10, and 6.2% of it is 0.62.
    EXPECT_EQ(pwcalfic(500, 184'490, row), 0.62_d);
    EXPECT_EQ(pwcalfic(500, 190'000, row), 0);
    EXPECT_EQ(pwcalfic(-500, 0, row), 0);
}

TEST(Medicare, RoundsThePartsOnEitherSideOfTheThresholdSeparately)
{
    // The 220,000 does not survive withMedicareDefaults. The cases below work with a threshold of
    // 200,000: of 20 earned after 199,990, ten fall on either side.
    const Prtaxtab row = withMedicareDefaults({.tax_option = 220'000});
    EXPECT_EQ(pwcalmed(550, 0, false, row), 7.98_d);
    EXPECT_EQ(pwcalmed(20, 199'990, false, row), 0.39_d); // 0.145 and 0.235
    EXPECT_EQ(pwcalmed(1000, 210'000, false, row), 23.50_d);
    // The flag leaves out the additional rate above the threshold, so 1.45% applies to the whole
    // amount.
    EXPECT_EQ(pwcalmed(1000, 210'000, true, row), 14.50_d);
    // Wages stop counting at 9,999,999.99, which leaves 100 of the 1000 to be taxed at 2.35%.
    EXPECT_EQ(pwcalmed(1000, 9'999'899.99_d, false, row), 2.35_d);
    EXPECT_EQ(pwcalmed(-1000, 0, false, row), 0);
}

TEST(AdvanceCredit, RisesStaysAndFalls)
{
    EXPECT_EQ(caleic(100, "W", "O"), 20.40_d);
    EXPECT_EQ(caleic(130, "W", "o"), 26.52_d);
    EXPECT_EQ(caleic(239, "W", "O"), 27);
    // Above 239 the credit falls: 27 - 9.588% of 61 is 21.15132, hence the rounding to cents here.
    EXPECT_EQ(caleic(300, "W", "O")->cents(), 21.15_d);
    EXPECT_EQ(caleic(900, "W", "O"), 0);
    EXPECT_EQ(caleic(400, "M", "E"), 58);
    EXPECT_EQ(caleic(-5, "W", "O"), 0);
    // An unknown filing letter means no credit, whereas an unknown pay frequency gives no answer
    // at all.
    EXPECT_EQ(caleic(100, "W", "M"), 0);
    EXPECT_EQ(caleic(100, "Q", "O"), std::nullopt);

    // Each table at its two bounds: 20.40% of the first, then the flat amount.
    const struct {
        const char* frequency;
        const char* filing;
        Decimal first, share, second, flat;
    } tables[] = {
        {"D", "O", 26, 5.3040_d, 47, 5},    {"D", "E", 13, 2.6520_d, 23, 3},   {"W", "E", 65, 13.26_d, 119, 13},
        {"B", "O", 261, 53.244_d, 479, 53}, {"B", "E", 130, 26.52_d, 239, 27}, {"M", "O", 556, 113.424_d, 1038, 115},
        {"M", "E", 283, 57.732_d, 519, 58},
    };
    for (const auto& [frequency, filing, first, share, second, flat] : tables) {
        SCOPED_TRACE(std::string(frequency) + filing);
        // A bound belongs to the part below it. At 556 a month the share is still 113.424, not yet
        // the flat 115.
        EXPECT_EQ(caleic(first, frequency, filing), share);
        EXPECT_EQ(caleic(second, frequency, filing), flat);
    }
    EXPECT_EQ(caleic(2237, "M", "O"), 0.03988_d); // 115 - 9.588% of 1,199
    EXPECT_EQ(caleic(2238, "M", "O"), 0);
}

TEST_F(Withholding, YearToDateLimitsCountTaxableWagesOnly)
{
    // 184,990 less 400, 50 and 50 is 184,490, so 10 of the new wages are left under the FICA base.
    add(sy, {.snp_number = ann.emp_number, .snp_nontax = 400, .snp_gross = 184'990, .snp_dede = 50, .snp_ded8 = 50});
    EXPECT_EQ(payFortyHours().snp_fica, 0.62_d);
}

TEST_F(Withholding, SwitchesTurnEachTaxOffWithoutComplaint)
{
    changeAnn([](Premploy& employee) {
        employee.emp_fica = employee.emp_sick = false;
        // No such codes exist. They must go unnoticed, because the exemption is looked at before
        // the code is.
        employee.emp_fedtax = employee.emp_sttax = employee.emp_lctax = "ZZ";
        employee.emp_fedded = employee.emp_sttded = employee.emp_lctded = exempt;
    });
    EXPECT_EQ(payFortyHours().snp_net, 480);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_THAT(clerk.told, IsEmpty());
}

TEST_F(Withholding, TheMedicareRowIsCorrectedOnceACheckIsCalculated)
{
    const auto medicare = db.from(prtaxtab).where(&Prtaxtab::tax_code, tax_code::medicare);
    medicare.update({{&Prtaxtab::tax_option, 250'000}, {&Prtaxtab::tax_percnt, 0}});
    // Nothing is posted yet, so no check is made and the row must stay as it is.
    calculate();
    EXPECT_EQ(medicare.first()->tax_option, 250'000);

    // The corrected rate already applies to the check that triggers the correction: 1.45% of 480
    // is 6.96.
    EXPECT_EQ(payFortyHours().snp_locwh, 6.96_d);
    EXPECT_EQ(medicare.first()->tax_option, 200'000);
    EXPECT_EQ(medicare.first()->tax_percnt, 1.45_d);
}

TEST_F(Withholding, AMissingFicaOrMedicareRowStopsTheRunBeforeItBegins)
{
    post(paycode::regular, 40);
    // The removals add up. In the second round both rows are missing, and the message about FICA
    // comes first.
    for (const auto& [code, message] : {std::pair(tax_code::medicare, "** NO MEDICARE TAX RECORD **"),
                                        std::pair(tax_code::fica, "** NO FICA TAX RECORD **")}) {
        db.from(prtaxtab).where(&Prtaxtab::tax_code, code).remove();
        const std::string before = dump(db);
        EXPECT_THAT([&] { calculate(); }, testing::ThrowsMessage<Refusal>(testing::StrEq(message)));
        EXPECT_EQ(dump(db), before);
    }
}

class Calculators : public PayTest {
protected:
    Calculators()
    {
        // The folder is ready here although it is declared further down, since members are
        // initialized before the constructor's body runs. The copy takes the files of the
        // directory but not its subdirectories.
        std::filesystem::copy(EXAMPLE_CALCULATORS, folder);
        add(prtaxtab, {.tax_code = "PA", .tax_percnt = 3});
        // The two brackets meet: 1.5% of 20,000 is the 300 with which the second one starts. Above
        // 40,000 there is none, which a case further down relies on.
        add(prtaxtab, {.tax_code = "NJS", .tax_max = 20'000, .tax_percnt = 1.5_d, .tax_awhpdc = 1000});
        add(prtaxtab, {.tax_code = "NJS", .tax_base = 20'000, .tax_max = 40'000, .tax_const = 300, .tax_percnt = 2});
        add(prloctab, {{.tax_code = "PHIL", .tax_percnt = 3.5_d}, 4, "PHILADELPHIA"});
        add(prloctab, {{.tax_code = "UNPA", .tax_max = 10'000, .tax_percnt = 0.5_d}});
    }

    const std::filesystem::path folder = db.directory() / "Calculators";
};

TEST_F(Calculators, TheExamplesWithholdStateLocalAndUnemploymentTax)
{
    changeAnn([](Premploy& employee) {
        employee.emp_sttax = "PA";
        employee.emp_lctax = "PHIL";
        employee.emp_uetax = "UNPA";
    });
    // The unemployment tax ends at 10,000, so 200 of the new wages count and make 1.00. Together
    // with the deduction of 2 under the same code, snp_dedu is 3.
    add(sy, {.snp_number = ann.emp_number, .snp_gross = 9'800});
    deduct({.ded_code = "U", .ded_type = "R", .ded_amount = 2});
    Check check = payFortyHours();
    EXPECT_EQ(check.snp_statwh, 14.40_d);
    EXPECT_EQ(check.locwh, 19.20_d);
    EXPECT_EQ(check.local, "PHILADELPHIA");
    EXPECT_EQ(check.snp_dedu, 3);
    EXPECT_EQ(check.snp_net, 371.16_d);

    changeAnn([](Premploy& employee) {
        employee.emp_sttax = "NJS";
        employee.emp_sttded = "02";
        employee.resident = true;
    });
    check = payFortyHours();
    // Two allowances of 1000 come off the 24,960 a year. They stand on the first NJS row only but
    // count in the second bracket too.
    EXPECT_EQ(check.snp_statwh, 6.91_d); // 300 + 2% of 2,960, over 52 weeks
    // A resident pays 3.5% of 480; the check before was charged 4%, or 19.20.
    EXPECT_EQ(check.locwh, 16.80_d);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Calculators, AMissingOneIsAnnouncedExceptForUnemployment)
{
    std::filesystem::remove(folder / "getunemp.txt");
    changeAnn([](Premploy& employee) {
        employee.emp_sttax = "OHS";
        employee.emp_lctax = "MD01";
        employee.emp_uetax = "UNPA";
    });
    EXPECT_EQ(payFortyHours().snp_net, 407.76_d);
    EXPECT_THAT(clerk.told,
                ElementsAre("State Tax Program Does Not Exist For OHS", "Local Tax Program Does Not Exist For MD01"));
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Calculators, SeeTheWorkingValuesAndNeverFailSilently)
{
    changeAnn([](Premploy& employee) { employee.emp_sttax = "OH"; });
    // A null error means that nothing may be reported. The first case adds half of 35.52, zero and
    // 52 pay periods. A tax of 420 exceeds the 407.76 left at that point, so it is dropped and
    // reported, while a negative one becomes 0 without a word.
    const struct {
        const char* text;
        Decimal tax;
        const char* error;
    } cases[] = {
        {"m_statwh = m_fedwh / 2 + m_ded7 + getfreq()", 69.76_d, nullptr},
        {"m_statwh = if(premploy.emp_state = 'PA' and hastax('PHIL'), pcheck.snp_reghrs, 0)", 40, nullptr},
        {"m_statwh = taxrow('NJS', 'tax_const', 25000)", 300, nullptr},
        {"m_statwh = -3", 0, nullptr},
        {"m_statwh = 420", 0, "STATE W/H MAKES NET PAY NEGATIVE--DEDUCTION NOT TAKEN"},
        {"rate = 1\nm_statwh = rate *", 0, "PWCALOH, line 2"},
        {"m_statwh = 1 / m_ded7", 0, "PWCALOH, line 1"},
        {"tax = 1", 0, "No step gives m_statwh a value."},
        {"m_statwh = 'ten'", 0, "not a number"},
        {"m_statwh = bracket('NJS', 50000)", 0, "no bracket for 50000"},
        {"m_statwh = taxrow(m_sttax, 'tax_percnt')", 0, "no code OH"},
    };
    for (const auto& [text, tax, error] : cases) {
        SCOPED_TRACE(text);
        // Without this the errors of earlier cases would pile up and ElementsAre would find more
        // than one.
        startOver();
        // The mixed case of the file name is deliberate: the calculator has to be found all the
        // same.
        writeFile(folder / "pwcaloh.TXT", text);
        EXPECT_EQ(payFortyHours().snp_statwh, tax);
        if (error)
            EXPECT_THAT(errors(), ElementsAre(HasSubstr(error)));
        else
            EXPECT_THAT(errors(), IsEmpty());
    }
}

} // namespace
} // namespace talvs::paycalc
