/*
 * Runs the pay calculation from the vdocheck screen with formulas and calculator files that fail
 * or give a long text, and checks what reaches the checks and the error list. The fixture posts
 * the hours of two employees, a test changes Bob's deductions or tax codes, and calculatePay()
 * presses the buttons. Ann's data stay as they are, so her check shows that trouble with Bob's
 * does not spread.
 */
#include "checkrun/forms/screens.h"
#include "data/checks.h"
#include "data/deductions.h"
#include "data/pay_cycle.h"
#include "data/timecards.h"
#include "paycalc/forms/screens.h"
#include "platform/core/files.h"
#include "shell/screens/checkrun.h"
#include "support/office.h"

namespace talvs::checkrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Two employees with forty hours each at 12.00 in the open pay cycle.
class PayRunErrors : public OfficeTest {
protected:
    PayRunErrors() : OfficeTest(registerScreens)
    {
        // The Pay Calculator button leads to screens of paycalc, which must be registered beside
        // those of checkrun.
        paycalc::registerScreens(registry);
        savePayDates(db, {weekEnding, today});
        const Joborder order = addJobOrder(addClient("10001", "ACME FOODS"));
        for (const Premploy& employee : {ann, bob})
            addPostedTime(addAssignment(employee, order), 40);
    }

    void calculatePay()
    {
        open(screens::vdocheck);
        ui.page("Posted Timecards");
        ui.click("Pay Calculator");
        // The calculator asks for the two dates in this order, and closing both questions lets it
        // go on. The vdocheck screen stays open for the caller.
        for (const char* question : {"Select Week Ending Date", "Select Check Date"}) {
            EXPECT_EQ(ui.title(), question);
            ui.close();
        }
    }

    // Both employees are stored by these initializers, which run before the constructor's body
    // posts their hours. Ann has the lower number, so in checks sorted by number hers is at 0 and
    // Bob's at 1.
    Premploy ann = addEmployee("900000001", "ABLE, ANN B.");
    Premploy bob = addEmployee("900000002", "BAKER, BOB");
};

TEST_F(PayRunErrors, AnErrorQuotingALongTextIsListedWholeAndTheRunGoesOn)
{
    const std::string name(200, 'q');
    const std::string code(250, 'q');
    const std::string lookUp = "taxrow('" + code + "', 'tax_percnt')";
    const std::filesystem::path calculators = db.directory() / "Calculators";
    std::filesystem::create_directory(calculators);
    const auto byFormula = [&](const std::string& formula) {
        add(prdeduct, {.ded_empnum = bob.emp_number,
                       .ded_code = "1",
                       .ded_intrvl = dedinterval::eachCheck,
                       .ded_freq = 99,
                       .ded_type = "R",
                       .addtogross = true,
                       .formula1 = formula});
    };
    const struct {
        const char* what;
        std::function<void()> prepare;
        // The column of the check that the failure must leave at zero, as a member pointer so that
        // one loop can test a different column for each case.
        Decimal Check::*untaken;
        std::string error;  // how the row begins
        std::string quoted; // the clerk's text that it quotes
    } cases[] = {
        {"a formula naming an unknown value", [&] { byFormula("tgross * " + name); }, findDeductionCode("1")->amount,
         "DEDUCTION 1 FORMULA FAILED -- 0.00 TAKEN: ", name},
        {"a formula calling an unknown function", [&] { byFormula(name + "(tgross)"); }, findDeductionCode("1")->amount,
         "DEDUCTION 1 FORMULA FAILED -- 0.00 TAKEN: ", name},
        {"a state calculator",
         [&] {
             bob.emp_sttax = "OH";
             writeFile(calculators / "PWCALOH.txt", "m_statwh = " + lookUp);
         },
         &Check::snp_statwh, "CALCULATOR FAILED -- TAX NOT WITHHELD: PWCALOH, line 1: ", code},
        {"a local calculator",
         [&] {
             // The first two letters of the locality lead to its file: PHIL to PWCLCPH here, PITT
             // to PWCLCPI in the next test.
             bob.emp_lctax = "PHIL";
             writeFile(calculators / "PWCLCPH.txt", "l_local = " + lookUp);
         },
         &Check::locwh, "CALCULATOR FAILED -- TAX NOT WITHHELD: PWCLCPH, line 1: ", code},
        {"an unemployment calculator",
         [&] {
             bob.emp_uetax = "UNPA";
             writeFile(calculators / "getunemp.txt", "u_amount = " + lookUp);
         },
         &Check::snp_dedu, "CALCULATOR FAILED -- TAX NOT WITHHELD: GETUNEMP, line 1: ", code},
    };
    for (const auto& [what, prepare, untaken, error, quoted] : cases) {
        SCOPED_TRACE(what);
        for (const TableInfo* table :
             std::initializer_list<const TableInfo*>{&prsnapc, &prdeduct, &deduback, &dedvisit, &payerr})
            AnyQuery(db, {.table = table}).remove();
        // The timecards go back to unprocessed, or the next calculation would find no hours to
        // pay.
        db.from(postempt).update({{&Postempt::prprocess, false}, {&Postempt::dedser, ""}});
        bob = stored(premploy, bob);
        // Calculator files of earlier cases are still in the directory; clearing the three codes
        // keeps Bob from using them again.
        bob.emp_sttax = bob.emp_lctax = bob.emp_uetax = "";
        // This may set a tax code on bob in memory, so it must come after the clearing and before
        // the update that stores him.
        prepare();
        db.update(premploy, bob);

        calculatePay();
        EXPECT_EQ(ui.notice(), "Finished");
        const std::vector<Check> checks = db.from(prsnapc).orderBy({&Check::snp_number}).all();
        ASSERT_EQ(checks.size(), 2U);
        EXPECT_EQ(checks[0].snp_net, 407.76_d);
        // Forty hours at 12.00 give 480, so the failed amount has not cost Bob his pay.
        EXPECT_EQ(checks[1].snp_gross, 480);
        EXPECT_EQ(checks[1].*untaken, 0);

        ui.click("View Pay Calculator Errors");
        EXPECT_EQ(ui.grid().row(0).front(), "BAKER, BOB");
        const Texts errors = ui.grid().column("Error");
        // One matcher stands for exactly one row: the failure is listed once and nothing else is.
        ASSERT_THAT(errors, ElementsAre(StartsWith(error)));
        EXPECT_THAT(errors[0], HasSubstr(quoted)) << "the row is kept whole";
        ui.close();
        ui.close();
    }
}

TEST_F(PayRunErrors, ALongLocalityKeepsItsBeginningOnTheCheck)
{
    const std::filesystem::path calculators = db.directory() / "Calculators";
    std::filesystem::create_directory(calculators);
    writeFile(calculators / "PWCLCPI.txt", "l_local = 5\nm_locname = 'SCHOOL DISTRICT OF PITTSBURGH'");
    bob.emp_lctax = "PITT";
    db.update(premploy, bob);

    calculatePay();
    EXPECT_EQ(ui.notice(), "Finished");
    const std::vector<Check> checks = db.from(prsnapc).orderBy({&Check::snp_number}).all();
    ASSERT_EQ(checks.size(), 2U);
    EXPECT_EQ(checks[1].locwh, 5);
    // The name given has 29 characters, of which the check keeps the first 15, and no error is
    // listed for the cut.
    EXPECT_EQ(checks[1].local, "SCHOOL DISTRICT");
    EXPECT_FALSE(db.from(payerr).exists());
}

} // namespace
} // namespace talvs::checkrun
