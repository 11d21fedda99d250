/*
 * Checks what the GL menu demands before it opens the statements or the asset screen: the company
 * must use the general ledger, and the user needs both the general ledger right and the screen's
 * own. Each test withholds one condition at a time and restores it before the next, so a refusal
 * has a single cause, and ends with the screen open.
 */
#include "ledger/forms/screens.h"
#include "support/main_window.h"

namespace talvs::ledger {
namespace {

class LedgerMenu : public MainWindowTest {
protected:
    // Shell and ledger screens go into one registry, since the menu belongs to the main window and
    // the screens it opens to the ledger.
    LedgerMenu()
        : MainWindowTest([](ScreenRegistry& registry) {
              registerShellScreens(registry);
              registerScreens(registry);
          })
    {
    }
};

TEST_F(LedgerMenu, LedgerStatementsOpensTheStatementsScreen)
{
    // This refusal is a pair of messages, the second coming back from answering the first; a
    // missing right is checked through expectNoAccess instead.
    changeCompany([](Prclient& c) { c.usegl = false; });
    ui.menu({"GL", "Ledger / Statements"});
    EXPECT_EQ(ui.message().title, "You must Update your Company Information!");
    EXPECT_EQ(ui.answer("OK"), "You have elected not to use the TALVS General Ledger System!");
    changeCompany([](Prclient& c) { c.usegl = true; });
    revoke(Right::LedgerStatements);
    ui.menu({"GL", "Ledger / Statements"});
    expectNoAccess();
    grant(Right::LedgerStatements);
    revoke(Right::GeneralLedger);
    ui.menu({"GL", "Ledger / Statements"});
    expectNoAccess();
    grant(Right::GeneralLedger);
    ui.menu({"GL", "Ledger / Statements"});
    EXPECT_EQ(ui.title(), "Financial Statements and Functions");
}

} // namespace
} // namespace talvs::ledger

namespace talvs::ledger {
namespace {

TEST_F(LedgerMenu, AssetsOpensTheAssetScreen)
{
    changeCompany([](Prclient& c) { c.usegl = false; });
    ui.menu({"GL", "Assets"});
    EXPECT_EQ(ui.message().title, "You must Update your Company Information!");
    EXPECT_EQ(ui.answer("OK"), "You have elected not to use the TALVS General Ledger System!");
    changeCompany([](Prclient& c) { c.usegl = true; });
    revoke(Right::Assets);
    ui.menu({"GL", "Assets"});
    expectNoAccess();
    grant(Right::Assets);
    revoke(Right::GeneralLedger);
    ui.menu({"GL", "Assets"});
    expectNoAccess();
    grant(Right::GeneralLedger);
    ui.menu({"GL", "Assets"});
    EXPECT_EQ(ui.title(), "Assets");
}

} // namespace
} // namespace talvs::ledger
