#include "data/benefits.h"
#include "data/code_tables.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/skills.h"
#include "employees/forms/screens.h"
#include "employees/reports.h"
#include "employees/skill_rows.h"
#include "shell/screens/employees.h"
#include "shell/screens/setup.h"
#include "support/office.h"

#include <QApplication>

namespace talvs::employees {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class EmployeeSubScreens : public OfficeTest {
protected:
    EmployeeSubScreens() : OfficeTest(registerScreens) {}

    // Leaves the employee form open beneath the screen that the button brings up.
    void openFromForm(const char* button)
    {
        open(screens::employee, {number});
        ui.click(button);
    }
    // Reads the row from the database at each call, so a check made after an action sees what was
    // stored, not an earlier copy. A missing row makes value() throw.
    template <class R>
    R own(const Table<R>& table)
    {
        return db.find(table, &R::emp_number, number).value();
    }
    // The ticks of an employee's copy line up with the texts in t: "Wound dressing" is t[1], so
    // its tick is stored in l[1].
    void defineScreen(const char* letter, const char* title)
    {
        add(jskill, {.wskill = letter, .title = title, .s = {"CARE", "CHARTING"}, .t = {"Triage", "Wound dressing"}});
    }

    // Members are initialised in the order they are declared, so number has to stand before ann,
    // which uses it. The other employee is added first and so comes first in valuesOf.
    const std::string number = "300000003";
    Premploy other = addEmployee("100000001", "SMITH, JOHN");
    Premploy ann = addEmployee(number, "ADAMS, ANN M.");
};

TEST_F(EmployeeSubScreens, IndustrialTicksAreWrittenAtOnceUnlessTheRowIsHeld)
{
    openFromForm("INDU");
    EXPECT_EQ(ui.title(), "Industrial Skills  --  ADAMS, ANN M.");
    {
        // While the row is held the tick is refused, and the box must fall back to clear instead
        // of showing something that was not stored. The lock ends with this block.
        const Lock held = db.lockRow(pallskill, own(pallskill).rowId);
        ui.click("Welder");
        EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
        EXPECT_FALSE(ui.isTicked("Welder"));
    }
    ui.tick("Fork Lift");
    ui.type("License number", "PA 12 345");
    ui.picture("i_skills");

    // The first value belongs to the other employee, whose row must stay untouched.
    EXPECT_THAT(valuesOf(pallskill, &Pallskill::forklift), ElementsAre(false, true));
    EXPECT_EQ(own(pallskill).licnum, "PA 12 345");
    // The tick refused earlier must not slip in with the later writes to the same row.
    EXPECT_FALSE(own(pallskill).welder);
}

TEST_F(EmployeeSubScreens, AChangeRefusedOnAHeldRowIsToldPutsTheCursorInTheFirstBoxAndIsStoredOnceFree)
{
    Prsoftsk word;
    word.emp_number = number;
    word.softname = "WORD";
    // A score other than zero lets the refused edit show that the cell returns to the stored
    // value, not to an empty one.
    word.scrm = 10;
    add(prsoftsk, word);
    defineScreen("A", "NURSING");
    addCustomScreen(db, number, "A");
    // These take the lock through a new connection, as another user would, and look the row id up
    // only when a case calls them.
    const auto answers = [&] { return db.connect().lockRow(equery, own(equery).rowId); };
    const auto skillRow = [&] { return db.connect().lockRow(pallskill, own(pallskill).rowId); };
    const auto testRow = [&] { return db.connect().lockRow(prsoftsk, own(prsoftsk).rowId); };
    const auto record = [&] { return db.connect().lockRow(premploy, own(premploy).rowId); };
    // These build a reader that runs later, once before and once after the refused change. The box
    // is captured by copy because the argument is gone by then.
    const auto ticked = [&](const Called& box) { return [&, box] { return ui.isTicked(box) ? "ticked" : "clear"; }; };
    const auto text = [&](const Called& box) { return [&, box] { return ui.text(box); }; };
    const auto cell = [&](const char* heading) { return [&, heading] { return ui.grid().cell(0, heading); }; };
    // One change on one sub-screen. The loop makes it twice, first against a held row and then
    // with the row free, so make has to work from the same starting state both times.
    struct Case {
        const char* button;
        std::function<Lock()> hold;
        std::string change;
        std::function<void()> make;
        std::function<std::string()> shown; // what the changed control shows
        std::function<bool()> isStored;
        Called first; // where the cursor goes
    };
    // The cases share one employee, and what one stores is still there for the next. Each
    // therefore compares with what its control showed at its own start, not with a fixed value.
    const Case cases[] = {
        {"INDU", skillRow, "a tick", [&] { ui.click("Welder"); }, ticked("Welder"),
         [&] { return own(pallskill).welder; }, "Carpenter"},
        {"INDU", skillRow, "a text box left by Tab", [&] { ui.type("License number", "PA 12 345"); },
         text("License number"), [&] { return own(pallskill).licnum == "PA 12 345"; }, "Carpenter"},
        {"INDU", skillRow, "the first box itself", [&] { ui.click("Carpenter"); }, ticked("Carpenter"),
         [&] { return own(pallskill).carpenter; }, "Carpenter"},
        {"INDU", skillRow, "a text box left by a click on a tick",
         [&] {
             // The text is still unsaved when the click moves the cursor away, so leaving the box
             // is what meets the lock. Both the text and the tick are read back, since the click
             // that caused the refusal must not tick its box either.
             ui.click("License number");
             ui.keys("NJ 77");
             ui.click("Fork Lift");
         },
         [&] { return ui.text("License number") + ticked("Fork Lift")(); },
         [&] { return own(pallskill).licnum == "NJ 77"; }, "Carpenter"},
        {"CLER", skillRow, "a number box left by Tab", [&] { ui.type("SPELLING", "4"); }, text("SPELLING"),
         [&] { return own(pallskill).spelling == 4; }, "WPM speed"},
        {"CLER", skillRow, "the first box itself", [&] { ui.type("WPM speed", "55"); }, text("WPM speed"),
         [&] { return own(pallskill).wpm_s == 55; }, "WPM speed"},
        {"CLER", skillRow, "a number box left by a click on a tick",
         [&] {
             // The same path for a number: typing alone stores nothing yet, and the click on
             // Filing sets off the write.
             ui.click("LTR errors");
             ui.keys("3");
             ui.click("Filing");
         },
         [&] { return ui.text("LTR errors") + ticked("Filing")(); }, [&] { return own(pallskill).ltr_e == 3; },
         "WPM speed"},
        {"CLER", skillRow, "a tick", [&] { ui.click("Payroll"); }, ticked("Payroll"),
         [&] { return own(pallskill).payroll; }, "WPM speed"},
        {"CLER", testRow, "a score left by Tab", [&] { ui.grid().type(0, "Beg", "85"); }, cell("Beg"),
         [&] { return own(prsoftsk).scrm == 85; }, "WPM speed"},
        {"CLER", testRow, "a score left by a click",
         [&] {
             // A grid cell is left by a click on a box outside the grid, which must write the
             // score just as Tab does.
             ui.grid().click(0, "Int");
             ui.keys("7");
             ui.click("SPELLING");
         },
         cell("Int"), [&] { return own(prsoftsk).scrg == 7; }, "WPM speed"},
        {"SKILL", answers, "a tick, which keeps the cursor", [&] { ui.click("Wound dressing"); },
         ticked("Wound dressing"), [&] { return own(equery).l[1]; }, "Wound dressing"},
        {"HIST",
         record,
         "the first employer's name left by Tab",
         [&] {
             // Repeated captions are told apart by a number that counts from 1, so {"NAME", 1} is
             // stored in p_empl_[0].
             ui.type({"NAME", 1}, "ACME TOOL");
         },
         text({"NAME", 1}),
         [&] { return own(premploy).p_empl_[0] == "ACME TOOL"; },
         {"FROM", 1}},
        {"HIST",
         record,
         "a name left by a click on a box",
         [&] {
             ui.click({"NAME", 2});
             ui.keys("BETA CO");
             ui.click({"POSITION", 2});
         },
         text({"NAME", 2}),
         [&] { return own(premploy).p_empl_[1] == "BETA CO"; },
         {"FROM", 1}},
        {"HIST",
         record,
         "a supervisor left by Tab",
         [&] {
             ui.type({"SUPERVISOR", 3}, "JO ANN");
         },
         text({"SUPERVISOR", 3}),
         [&] { return own(premploy).p_super_[2] == "JO ANN"; },
         {"FROM", 1}},
        {"HIST",
         record,
         "a name left by a click on a tick",
         [&] {
             ui.click({"NAME", 4});
             ui.keys("ZED CO");
             ui.click({"Eligible For Rehire", 4});
         },
         text({"NAME", 4}),
         [&] { return own(premploy).p_empl_[3] == "ZED CO"; },
         {"FROM", 1}},
        {"HIST",
         record,
         "the first box itself",
         [&] {
             ui.type({"FROM", 1}, "01/02/2020");
         },
         text({"FROM", 1}),
         [&] { return own(premploy).p_from_[0] == Date(2020, 1, 2); },
         {"FROM", 1}},
        {"HIST",
         record,
         "an amount",
         [&] {
             ui.type({"PAY /HR", 1}, "12.50");
         },
         text({"PAY /HR", 1}),
         [&] { return own(premploy).p_pay_[0] == 12.50_d; },
         {"FROM", 1}},
        {"HIST",
         record,
         "a tick",
         [&] {
             ui.click({"Eligible For Rehire", 3});
         },
         ticked({"Eligible For Rehire", 3}),
         [&] { return own(premploy).rehire[2]; },
         {"FROM", 1}},
        {"HIST",
         record,
         "a date from the picker",
         [&] {
             // The date comes from the picker rather than the keyboard, so the check asks only
             // whether some date was stored.
             ui.rightClick({"TO", 2});
             ui.close();
         },
         text({"TO", 2}),
         [&] { return !own(premploy).p_to_[1].empty(); },
         {"FROM", 1}},
        {"EDUC", record, "a memo",
         [&] {
             // Ctrl+Tab leaves the memo; a plain Tab would become part of its text.
             ui.click("Education");
             ui.keys("Central High{Ctrl+Tab}");
         },
         text("Education"), [&] { return own(premploy).education == "Central High"; }, "Education"},
        {"TEMP", record, "a memo",
         [&] {
             ui.click("Previous Temporary Experience");
             ui.keys("Kelly{Ctrl+Tab}");
         },
         text("Previous Temporary Experience"), [&] { return own(premploy).tempexp == "Kelly"; },
         "Previous Temporary Experience"},
    };
    open(screens::employee, {number});
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.button) + ": " + each.change);
        ui.click(each.button);
        // Taken before the lock and the change, this is the value that the control must return to.
        const std::string before = each.shown();
        {
            const Lock held = each.hold();
            each.make();
            // The message is read while it is still up. Only after it is answered can the cursor
            // be checked, because the focus belongs to the message until then.
            const Message told = ui.message();
            EXPECT_EQ(told.text, "Sorry record cannot be changed at this time");
            EXPECT_EQ(told.title, "Record In Use!!!");
            EXPECT_EQ(told.icon, Icon::Stop);
            ui.answer();
            EXPECT_EQ(QApplication::focusWidget(), ui.widget(each.first));
            EXPECT_EQ(each.shown(), before);
            EXPECT_FALSE(each.isStored());
        }
        // The lock has gone with the block above, so the identical change must now go through with
        // no message.
        each.make();
        EXPECT_EQ(ui.message().text, "");
        EXPECT_TRUE(each.isStored());
        // Back to the employee form, where the next case finds its button.
        ui.close();
    }
}

TEST_F(EmployeeSubScreens, NoSkillScreenOpensWithoutACheckListRow)
{
    // addEmployee creates this row, so it has to be removed to reach the refusal. One title left
    // at the end means that only the employee form is open.
    db.remove(pallskill, own(pallskill));
    openFromForm("CLER");
    EXPECT_EQ(ui.answer(), "NOT FOUND");
    EXPECT_EQ(ui.titles().size(), 1u);
}

TEST_F(EmployeeSubScreens, ClericalResultsAndTestScores)
{
    for (const char* name : {"WORD", "EXCEL"})
        add(softskil, {.so_applica = name});
    openFromForm("CLER");
    // An entry of 1000 ends up as 100, while 4 is stored as typed.
    ui.type("WPM speed", "1000");
    ui.type("SPELLING", "4");
    ui.tick("Payroll");
    EXPECT_EQ(own(pallskill).wpm_s, 100);
    EXPECT_EQ(own(pallskill).spelling, 4);

    ui.click("Testing");
    // WORD is picked twice but must give a single row, as the grid shows at the end.
    for (int twice = 0; twice < 2; ++twice) {
        ui.click("Add");
        ui.pick("WORD");
    }
    ui.picture("softcler");
    ui.close();
    // The score is entered before Add All, so the 85 in the final grid shows that adding the
    // remaining tests keeps the rows already held.
    ui.grid().type(0, "Beg", "85");
    ui.rightClick("Testing");
    ui.click("Add All");
    ui.click("Update Data");

    EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"WORD", "85", "0", "0"}, Texts{"EXCEL", "0", "0", "0"}));
    ui.picture("c_skills");
}

TEST_F(EmployeeSubScreens, OptionalSkillsOutliveTheirCodes)
{
    // CPR is in the code table but not held, and NOTARY is held but not in the code table. Add All
    // has to bring in the first without dropping the second or its date.
    add(addskill, {.sname = "CPR"});
    add(pradskl, {.emp_number = number, .sname = "NOTARY", .date = today});
    openFromForm("INDU");
    ui.rightClick("Optional Skills");
    ui.click("Add All");
    ui.click("Update Data");

    ui.click("Optional Skills");
    ui.grid().type(0, "Exp. Date", "1/31/2027");
    EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"CPR", "01/31/2027"}, Texts{"NOTARY", "03/11/2026"}));
    ui.picture("pradskl");
    // Rows count from 0, so this selects NOTARY, and Del removes that row alone.
    ui.grid().click(1);
    ui.click("Del");
    EXPECT_THAT(valuesOf(pradskl, &Pradskl::sname), ElementsAre("CPR"));
}

TEST_F(EmployeeSubScreens, CustomScreensAreAddedBrowsedAndErased)
{
    defineScreen("A", "NURSING");
    defineScreen("B", "HOME CARE");
    // The picker is replaced by one that answers with B, so Add below brings in HOME CARE.
    standIn(screens::afjobskil, Picked{"B", "HOME CARE"});
    openFromForm("SKILL");
    ui.click("Next");
    EXPECT_EQ(ui.answer(), "There are no skills for this employee!");

    // Screen A is put in behind the open screen, so the browsing that follows has two screens to
    // move between.
    addCustomScreen(db, number, "A");
    ui.click("Add");
    ui.answer("OK");
    // The tick is made on HOME CARE. NURSING, looked at later, must not show it, although both
    // screens have the same texts.
    ui.tick("Wound dressing");
    ui.click("Next");
    EXPECT_EQ(ui.title(), "HOME CARE  --  ADAMS, ANN M.");
    EXPECT_FALSE(ui.isEnabled(std::string(40, '-')));
    ui.picture("eqry");

    ui.click("Find");
    EXPECT_THAT(ui.grid().column("Letter"), ElementsAre("B", "A"));
    // Picking from the list moves to NURSING, and Previous then stays there because nothing comes
    // before it.
    ui.pick("NURSING");
    ui.click("Previous");
    EXPECT_EQ(ui.title(), "NURSING  --  ADAMS, ANN M.");
    EXPECT_FALSE(ui.isTicked("Wound dressing"));
    // The screen moved to is shown however the list is closed, by title and by letter.
    ui.rightClick("Find");
    EXPECT_FALSE(ui.has("Cancel"));
    ui.grid().click(ui.grid().rowOf("HOME CARE"));
    ui.keys("{Escape}");
    EXPECT_EQ(ui.title(), "HOME CARE  --  ADAMS, ANN M.");
    ui.click("Find");
    ui.grid().click(ui.grid().rowOf("NURSING"));
    ui.close();
    EXPECT_EQ(ui.title(), "NURSING  --  ADAMS, ANN M.");

    {
        // The row held here is the one in pallskill, not the custom screen's own in equery, and
        // that is enough to refuse the delete.
        const Lock held = db.lockRow(pallskill, own(pallskill).rowId);
        ui.click("Del");
        EXPECT_EQ(ui.answer(), "This query record could not be locked!!!?");
    }
    // Del asks first and acts on the screen being shown, which is NURSING. HOME CARE must survive
    // with its tick.
    ui.click("Del");
    ui.answer("OK");
    EXPECT_THAT(valuesOf(equery, &Equery::wskill), ElementsAre("B"));
    EXPECT_TRUE(own(equery).l[1]);
}

TEST_F(EmployeeSubScreens, AddingACustomScreenNeedsTheSkillsRight)
{
    defineScreen("A", "NURSING");
    const auto& pickers = standIn(screens::afjobskil, Picked{"A", "NURSING"});
    openFromForm("SKILL");
    // The right is taken away after the screen has opened, so it has to be checked when Add is
    // pressed. The picker must not even appear.
    revoke(Right::EmployeeSkills);
    ui.click("Add");
    expectNoAccess();
    EXPECT_TRUE(pickers.empty());
    EXPECT_FALSE(db.from(equery).exists());
}

TEST_F(EmployeeSubScreens, HistoryAndEducationAreWrittenWhileTheFormStaysOpen)
{
    open(screens::employee, {number});
    // The form now has an edit of its own under way, and the sub-screens must still write their
    // fields to the same premploy row.
    ui.type("Address", "12 Elm St");
    ui.click("HIST");
    ui.type({"NAME", 3}, "Acme Tool");
    ui.type({"TO", 3}, "6/30/2025");
    ui.picture("ehist1");
    ui.close();

    ui.click("EDUC");
    // The keys go to the memo without a click, so it must have the cursor on opening. Its tabs are
    // stored as tab characters.
    ui.keys("Central High{Tab}Diploma{Tab}2019");
    ui.picture("educ");
    ui.close();

    EXPECT_EQ(own(premploy).p_empl_[2], "Acme Tool");
    EXPECT_EQ(own(premploy).p_to_[2], Date(2025, 6, 30));
    EXPECT_EQ(own(premploy).education, "Central High\tDiploma\t2019");
}

TEST_F(EmployeeSubScreens, TheFirstToOpenTheInterviewIsItsInterviewer)
{
    openFromForm("INTV");
    // A rating of 5 brings up a message to be answered, and the 4 typed next is what gets stored.
    ui.type("Rating", "5");
    ui.answer();
    ui.type("Rating", "4");
    ui.picture("interv");
    ui.close();
    // Opening the interview under other initials must not replace the first interviewer; only the
    // right click on the caption does that.
    station.initials = "XYZ";
    ui.click("INTV");
    EXPECT_EQ(own(premplo2).iintial, "TES");
    EXPECT_EQ(own(premplo2).intvrate, 4);

    ui.rightClick("Interviewed By");
    EXPECT_EQ(own(premplo2).iintial, "XYZ");
}

TEST_F(EmployeeSubScreens, BenefitDataMakesItsRowAndGuardsTheCalculatedHours)
{
    // With no benefit row left, the screen has to create one before the 16 hours can be stored. A
    // right click on TAX opens this screen, and without the tax right its used vacation hours are
    // read-only.
    db.from(benefit).remove();
    revoke(Right::EmployeeTax);
    open(screens::employee, {number});
    ui.rightClick("TAX");
    ui.type("Previous Sick Hrs", "16");
    ui.picture("bendata");

    EXPECT_EQ(own(benefit).pskearned, 16);
    EXPECT_FALSE(ui.isEditable("Used Vac Hrs"));
}

TEST_F(EmployeeSubScreens, EveryReportPrintsInOrderAndOnlyThisEmployee)
{
    // These fields give the reports of the master record some text to be recognised by.
    ann.p_empl_[0] = "Acme Tool";
    ann.education = "Central High\tDiploma\t2019";
    ann.emp_genmem = "Punctual and well spoken.";
    ann.full_mon = ann.fulltime = true;
    db.update(premploy, ann);
    defineScreen("A", "NURSING");
    const Joborder order = addJobOrder(addClient("10001", "ACME FOODS"));
    // Both employees get the same kinds of rows, marked OWN or STRAY, so a report that forgets to
    // select by employee gives itself away in its text.
    for (const Premploy& person : {other, ann}) {
        const std::string& no = person.emp_number;
        const std::string mark = no == number ? "OWN" : "STRAY";
        for (const char* city : {" CITY", " TOWN"})
            add(prcity, {.emp_number = no, .city = mark + city});
        add(prsoftsk, {}, [&](Prsoftsk& test) { test.emp_number = no, test.softname = mark + " TEST"; });
        add(prdeduct, {}, [&](Prdeduct& row) { row.ded_empnum = no, row.ded_code = "C", row.ded_amount = 25; });
        add(prcontac, {.emp_number = no, .con_date = today, .notes = mark + " CALL"});
        // The start date entered below is today less 365 days. This contact lies exactly on it and
        // must print, while the one a day older must not.
        add(prcontac, {.emp_number = no, .con_date = today - 365, .notes = mark + " YEAR AGO"});
        add(prcontac, {.emp_number = no, .con_date = today - 366, .notes = "TOO OLD"});
        add(resumes, {.emp_number = no, .resume2 = mark + " RESUME"});
        addAssignment(person, order);
        addCustomScreen(db, no, "A");
    }

    openFromForm("Print");
    for (const ReportChoice& choice : reportChoices)
        ui.tick(choice.caption);
    ui.picture("getrepor");
    ui.click("Print");
    // Cancelling the choice of printer must print nothing and leave the screen ready for another
    // try.
    ui.click("Cancel");
    EXPECT_THAT(printed.layouts(), IsEmpty());
    ui.click("Print");
    ui.click("Screen");
    EXPECT_EQ(ui.text("Start Date"), today.text());
    ui.type("Start Date", (today - 365).text());
    ui.click("OK");

    // The layouts must come out in this order, whichever rows they found.
    EXPECT_THAT(printed.layouts(), ElementsAre("emp1a", "empisk1", "empcsk1", "empsoft", "pequery", "empded1",
                                               "empasg1", "empinv1", "empcon1", "resume"));
    const std::pair<const char*, const char*> contents[] = {
        {"emp1a", "OWN CITY, OWN TOWN"}, {"empsoft", "OWN TEST"},
        {"pequery", "Wound dressing"},   {"empded1", "25.00"},
        {"empasg1", "ACME FOODS"},       {"empinv1", "Punctual"},
        {"empcon1", "OWN CALL"},         {"empcon1", "OWN YEAR AGO"},
        {"resume", "OWN RESUME"},
    };
    for (const auto& [layout, text] : contents)
        EXPECT_THAT(printed.of(layout).text, HasSubstr(text));
    for (const char* absent : {"STRAY", "SMITH", "TOO OLD"})
        EXPECT_THAT(printed.text(), Not(HasSubstr(absent)));
}

TEST_F(EmployeeSubScreens, ReportsWithoutRowsSaySo)
{
    // The reports are prepared directly, without the screen, for an employee with none of the rows
    // these five layouts list; each must print a sentence saying so rather than a blank page.
    for (const ReportChoice& choice : reportChoices)
        station.printTo(PrintTarget::screen(), prepare(db, ann, choice.report, {today, today}));

    for (const char* layout : {"empsoft", "pequery", "empded1", "empasg1", "resume"})
        EXPECT_THAT(printed.of(layout).text, HasSubstr("This employee has no")) << layout;
}

} // namespace
} // namespace talvs::employees
