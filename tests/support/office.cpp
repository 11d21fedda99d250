/*
 * Sets up a logged-in workstation with a set clock, random seed and user, then works its windows
 * through `ui`. The two checking helpers read the open message before answering it, since the
 * answer dismisses it, and their failures name the calling test's line.
 */
#include "support/office.h"

namespace talvs {

OfficeTest::OfficeTest(void (*registerScreens)(ScreenRegistry&)) : station(homeFolder.path(), registry)
{
    // Without a registrar the registry starts empty, and a test can still fill it through
    // `standIn`.
    if (registerScreens)
        registerScreens(registry);

    // The test's own `db` stays another owner of locks, as a second workstation is.
    station.useData(db.asNewOwner());
    station.clock = clock;
    // The fixed seed gives every test the same run of random values.
    station.random = Random(1);
    station.user = "TESTER";
    station.initials = "TES";
    station.rights = Rights::administrator();
    station.loggedIn = true;
    station.documentsFolder = documents.path();
    station.reportDates = {today, today};
    station.workingDate = today;
}

void OfficeTest::run(std::function<void()> action)
{
    ui.run([action = std::move(action)] { guard("Test", action); });
}

void OfficeTest::expectNoAccess(std::source_location where)
{
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "no access");
    EXPECT_EQ(ui.message().title, "No Access Allowed");
    EXPECT_EQ(ui.answer("OK"), "You are not authorized entry into this area");
}

Date OfficeTest::keepFarDate(const Called& box, std::source_location where)
{
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "a far date kept");
    // With today at 03/11/2026 this is 12/01/2025, ten days beyond the 90 that the question names.
    const Date far = today - 100;
    ui.type(box, far.text());
    EXPECT_EQ(ui.message().title, "Continue");
    EXPECT_EQ(ui.answer("OK"), "Date outside 90 day range: " + far.text());
    ui.click(box);
    ui.keys("{Tab}");
    EXPECT_EQ(ui.message().text, "") << "a date kept is not asked of again";
    EXPECT_EQ(ui.text(box), far.text());
    return far;
}

} // namespace talvs
