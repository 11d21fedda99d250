#pragma once

#include "shell/registry.h"
#include "support/agency.h"
#include "support/driver.h"
#include "support/fake_desktop.h"
#include "support/print_capture.h"

namespace talvs {

/// A test agency with someone logged in at a workstation of its own, for tests that work real windows:
///
///     class ClientFormTest : public OfficeTest {
///     protected:
///         ClientFormTest() : OfficeTest(clients::registerScreens) {}
///     };
///
/// The user is TESTER, initials TES, with Rights::administrator(); the clock stands on `today`.
class OfficeTest : public AgencyTest {
protected:
    explicit OfficeTest(void (*registerScreens)(ScreenRegistry&) = nullptr);

    void revoke(Right right) { station.rights.set(right, false); }
    void grant(Right right) { station.rights.set(right); }

    /// Opens a screen as the menu does, and returns when it waits for the user. A refusal shows as its message.
    template <class Args, class Result>
    void open(ScreenKey<Args, Result> key, std::type_identity_t<Args> args = {},
              std::type_identity_t<Continuation<Result>> then = {})
    {
        run([this, key, args, then] { station.open(key, args, then); });
    }
    /// Starts any action in the same way; what it captures must last until the user has answered it.
    void run(std::function<void()> action);

    /// Stands in for another area's screen: it answers at once, and the list gets the arguments of each opening.
    template <class Args, class Result>
    const std::vector<Args>& standIn(ScreenKey<Args, Result> key, std::type_identity_t<Result> answer = {})
    {
        const auto openings = std::make_shared<std::vector<Args>>();
        registry.function(key, [openings, answer](Workstation&, const auto&... args) {
            openings->push_back(Args(args...));
            return answer;
        });
        return *openings;
    }

    /// Answers the question of where to print with Screen, and gives what the preview shows.
    const PrintCapture::Printout& preview()
    {
        ui.click("Screen");
        return printed.last();
    }

    /// Expects the common refusal to be up, and dismisses it.
    void expectNoAccess(std::source_location where = std::source_location::current());
    /// Types a posting date 100 days before today (12/01/2025) into the box and keeps it with OK at the question;
    /// then enters the box and leaves it by Tab, which asks nothing again and leaves the date as it was kept.
    Date keepFarDate(const Called& box, std::source_location where = std::source_location::current());

    TempFolder homeFolder;
    TempFolder documents; // the workstation's documentsFolder
    FakeDesktop desktop;
    PrintCapture printed;
    ScreenRegistry registry;
    Workstation station;
    Driver ui;
};

} // namespace talvs
