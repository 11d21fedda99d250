/*
 * Drives the vacation and sick pay calculators through their screens and checks the benefit rows,
 * messages and printouts that result. The fixture puts hours into two check tables, prsnpsht and
 * prsnapc, spread so that a wrong sum, a mixed-up name or a person without a check shows in the
 * figures. A test opens a calculator from the menu or by its screen, and the helpers press
 * Calculate, read the benefit row afresh and fetch the printout.
 */
#include "benefits/forms/screens.h"
#include "data/benefits.h"
#include "data/checks.h"
#include "shell/screens/benefits.h"
#include "support/main_window.h"

namespace talvs::benefits {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

void registerAll(ScreenRegistry& registry)
{
    registerShellScreens(registry);
    registerScreens(registry);
}

class Calculators : public MainWindowTest {
protected:
    Calculators() : MainWindowTest(registerAll)
    {
        changeCompany([](Prclient& c) { c.usevacgen = true; });
        // The people declared at the end of the class exist by now, since members are initialised
        // before this body runs. Ann has hours in prsnpsht only, the second Bob in prsnapc only,
        // Bob in both (1000 + 40 = 1040), and Carol in neither.
        addWorked(prsnpsht, ann, 2000, 4);
        addWorked(prsnpsht, bob, 1000);
        addWorked(prsnapc, bob, 40);
        addWorked(prsnapc, otherBob, 1000, 0, 12);
    }

    void addWorked(const Table<Check>& table, const Premploy& employee, Decimal worked, Decimal vacation = 0,
                   Decimal sick = 0)
    {
        add(table, {.snp_number = employee.emp_number,
                    .snp_ename = employee.emp_name,
                    .snp_wkend = weekEnding,
                    .snp_ckdate = today,
                    .snp_reghrs = worked,
                    .snp_vchrs = vacation,
                    .snp_skhrs = sick});
    }
    Benefit row(const Premploy& employee) const
    {
        // The row is there before anything is calculated: the lock test takes its rowId first.
        // Reading the database on every call shows what the calculation stored.
        return db.find(benefit, &Benefit::emp_number, employee.emp_number).value();
    }
    /// Presses Calculate and expects the word that it is done.
    void calculate()
    {
        ui.click("Calculate");
        const Message done = ui.message();
        EXPECT_EQ(done.text, "Task Complete");
        EXPECT_EQ(done.title, "Attention");
        ui.answer();
    }
    // A right click on Print leaves out people without a balance; on the batch screen it also
    // reaches beyond the batch.
    std::string printToScreen(bool nonZeroOnly = false)
    {
        if (nonZeroOnly)
            ui.rightClick("Print");
        else
            ui.click("Print");
        ui.click("Screen");
        return printed.of("benefit").text;
    }

    Premploy ann = addEmployee("300000003", "ADAMS, ANN M.");
    Premploy bob = addEmployee("200000002", "BAKER, BOB");
    // Shares the name of bob under a lower number, so results kept by name alone would mix the
    // two.
    Premploy otherBob = addEmployee("100000001", "BAKER, BOB");
    Premploy carol = addEmployee("400000004", "CARR, CAROL");
};

TEST_F(Calculators, TheMenuCalculatorWorksOutEveryoneAndPrintsThem)
{
    ui.menu({"Payroll", "Vacation Calculator"});
    EXPECT_EQ(ui.title(), "Calculate Vacation Benefits");
    EXPECT_EQ(ui.text("step1"), "1000");
    EXPECT_EQ(ui.text("earned3"), "16.00");
    EXPECT_TRUE(ui.isTicked({"Then", 1}));
    EXPECT_FALSE(ui.isTicked({"Then", 2}));
    EXPECT_TRUE(ui.isEnabled("Print"));
    ui.picture("figvac");

    calculate();
    // Ann: 2000 hours earn 24, less 4 used; Bob: 1040 earn 8; the other Bob 1000 earn 8.
    EXPECT_EQ(row(ann).emp_eligvc, 20);
    EXPECT_EQ(row(bob).emp_eligvc, 8);
    EXPECT_EQ(row(otherBob).emp_eligvc, 8);
    // He used twelve sick hours, which would give 8 - 12 = -4, so the 0 shows that the vacation
    // run leaves sick pay alone.
    EXPECT_EQ(row(otherBob).emp_eligsk, 0);

    const std::string all = printToScreen();
    EXPECT_THAT(all,
                AllOf(HasSubstr("ADAMS, ANN M."), HasSubstr("CARR, CAROL"), HasSubstr("Printed from the Vacation")));
    // After the name, the first three columns are vacation balance, earned and used; columns six
    // to eight are the same three for sick pay.
    EXPECT_EQ(printed.of("benefit").line("300000003"),
              "300000003 ADAMS, ANN M. 20.00 24.00 4.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
    EXPECT_THAT(printToScreen(true), AllOf(HasSubstr("ADAMS"), Not(HasSubstr("CARR, CAROL"))));
}

TEST_F(Calculators, SettingsAreChangedSavedAndSharedByTheKindsCalculators)
{
    ui.menu({"Payroll", "Vacation Calculator"});
    ui.choose("ui", "Yrs");
    ui.type("maxhrs", "6");
    ui.tick({"Then", 2});
    ui.click("Save Settings");
    ui.close();

    open(screens::payfigvac);
    EXPECT_EQ(ui.text("maxhrs"), "6.00");
    EXPECT_TRUE(ui.isTicked({"Then", 2}));
    EXPECT_FALSE(ui.isEnabled("Print"));
    // Typed but not saved, so Restore Settings must bring back the 6.
    ui.type("maxhrs", "9");
    ui.click("Restore Settings");
    EXPECT_EQ(ui.text("maxhrs"), "6.00");
    ui.close();

    // Sick pay keeps settings of its own, so the 6 saved for vacation does not show here.
    open(screens::epayfigsick, ann.emp_number);
    EXPECT_EQ(ui.title(), "Calculate Sick Pay Benefits");
    EXPECT_EQ(ui.text("maxhrs"), "0.00");
}

TEST_F(Calculators, TheBatchCalculatorPrintsEachEmployeeOfTheBatchOnce)
{
    open(screens::payfigsick);
    calculate();
    EXPECT_EQ(row(otherBob).skused, 12);
    // 8 earned less 12 used: a balance may go below zero.
    EXPECT_EQ(row(otherBob).emp_eligsk, -4);
    EXPECT_EQ(row(ann).skused, 0);

    // Two employees of one name each have their line, in name order; Ann has no check in the batch.
    const std::string batch = printToScreen();
    EXPECT_THAT(batch, Not(HasSubstr("ADAMS")));
    EXPECT_EQ(printed.of("benefit").line("100000001"),
              "100000001 BAKER, BOB 0.00 0.00 0.00 0.00 0.00 -4.00 8.00 12.00 0.00 0.00");
    // Bob is in the batch through his 40 hours in prsnapc; hours in prsnpsht alone do not put a
    // person there, as Ann shows.
    EXPECT_EQ(printed.of("benefit").line("200000002"),
              "200000002 BAKER, BOB 0.00 0.00 0.00 0.00 0.00 8.00 8.00 0.00 0.00 0.00");
    // The right click lists every person with a balance, by number.
    db.from(benefit).where(&Benefit::emp_number, carol.emp_number).update({{&Benefit::emp_eligvc, Decimal(3)}});
    // Carol has no check and her balance is for vacation, yet this sick pay screen lists her.
    // Ann's balances are still zero because the batch run passed her by.
    const std::string balances = printToScreen(true);
    EXPECT_THAT(balances, AllOf(HasSubstr("CARR, CAROL"), Not(HasSubstr("ADAMS"))));
    EXPECT_LT(balances.find("100000001"), balances.find("200000002"));
    EXPECT_LT(balances.find("200000002"), balances.find("400000004"));
}

TEST_F(Calculators, AModeOfNoneOfTheThreeAndAFirstStepOf0ChangeNothing)
{
    db.writeSetting("vacmem.vacui", Value(std::string("Wks")));
    open(screens::epayfigvac, ann.emp_number);
    // Taken after the screen opens, so that only what Calculate writes can make a difference. The
    // mode and step entered below stay on the screen, as Save Settings is not pressed.
    const std::string before = dump(db);
    ui.click("Calculate");
    const Message refused = ui.message();
    EXPECT_EQ(refused.text, "Hours was not selected");
    EXPECT_EQ(refused.title, "NOT HRS");
    ui.answer();
    // An empty text means that no further message is waiting.
    EXPECT_EQ(ui.message().text, "");

    ui.choose("ui", "Hrs");
    ui.type("step1", "0");
    ui.click("Calculate");
    EXPECT_EQ(ui.message().title, "Not Complete");
    EXPECT_EQ(ui.answer(), "Error");
    EXPECT_EQ(dump(db), before);
}

TEST_F(Calculators, ARowHeldOnAnotherWorkstationIsNamedAfterTheWork)
{
    const Database other = db.connect().asNewOwner();
    // Held until the test ends, and released before its connection goes, since locals are
    // destroyed in reverse order.
    const Lock held = other.lockRow(benefit, row(ann).rowId);
    ui.menu({"Payroll", "Sick Pay  Calculator"});
    // The run still ends in Task Complete; the message after it names the person whose row was
    // held.
    calculate();
    EXPECT_THAT(ui.answer(), AllOf(HasSubstr("ADAMS, ANN M. (300000003)"), Not(HasSubstr("BAKER"))));
    EXPECT_EQ(row(bob).skwilllget, 8);
}

} // namespace
} // namespace talvs::benefits
