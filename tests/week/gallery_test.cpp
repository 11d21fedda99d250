// Every screen and every layout on the sample agency. With TALVS_GALLERY=DIR each window is saved there as a picture
// and each layout as a PDF.
#include "app/screens.h"
#include "data/deductions.h"
#include "data/payables.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/printing/layout/library.h"
#include "sample/agency.h"
#include "sample/week.h"
#include "shell/home.h"
#include "shell/main/menu.h"
#include "support/main_window.h"
#include "support/test_scanner.h"
#include "support/web_applicants.h"
#include "week/gallery_errands.h"

#include <regex>

namespace talvs {
namespace {

Texts registeredScreens()
{
    ScreenRegistry registry;
    registerAllScreens(registry);
    return registry.names();
}

/// The sample agency in the middle of a pay day: checks calculated, the week billed, and more cards being keyed.
class Gallery : public MainWindowTest, public testing::WithParamInterface<std::string> {
protected:
    static inline const Date payDay{2026, 6, 17};

    // The order matters: the sample is filled and its week worked before the subjects are looked
    // up in it, and the stage is made last, still ahead of any screen that the test opens.
    Gallery() : MainWindowTest(registerAllScreens)
    {
        test_scanner::plugIn(); // never the machine's own scanners
        addUser(station.user);
        Progress silent;
        sample::fillAgency(db, sample::tiny, payDay, silent);
        sample::Week week(db, sample::thisWeek(payDay), sample::Load::Usual, payDay);
        // Three rounds of cards leave work at three points: the first is posted, paid and billed,
        // the second is posted after that pay and billing, and the third is keyed but not posted.
        week.keyHours();
        week.postTimecards();
        week.calculatePay();
        week.invoice();
        week.generateTimecards();
        week.keyHours();
        week.postTimecards();
        week.generateTimecards();
        week.keyHours();

        WebApplicantService::instance().serve(db);
        // The clock, the report dates and the working date all stand on the pay day, so what a
        // screen shows does not hang on the day the tests run.
        station.clock.set(DateTime(payDay, 10, 0));
        station.reportDates = {payDay, payDay};
        station.workingDate = payDay;
        station.useData(db.asNewOwner());
        offerLogIn(station.home, station.user, db.directory());
        // The facts are a temporary, but Subjects copies each subject into its own std::any, so
        // the subjects outlast them.
        chooseEverySubject(sampleFacts(), subjects_);
        if (const auto stage = stages().find(GetParam()); stage != stages().end())
            stage_ = stage->second();
    }

    /// Opens a screen on its subject; one that has none gets its default arguments.
    void show(const std::string& screen)
    {
        run([this, screen] { station.open({screen, subjects_.of(screen)}); });
    }

    // Made before the constructor's body runs, so it exists ahead of the sample. Its dates run
    // from 1 January 2026 to 24 June 2026, a week past the pay day.
    Visitor visitor{ui, GetParam(), {{payDay.year(), 1, 1}, payDay + 7}};

private:
    /// Someone who is at work and has a deduction, with their order and its client, and a payee with transactions.
    SampleFacts sampleFacts()
    {
        // Each look-up starts from the row before it: the first deduction names the employee,
        // whose "CON" assignment names the order, which names the client. The sample must hold a
        // row at every step.
        const std::string number = db.from(deduback).first().value().ded_empnum;
        Prassign placed =
            db.from(prassign).where(&Prassign::emp_number, number).where(&Prassign::emp_status, "CON").first().value();
        Joborder order = db.from(joborder).where(&Joborder::jobno, placed.jobno).first().value();
        Arcustmr firm = db.from(arcustmr).where(&Arcustmr::number, order.custno).first().value();
        const std::string payable = db.from(aptrans).first().value().number;
        return {.db = db,
                .station = station,
                .documents = documents.path(),
                .payDay = payDay,
                .year = {{payDay.year(), 1, 1}, payDay},
                .person = {number, employeeName(db, number)},
                .placed = std::move(placed),
                .order = std::move(order),
                .firm = std::move(firm),
                .bank = "1000",
                .payee = {payable, db.find(apcustmr, &Apcustmr::number, payable).value().name}};
    }

    Subjects subjects_;
    // Declared last, so it is destroyed first, while the window and the data of the base class
    // still exist.
    std::shared_ptr<void> stage_;
};

TEST_P(Gallery, AnswersEveryButtonAndPrintsItsLayouts)
{
    const std::string& screen = GetParam();
    visitor.visit([&] { show(screen); });
    // The errand gets a freshly opened screen, as the visit before it has already worked through
    // the first one. Whatever it leaves open is closed by returning to the main window.
    if (const auto errand = errands().find(screen); errand != errands().end()) {
        show(screen);
        errand->second(ui, visitor);
        visitor.returnTo(&window);
    }

    // Counts what the visit and the errand printed together. Further layouts are allowed, a
    // missing one fails, and a screen without an entry has no layouts to prove.
    if (const auto layouts = layoutsByScreen().find(screen); layouts != layoutsByScreen().end()) {
        EXPECT_THAT(printed.layouts(), testing::IsSupersetOf(split(layouts->second, ' ')));
    }
}

// GoogleTest allows just letters, digits and underscores in these names, so a "#" in a screen's
// name becomes "_no".
INSTANTIATE_TEST_SUITE_P(Screen, Gallery, testing::ValuesIn(registeredScreens()),
                         [](const auto& screen) { return replaced(screen.param, "#", "_no"); });

TEST(GallerySubjects, AreFoundByTheScreensNameAndGivenOnlyOnce)
{
    // The names are given in lower case and asked for in capitals, which must find the same
    // subject. A name never given yields an empty std::any, and a second subject for "bkmisc"
    // throws.
    Subjects subjects;
    subjects.about(std::string("1000"), ScreenKey<std::string>{"cktrans"}, ScreenKey<std::string>{"bkmisc"});
    EXPECT_EQ(std::any_cast<std::string>(subjects.of("CKTRANS")), "1000");
    EXPECT_FALSE(subjects.of("checking").has_value());
    EXPECT_THROW(subjects.about(std::string("2000"), ScreenKey<std::string>{"bkmisc"}), std::logic_error);
}

TEST(GalleryCoverage, EveryLayoutIsPrintedByARegisteredScreen)
{
    // A set, because several screens may list the same layout, while the comparison at the end
    // wants each name once. That comparison works both ways: it fails on a layout nobody lists and
    // on a listed name that the library lacks.
    std::set<std::string> listed;
    for (const auto& [screen, layouts] : layoutsByScreen()) {
        EXPECT_THAT(registeredScreens(), testing::Contains(screen));
        std::ranges::copy(split(layouts, ' '), std::inserter(listed, listed.end()));
    }
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(layoutNames())) << "See layoutsByScreen().";
}

TEST(GalleryCoverage, EveryKeyIsRegisteredUnlessItIsStillToBeBuilt)
{
    const std::set<std::string>& toBeBuilt = screensToBeBuilt();
    // Finds declarations in the header's text, such as ScreenKey<std::string> x{"bkmisc"}, and
    // captures bkmisc. The raw string needs its own delimiter because the pattern itself contains
    // a parenthesis followed by a quote.
    const std::regex declaration(R"key(ScreenKey<.*> \w+\{"(.+?)"\})key");
    ScreenRegistry registry;
    registerAllScreens(registry);

    int keys = 0;
    for (const auto& header : std::filesystem::directory_iterator(SCREEN_KEYS_FOLDER)) {
        const std::string area = header.path().stem().string();
        // Must outlive the loop below, since the regex iterators point into it.
        const std::string text = readFile(header.path());
        for (std::sregex_iterator key(text.begin(), text.end(), declaration), end; key != end; ++key, ++keys) {
            const std::string name = key->str(1);
            // Exactly one side may be true: a key is registered, or it is listed as still to be
            // built by its own name or its header's stem. So a key that has been built but is
            // still listed fails too.
            EXPECT_NE(registry.has(name), toBeBuilt.contains(area) || toBeBuilt.contains(name)) << area << ": " << name;
        }
    }
    // Without this, an empty folder or a pattern that matches nothing would pass unnoticed.
    EXPECT_GT(keys, 0);
}

// Walks the menu depth first. Names are stored in lower case, and when several entries start the
// same screen, the caption met first is kept.
void collectMenuScreens(const std::vector<MenuEntry>& entries, std::map<std::string, std::string>& screens)
{
    for (const MenuEntry& entry : entries) {
        for (const MenuStep& step : entry.steps) {
            if (!step.screen.empty())
                screens.emplace(lower(step.screen), entry.caption);
        }
        collectMenuScreens(entry.entries, screens);
    }
}

TEST(GalleryCoverage, EveryMenuEntryOpensARegisteredScreen)
{
    // Programs that the menu starts but that are not part of the system; the README names them.
    const std::set<std::string>& notHere = screensNotHere();
    ScreenRegistry registry;
    registerAllScreens(registry);
    std::map<std::string, std::string> screens;
    collectMenuScreens(mainMenu(), screens);
    // Gathered rather than checked one by one, so that a failure shows every missing screen with
    // the caption that starts it.
    std::map<std::string, std::string> missing;
    for (const auto& [screen, caption] : screens) {
        if (!registry.has(screen) && !notHere.contains(screen))
            missing[screen] = caption;
        EXPECT_FALSE(registry.has(screen) && notHere.contains(screen))
            << screen << " is built now: take it off the list";
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "A menu entry whose screen nothing registers says that it is not "
                                                "available; only those of the list above may.";
    // Guards against a walk that finds little or nothing, which would leave the checks above with
    // nothing to fail on.
    EXPECT_GT(screens.size(), 100U);
}

} // namespace
} // namespace talvs
