/*
 * Checks the small dialogs that ask whom a report is for: one salesperson, one staff member, or
 * everybody. ask() opens a dialog and returns at once with a place for the answer, the test then
 * clicks or types, and the answer may be read after the dialog has closed. An empty optional
 * stands for everybody.
 */
#include "data/code_tables.h"
#include "shell/main/screens.h"
#include "shell/screens/shell.h"
#include "support/office.h"

namespace talvs {
namespace {

class ReportBy : public OfficeTest {
protected:
    ReportBy() : OfficeTest(registerShellScreens)
    {
        // The codes run against the names: A is ZIMMER and B is ABLE. A list in order of name
        // starts with B, so the tests can tell it from one in order of code.
        add(arslsman, {.code = "A", .name = "ZIMMER, ZOE"});
        add(arslsman, {.code = "B", .name = "ABLE, AL"});
        addUser("MARIA");
    }

    /// Opens the question; the answer is in the result once it has closed.
    template <class Result>
    std::shared_ptr<Result> ask(ScreenKey<Nothing, Result> key)
    {
        // The call is still waiting for the user when ask() returns, so the answer is shared with
        // the lambda, which fills it in later. A reference to a local variable would be dead by
        // then.
        const auto answer = std::make_shared<Result>();
        run([this, key, answer] { *answer = station.call(key); });
        return answer;
    }

    const Picked able{"B", "ABLE, AL"};
    const Picked zimmer{"A", "ZIMMER, ZOE"};
};

// This list has no way to answer nothing: closing it takes the current row, which is ABLE at first
// and ZIMMER after one step down.
TEST_F(ReportBy, ClosingThePlainListGivesTheFirstSalespersonByName)
{
    auto chosen = ask(screens::getsman);
    ui.close();
    EXPECT_EQ(*chosen, able);
    chosen = ask(screens::getsman);
    EXPECT_FALSE(ui.has("Cancel"));
    ui.keys("{Escape}");
    EXPECT_EQ(*chosen, able);
    chosen = ask(screens::getsman);
    ui.keys("{Down}{Escape}");
    EXPECT_EQ(*chosen, zimmer);
    chosen = ask(screens::getsman);
    ui.pick(zimmer.name);
    EXPECT_EQ(*chosen, zimmer);
}

TEST_F(ReportBy, TheListWithAllGivesEveryoneUnlessOneStaysChosen)
{
    addClient("20000", "ACME");
    auto chosen = ask(screens::ch_getsman);
    // Client 20001 is not on file, and the number comes back as typed. Moving through the dialog
    // by Tab does not count as choosing a salesperson.
    ui.keys("20001{Tab}{Tab}{Tab}");
    ui.close();
    EXPECT_EQ(chosen->salesperson, std::nullopt);
    EXPECT_EQ(chosen->client, "20001");

    chosen = ask(screens::ch_getsman);
    // The row clicked here is dropped again by ALL, whereas the row clicked in the last round
    // survives a plain close.
    ui.grid().click(0);
    ui.click("ALL");
    EXPECT_EQ(chosen->salesperson, std::nullopt);

    chosen = ask(screens::ch_getsman);
    ui.click("?");
    ui.pick("ACME");
    ui.grid().click(1);
    ui.picture("ch_getsman");
    ui.close();
    EXPECT_EQ(chosen->salesperson, zimmer);
    EXPECT_EQ(chosen->client, "20000");
}

TEST_F(ReportBy, OneOrAllSalespeople)
{
    for (const auto& [button, all] : {std::pair{"One Sales Person", false}, {"All Sales Persons", true}}) {
        const auto allsales = ask(screens::saledate);
        ui.picture("saledate");
        ui.click(button);
        EXPECT_EQ(*allsales, all);

        const auto scope = ask(screens::getsdate);
        // A single click marks MARIA but must not narrow the answer, so its first part stays empty
        // whichever button follows.
        ui.grid().click(ui.grid().rowOf("MARIA"));
        ui.click(button);
        EXPECT_THAT(*scope, testing::FieldsAre(std::nullopt, all, false));
    }
}

// The double click gives her initials, "MAR", and the ticked Just Jobs arrives as the last value.
TEST_F(ReportBy, OnlyADoubleClickNarrowsItToAStaffMember)
{
    const auto scope = ask(screens::getsdate);
    ui.tick("Just Jobs");
    ui.picture("getsdate");
    ui.grid().doubleClick(ui.grid().rowOf("MARIA"));
    EXPECT_THAT(*scope, testing::FieldsAre("MAR", false, true));

    // Each way follows a single click on MARIA; closing and ALL still mean everybody, and picking
    // the row gives "MAR".
    const std::pair<Action, std::optional<std::string>> ways[] = {{[&] { ui.close(); }, std::nullopt},
                                                                  {[&] { ui.click("ALL"); }, std::nullopt},
                                                                  {[&] { ui.pick("MARIA"); }, "MAR"}};
    for (const auto& [way, expected] : ways) {
        const auto initials = ask(screens::getapdate);
        ui.grid().click(ui.grid().rowOf("MARIA"));
        way();
        EXPECT_EQ(*initials, expected);
    }
}

} // namespace
} // namespace talvs
