/*
 * Opens the calendar from the main window's Reports menu, with the shell's and the callbacks
 * screens both registered.
 */
#include "callbacks/forms/screens.h"
#include "support/main_window.h"

namespace talvs::callbacks {
namespace {

void registerWithCallbacks(ScreenRegistry& registry)
{
    registerShellScreens(registry);
    registerScreens(registry);
}

class CallbacksMenu : public MainWindowTest {
protected:
    CallbacksMenu() : MainWindowTest(registerWithCallbacks) {}
};

TEST_F(CallbacksMenu, TheReportsMenuOpensTheCalendarOnTodayUnderItsRight)
{
    const Texts entry{"Reports", "Callback Calendar/Appointments"};
    // Taken away while the window is already open, so the right must be checked when the entry is
    // chosen.
    revoke(Right::CallbackCalendar);
    ui.menu(entry);
    expectNoAccess();
    grant(Right::CallbackCalendar);
    ui.menu(entry);
    EXPECT_EQ(ui.title(), "TES -- Callback Calendar/Appointments");
    EXPECT_EQ(ui.text("Date"), today.text());
}

} // namespace
} // namespace talvs::callbacks
