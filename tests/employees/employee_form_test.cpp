#include "data/carriers.h"
#include "data/checks.h"
#include "data/code_tables.h"
#include "data/contacts.h"
#include "data/skills.h"
#include "employees/forms/screens.h"
#include "platform/core/files.h"
#include "shell/screens/assignments.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/documents.h"
#include "shell/screens/paycalc.h"
#include "support/office.h"

#include <QApplication>
#include <QClipboard>

namespace talvs::employees {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Finds the box by its caption, so it must match the screen letter for letter.
constexpr auto nameBox = "Name (Last, First Initial.)";

class EmployeeFormTest : public OfficeTest {
protected:
    EmployeeFormTest() : OfficeTest(registerScreens) {}

    std::string shownName() { return ui.text(nameBox); }
    // The click puts the focus in the search box, and the keys that follow rely on it. The left
    // button searches by name, the right one by number.
    void search(const std::string& text, bool byNumber = false)
    {
        byNumber ? ui.rightClick("Search") : ui.click("Search");
        ui.keys(text + "{Enter}");
    }

    // This phone and the boss's alternate number both contain the digits 555014, in different
    // columns, so one fragment can find two people.
    Premploy adams = addEmployee("300000003", "ADAMS, ANN M.", [](Premploy& e) { e.phone2 = "(215)555-0142"; });
    Premploy boss = addEmployee("200000002", "BOSS, BEA", [](Premploy& e) {
        // This cycle makes her staff, hidden from users who lack ViewStaff.
        e.pcycle = staffCycle;
        e.emp_aphone = "(610)555-0143";
    });
    Premploy smith = addEmployee("100000001", "SMITH, JOHN");
};

TEST_F(EmployeeFormTest, StoresEachBoxAsItIsLeft)
{
    add(refer, {.name = "NEWSPAPER"});
    add(prcity, {.emp_number = adams.emp_number, .city = "ALLENTOWN"});
    add(prcity, {.emp_number = smith.emp_number, .city = "READING"});
    // With no number given, the screen opens on the first employee by name.
    open(screens::employee);
    EXPECT_EQ(ui.title(), "ADAMS, ANN M.  --  Employee Record");
    EXPECT_THAT(ui.grid().column("Locations Available To Work In"), ElementsAre("ALLENTOWN"));

    ui.type(nameBox, "young, ann m.");
    ui.type("Address", "  12 elm st");
    ui.type("Phone", "2155550100");
    ui.type("Email", "ann.young@example.com");
    // The second box captioned Phone. It stores bare digits, whereas the first adds the brackets
    // and the dash.
    ui.type({"Phone", 2}, "2155550111");
    ui.type("From", "0800am");
    ui.type("Min. Rate", "-14.5"); // a rate takes no sign
    ui.choose("Referred", "NEWSPAPER");
    // Two fields have nearly the same name. The tick belongs to partime and must leave parttime
    // unset.
    ui.tick("Part-time");
    ui.tick("E-Verify");
    ui.tick("Right To Work");
    ui.picture("employee");

    // Read while the screen is still open and before moving to another employee, so each value
    // must have been written when its box was left.
    const Premploy now = stored(premploy, adams);
    EXPECT_EQ(now.emp_addr, "12 ELM ST");
    EXPECT_EQ(now.emp_phone, "(215)555-0100");
    EXPECT_EQ(now.emrg_tele, "2155550111");
    EXPECT_EQ(now.avil_tm_st, "08:00AM");
    EXPECT_EQ(now.emp_min_ra, 14.5_d);
    EXPECT_EQ(now.hearof, "NEWSPAPER");
    EXPECT_TRUE(now.partime && !now.parttime);
    // E-Verify is not kept in premploy but in the extra facts under the employee's number.
    EXPECT_TRUE(extraFacts(db, adams.emp_number).log4);
    // A new name must reach pradmin too, or the two tables would disagree about her.
    EXPECT_EQ(db.find(pradmin, &Pradmin::emp_number, adams.emp_number).value().emp_name, "YOUNG, ANN M.");
    EXPECT_FALSE(ui.isEnabled("Alien Reg. #"));

    // The new name sorts last, after BOSS and SMITH, so the one before it is SMITH. Under the old
    // name she came first.
    ui.click("Previous");
    EXPECT_EQ(shownName(), "SMITH, JOHN");
    // Ticked for the employee just left, so it must not linger on this one, nor may her locations.
    EXPECT_FALSE(ui.isTicked("E-Verify"));
    EXPECT_THAT(ui.grid().column("Locations Available To Work In"), ElementsAre("READING"));
}

TEST_F(EmployeeFormTest, FindsByNameNumberFragmentAndPhone)
{
    open(screens::employee);
    search("smi");
    EXPECT_EQ(shownName(), "SMITH, JOHN");
    search("2", true);
    EXPECT_EQ(shownName(), "BOSS, BEA");
    // No number begins with 9. A number search that fails keeps the employee shown, while the name
    // search for "zz" at the end of this test leaves none.
    search("9", true);
    EXPECT_EQ(shownName(), "BOSS, BEA");

    ui.rightClick("Find");
    EXPECT_THAT(ui.grid().column("Number"), ElementsAre("100000001", "200000002", "300000003"));
    ui.pick("100000001");
    EXPECT_EQ(shownName(), "SMITH, JOHN");

    ui.click("?");
    // The fragment may stand anywhere in the name; here it is the part after the comma.
    ui.keys("bea{Enter}");
    EXPECT_EQ(ui.grid().count(), 1);
    ui.pick("BOSS, BEA");
    EXPECT_EQ(shownName(), "BOSS, BEA");

    ui.keys("{Tab} 555014{Enter}"); // from one "?" to the other
    ui.picture("phone_lookup");
    // The leading blank in the fragment does no harm. Both phones are listed as digits in
    // ascending order, though they come from different columns. Closing the list takes its first
    // row, which moves the form from BOSS to ADAMS.
    EXPECT_THAT(ui.grid().column("Phone"), ElementsAre("2155550142", "6105550143"));
    ui.close();
    EXPECT_EQ(shownName(), "ADAMS, ANN M.");

    // The phone prompt has no Cancel: however it closes, the list looks for what its box holds, and for nothing
    // when it holds nothing.
    ui.click({"?", 2});
    EXPECT_FALSE(ui.has("Cancel"));
    ui.picture("get_the_phone");
    ui.keys("6105550143{Escape}");
    EXPECT_EQ(ui.title(), "Locate A Phone Number");
    EXPECT_THAT(ui.grid().column("Phone"), ElementsAre("6105550143"));
    ui.close();
    EXPECT_EQ(shownName(), "BOSS, BEA");
    ui.click({"?", 2});
    ui.close();
    EXPECT_EQ(ui.title(), "Locate A Phone Number");
    EXPECT_EQ(ui.grid().count(), 0);
    ui.close();
    EXPECT_EQ(shownName(), "BOSS, BEA");

    search("zz");
    EXPECT_TRUE(ui.shows("No employee"));
    // With nobody shown, a command that needs an employee is off, while Add must stay on.
    EXPECT_FALSE(ui.isEnabled("HIST"));
    EXPECT_TRUE(ui.isEnabled("Add"));
}

TEST_F(EmployeeFormTest, TheNameFragmentListGivesTheRowClickedLastWhenItIsClosed)
{
    open(screens::employee);
    const std::string before = shownName();
    ui.click("?");
    ui.keys("a{Enter}");
    ui.close();
    EXPECT_EQ(shownName(), before);

    ui.click("?");
    ui.keys("a{Enter}");
    // Looks the row up by name, so the test does not depend on the list's order. This click is
    // what makes closing the list count as a choice.
    ui.grid().click(ui.grid().rowOf("ADAMS, ANN M."));
    ui.close();
    EXPECT_EQ(shownName(), "ADAMS, ANN M.");

    // A fragment in no name lists one empty row, and choosing it leaves the employee shown.
    for (const char* ending : {"{Enter}", "{Escape}"}) {
        ui.click("?");
        ui.keys("zzz{Enter}");
        EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"", ""}));
        ui.keys(ending);
        // The key is added to the failure text, since both passes check the same name.
        EXPECT_EQ(shownName(), "ADAMS, ANN M.") << ending;
    }
    ui.click("?");
    ui.keys("zzz{Enter}");
    ui.grid().doubleClick(0);
    EXPECT_EQ(shownName(), "ADAMS, ANN M.");
}

TEST_F(EmployeeFormTest, StaffAreInNoListWithoutTheRight)
{
    // Taken away before the screen opens. Her number is then treated as if nobody had it.
    revoke(Right::ViewStaff);
    open(screens::employee, {boss.emp_number});
    EXPECT_TRUE(ui.shows("No employee"));
    ui.close();

    open(screens::employee);
    // By name BOSS follows ADAMS, and has to be skipped.
    ui.click("Next");
    EXPECT_EQ(shownName(), "SMITH, JOHN");

    // Copies the names before Escape closes the picker, because its grid is gone afterwards.
    // Closing it also leaves the form free for the next picker.
    const auto listed = [&] {
        const Texts names = ui.grid().column("Name");
        ui.keys("{Escape}");
        return names;
    };
    ui.rightClick("Find");
    EXPECT_THAT(listed(), ElementsAre("SMITH, JOHN", "ADAMS, ANN M."));
    ui.click("?");
    // An empty fragment lists everybody the user may see, here by name. Find, just above, lists
    // them by number.
    ui.keys("{Enter}");
    EXPECT_THAT(listed(), ElementsAre("ADAMS, ANN M.", "SMITH, JOHN"));
    ui.click({"?", 2});
    // With the right, this fragment would also find the boss's alternate number.
    ui.keys("555014{Enter}");
    EXPECT_THAT(listed(), ElementsAre("ADAMS, ANN M."));

    // Numbers must stay unique, so one held by a hidden employee is still refused.
    ui.click("Add");
    ui.keys(boss.emp_number + "{Enter}");
    EXPECT_EQ(ui.answer(), "That employee is already in the system!!");
}

TEST_F(EmployeeFormTest, PhonesAndTimesKeepWhatWasTypedInItsPlace)
{
    open(screens::employee);
    // One box, how it is filled, and the premploy column with the text expected in it. The column
    // is named by a string so that a single loop can check different fields.
    struct Case {
        Called box;
        std::string typed;
        bool pasted;
        std::string column, stored;
    };
    // Times keep each character in its own place: "9:00 am" has one digit for a two-digit hour, so
    // the second place stays blank and "9 :00AM" is stored, while "0800am" fills both. Phones
    // reach the same stored form whether typed or pasted, with or without punctuation.
    const std::vector<Case> cases = {
        {"Phone", "215 555 0104", false, "emp_phone", "(215)555-0104"},
        {"Phone", "(814) 555-0194", true, "emp_phone", "(814)555-0194"},
        {"Alt. #", "610-555-0143", false, "emp_aphone", "(610)555-0143"},
        {"Cell #/Carrier", "(814) 555-0195", true, "phone2", "(814)555-0195"},
        {{"Phone", 2}, "215 555 0111", false, "emrg_tele", "2155550111"},
        {{"Phone", 2}, "(814) 555-0196", true, "emrg_tele", "8145550196"},
        {"From", "9:00 am", false, "avil_tm_st", "9 :00AM"},
        {"From", "0800am", false, "avil_tm_st", "08:00AM"},
        {"To", "5:30PM", true, "avil_tm_fn", "5 :30PM"},
    };
    for (const Case& each : cases) {
        // Tells the cases apart in a failure, for instance: Phone "(814) 555-0194" pasted.
        const std::string what = each.box.name + " \"" + each.typed + (each.pasted ? "\" pasted" : "\"");
        if (each.pasted) {
            ui.click(each.box);
            QApplication::clipboard()->setText(toQt(each.typed));
            // Selecting all removes what an earlier case left in the same box. Tab leaves the box,
            // which is what stores the value.
            ui.keys("{Ctrl+A}{Ctrl+V}{Tab}");
        } else {
            ui.type(each.box, each.typed);
        }
        EXPECT_EQ(AnyRecord(stored(premploy, adams)).get(each.column), Value(each.stored)) << what;
    }

    // The new number's dialog takes the nine digits, typed with their dashes or with blanks.
    for (const std::string typed : {"555-44-3333", "444 33 2222"}) {
        ui.click("Add");
        ui.keys(typed + "{Enter}");
        ui.keys("new, nora{Tab}");
        // The form shows dashes whichever way the number was typed, so "444 33 2222" appears as
        // 444-33-2222, while the record is stored under 444332222.
        EXPECT_EQ(ui.text("SSN/Employee Number"), replaced(typed, " ", "-"));
        EXPECT_TRUE(db.find(premploy, &Premploy::emp_number, digitsOf(typed)).has_value()) << typed;
    }
}

TEST_F(EmployeeFormTest, ThePickersThatNoScreenCallsOpenByName)
{
    // The second picker lists just the employees who have a row here, so only the boss appears. It
    // also puts the number before the name, the reverse of the first picker.
    add(prsnapc, {}, [&](Check& check) { check.snp_number = boss.emp_number; });
    open(screens::locemp_num);
    EXPECT_THAT(ui.grid().row(0), ElementsAre("SMITH, JOHN", "100000001"));
    ui.close();
    open(screens::locempmnum);
    EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"200000002", "BOSS, BEA"}));
}

TEST_F(EmployeeFormTest, AddsByNumberOrPlaceholderAndGoesToTheName)
{
    open(screens::employee);
    ui.click("Add");
    // Seven digits are too few. Ok then closes the dialog without adding anyone, and the employee
    // shown before stays.
    ui.keys("1234567");
    ui.picture("getssn");
    ui.click("Ok");
    EXPECT_EQ(ui.answer(), "No employee will be added!");
    EXPECT_EQ(shownName(), "ADAMS, ANN M.");
    ui.click("Add");
    ui.close();
    EXPECT_EQ(shownName(), "ADAMS, ANN M.");
    EXPECT_EQ(db.from(premploy).count(), 3);

    ui.click("Add");
    ui.keys("123456789{Enter}");
    // These keys are sent without a click, because a successful add must leave the focus in the
    // name box.
    ui.keys("new, nora{Tab}");
    EXPECT_EQ(ui.text("SSN/Employee Number"), "123-45-6789");
    EXPECT_EQ(db.find(pradmin, &Pradmin::emp_number, "123456789").value().emp_name, "NEW, NORA");

    // The right button proposes a placeholder number, the first free one counting up from
    // 999-00-0001.
    ui.rightClick("Add");
    EXPECT_EQ(ui.text("Enter a Social Security Number:"), "999-00-0001");
    ui.click("Ok");
    EXPECT_EQ(ui.text("SSN/Employee Number"), "999-00-0001");

    ui.rightClick("Add");
    // Takes 999000002 while the dialog is already proposing it, as another user might. Ok must
    // check again, and gives two messages in this order.
    addEmployee("999000002", "QUICK, QUINN");
    ui.click("Ok");
    EXPECT_EQ(ui.answer(), "That employee is already in the system!!");
    EXPECT_EQ(ui.answer(), "No employee will be added!");

    ui.click(nameBox);
    // The box is never left, so closing the screen has to store the name by itself.
    ui.keys("late, lou");
    ui.close();
    EXPECT_EQ(db.find(pradmin, &Pradmin::emp_number, "999000001").value().emp_name, "LATE, LOU");
}

TEST_F(EmployeeFormTest, TheNumberDialogsGiveTheNumberTheyHeldWhenClosed)
{
    constexpr auto ssnBox = "Enter a Social Security Number:";
    open(screens::employee);
    const auto shownNumber = [&] { return ui.text("SSN/Employee Number"); };

    ui.click("Add");
    // Filling the box this way also leaves it, and from then on the dialog holds the number.
    // Closing the window then adds the employee just as Ok would.
    ui.type(ssnBox, "987654321");
    ui.close();
    EXPECT_EQ(shownNumber(), "987-65-4321");

    ui.click("Add");
    // A number in use is refused as soon as the box is left. The dialog stays open, and the next
    // number replaces it.
    ui.type(ssnBox, boss.emp_number);
    EXPECT_EQ(ui.answer(), "That employee is already in the system!!");
    ui.type(ssnBox, "555443333");
    ui.close();
    EXPECT_EQ(shownNumber(), "555-44-3333");

    ui.click("Add");
    ui.type(ssnBox, "111223333");
    ui.keys("{Escape}");
    EXPECT_EQ(shownNumber(), "111-22-3333");

    // Each lambda has a type of its own, so std::function is needed to hold both in one array.
    const std::function<void()> closings[] = {[&] { ui.close(); }, [&] { ui.keys("{Escape}"); }};
    for (const auto& closing : closings) {
        ui.click("Add");
        ui.keys("444556666"); // never left
        closing();
        // Digits still being typed are not yet held, so either way of closing discards them and
        // the employee added before stays. The second pass uses the same number again, which would
        // be refused if the first had stored it.
        EXPECT_EQ(shownNumber(), "111-22-3333");
        EXPECT_FALSE(db.find(premploy, &Premploy::emp_number, "444556666"));
    }

    ui.rightClick("Add");
    EXPECT_EQ(ui.text(ssnBox), "999-00-0001");
    // The proposed number is held from the start, so closing accepts it without any typing. Escape
    // does the same with the next one, 999-00-0002.
    ui.close();
    EXPECT_EQ(shownNumber(), "999-00-0001");
    ui.rightClick("Add");
    ui.keys("{Escape}");
    EXPECT_EQ(shownNumber(), "999-00-0002");

    // The three employees of the fixture and the five numbers accepted above; 444556666 must be
    // absent.
    EXPECT_THAT(valuesOf(pradmin, &Pradmin::emp_number),
                testing::UnorderedElementsAre("100000001", "111223333", "200000002", "300000003", "555443333",
                                              "987654321", "999000001", "999000002"));
}

TEST_F(EmployeeFormTest, DeletingTheLastShowsTheFirst)
{
    // A single contact is enough to keep this employee from being deleted.
    add(prcontac, {.emp_number = adams.emp_number});
    open(screens::employee, {smith.emp_number});
    // SMITH is last by name, so no employee follows and the form goes round to the first.
    ui.click("Del");
    ui.answer("OK");
    EXPECT_EQ(shownName(), "ADAMS, ANN M.");

    ui.click("Del");
    // The question comes before the check for contacts, so the refusal is a second message after
    // OK.
    ui.answer("OK");
    EXPECT_EQ(ui.answer(), "No deletion allowed has been contacted.");
    EXPECT_THAT(valuesOf(premploy, &Premploy::emp_name), ElementsAre("ADAMS, ANN M.", "BOSS, BEA"));
}

TEST_F(EmployeeFormTest, EachCommandNeedsItsOwnRight)
{
    // Caption, whether it is the right button, and the right needed. The two buttons of one
    // command can need different rights: TAX asks for EmployeeTax on the left and EmployeeBenefits
    // on the right.
    const std::tuple<const char*, bool, Right> commands[] = {
        {"Add", false, Right::AddDeleteEmployee},    {"Add", true, Right::AddDeleteEmployee},
        {"Del", false, Right::AddDeleteEmployee},    {"INDU", false, Right::EmployeeSkills},
        {"CLER", false, Right::EmployeeSkills},      {"SKILL", false, Right::EmployeeSkills},
        {"INTV", false, Right::EmployeeInterview},   {"CONT", false, Right::EmployeeContacts},
        {"ADJ", false, Right::EmployeeDeductions},   {"ADJ", true, Right::EmployeeDeductions},
        {"PAY", false, Right::EmployeePay},          {"TAX", false, Right::EmployeeTax},
        {"TAX", true, Right::EmployeeBenefits},      {"ASSIG", false, Right::EmployeeAssignments},
        {"ASSIG", true, Right::EmployeeAssignments}, {"Print", false, Right::PrintEmployee},
        {"M", false, Right::EmployeeMailMerge},      {"M", true, Right::EmployeeMailMerge},
        {"View/Edit", false, Right::EmployeeResume}, {"View/Edit", true, Right::EmployeeResume},
    };
    open(screens::employee);
    for (const auto& [caption, second, right] : commands) {
        SCOPED_TRACE(caption);
        // Only this right is missing during the click, and it is given back afterwards, so a
        // refusal can be put down to it. The screen is already open, so the right has to be
        // checked at the click.
        revoke(right);
        second ? ui.rightClick(caption) : ui.click(caption);
        expectNoAccess();
        grant(right);
    }
}

TEST_F(EmployeeFormTest, HandsTheEmployeeToOtherAreasScreens)
{
    open(screens::employee, {smith.emp_number});
    // These screens all take an EmployeeRef, which lets one loop handle them. The two with other
    // arguments follow below.
    const std::tuple<const char*, bool, ScreenKey<screens::EmployeeRef>> commands[] = {
        {"ADJ", false, screens::prdeduct}, {"ADJ", true, screens::prdeductb}, {"PAY", false, screens::payview},
        {"TAX", false, screens::paydata},  {"ASSIG", true, screens::assignb}, {"M", true, screens::empldocs},
    };
    for (const auto& [caption, second, key] : commands) {
        // Must be in place before the click, or the real screen would open. It is held by
        // reference because the list is still empty here and fills when the command runs.
        const auto& openings = standIn(key);
        second ? ui.rightClick(caption) : ui.click(caption);
        // Stops here if nothing opened, since reading element 0 of an empty list is undefined.
        ASSERT_EQ(openings.size(), 1u) << key.name;
        EXPECT_EQ(openings[0].emp_number + openings[0].emp_name, "100000001SMITH, JOHN");
    }

    const auto& assignments = standIn(screens::assign);
    const auto& calendars = standIn(screens::month_view);
    ui.click("ASSIG");
    ui.click("Calendar");
    EXPECT_EQ(assignments.at(0).emp_number, smith.emp_number);
    // Mode and key are joined into one text: "oneemployee_alljobs" followed by 100000001.
    EXPECT_EQ(calendars.at(0).mode + calendars.at(0).key, "oneemployee_alljobs100000001");
}

TEST_F(EmployeeFormTest, ChangesTheStatusAndTheUnemploymentFlag)
{
    open(screens::employee);
    ui.click("Global status");
    ui.picture("getstat");
    ui.click("T/H");
    // Opened a second time and closed without a choice, which must leave T/H in place.
    ui.click("Global status");
    ui.close();
    // Switches the unemployment flag over once the question is answered with OK. Doing it again
    // below switches it back.
    ui.rightClick("Status");
    ui.answer("OK");

    EXPECT_EQ(stored(premploy, adams).emp_status, "T/H");
    EXPECT_TRUE(stored(premploy, adams).unemp);

    // Leaves the second Phone box so that the focus moves on to the Status label. The next step
    // relies on this tab order, and the Menu key then acts as a right click there.
    ui.type({"Phone", 2}, "");
    ui.keys("{Menu}"); // Tab has come to the label
    ui.answer("OK");
    EXPECT_FALSE(stored(premploy, adams).unemp);
}

TEST_F(EmployeeFormTest, SendsATestTextThroughTheChosenCarrier)
{
    add(cellphone, {.carrier = "Acme", .address = "@text.acme.example"});
    open(screens::employee);
    ui.click("Carrier");
    ui.pick("Acme");
    ui.rightClick("Cell #/Carrier");
    ui.answer("OK");
    ASSERT_EQ(desktop.mails().size(), 1u);
    // The cell number is reduced to its digits and the carrier's address is put behind it.
    EXPECT_THAT(desktop.mails()[0].to, ElementsAre("2155550142@text.acme.example"));

    // The cell number stays as it was. Once this is confirmed, the same command finds no usable
    // address and refuses.
    ui.rightClick("Carrier");
    ui.answer("OK");
    ui.rightClick("Cell #/Carrier");
    ui.answer("OK");
    EXPECT_EQ(ui.answer(), "Text Message number appears to be invalid");
}

TEST_F(EmployeeFormTest, OpensAPdfResumeOnlyFromTheDocumentsFolder)
{
    writeFile(documents.path() / "ann.pdf", "%PDF");
    open(screens::employee);
    // The folder part is ignored and only the name counts, so the file of that name in the
    // documents folder opens.
    ui.type("Resume File Name", "../elsewhere/ann.pdf");
    ui.click("View/Edit");
    EXPECT_THAT(desktop.opened(), ElementsAre((documents.path() / "ann.pdf").string()));

    // The answer to the file dialog has to be set before the click that opens it. The file chosen
    // lies elsewhere, so its bare name is then looked for in the documents folder and not found.
    ui.willChooseFile(homeFolder.path() / "gone.pdf");
    ui.rightClick("Resume File Name");
    ui.click("View/Edit");
    EXPECT_EQ(ui.answer(), "There is no file GONE.PDF in the documents folder.");
}

TEST_F(EmployeeFormTest, LocationsAreMovedUnlessTheRecordIsHeldElsewhere)
{
    add(prcities, {.city = "READING"});
    open(screens::employee);
    {
        // Holds her row as another user would. The lock ends with this block, and the steps after
        // it need the row free.
        const Lock held = db.lockRow(premploy, adams.rowId);
        ui.grid().clickHeader("Locations Available To Work In");
        EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
    }

    ui.grid().clickHeader("Locations Available To Work In");
    // Moves the cities within the dialog only. Closing it here must store nothing; Update Data is
    // what writes them.
    ui.click("Add All");
    ui.close();
    EXPECT_THAT(valuesOf(prcity, &Prcity::city), IsEmpty());

    ui.grid().clickHeader("Locations Available To Work In");
    ui.click("Add All");
    ui.picture("pradcty");
    ui.click("Update Data");
    EXPECT_THAT(ui.grid().column("Locations Available To Work In"), ElementsAre("READING"));
}

} // namespace
} // namespace talvs::employees
