// Every screen and every layout on the sample agency. With TALVS_GALLERY=DIR each window is saved there as a picture
// and each layout as a PDF.
#include "app/screens.h"
#include "data/banking.h"
#include "data/checks.h"
#include "data/deductions.h"
#include "data/invoices.h"
#include "data/payables.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/imaging/image_file.h"
#include "platform/printing/layout/library.h"
#include "sample/agency.h"
#include "sample/week.h"
#include "shell/home.h"
#include "shell/main/menu.h"
#include "shell/screens/assignments.h"
#include "shell/screens/banking.h"
#include "shell/screens/benefits.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/clients.h"
#include "shell/screens/directdeposit.h"
#include "shell/screens/documents.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/joborders.h"
#include "shell/screens/ledger.h"
#include "shell/screens/matching.h"
#include "shell/screens/outside.h"
#include "shell/screens/payables.h"
#include "shell/screens/paycalc.h"
#include "shell/screens/profitability.h"
#include "shell/screens/receivables.h"
#include "shell/screens/shell.h"
#include "shell/screens/timecards.h"
#include "shell/screens/yearend.h"
#include "support/call_service_product.h"
#include "support/main_window.h"
#include "support/test_scanner.h"
#include "support/web_applicants.h"
#include "week/gallery_errands.h"

#include <regex>

namespace talvs {
namespace {

using namespace screens;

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

    Gallery() : MainWindowTest(registerAllScreens)
    {
        test_scanner::plugIn(); // never the machine's own scanners
        addUser(station.user);
        Progress silent;
        sample::fillAgency(db, sample::tiny, payDay, silent);
        sample::Week week(db, sample::thisWeek(payDay), sample::Load::Usual, payDay);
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
        station.clock.set(DateTime(payDay, 10, 0));
        station.reportDates = {payDay, payDay};
        station.workingDate = payDay;
        station.useData(db.asNewOwner());
        offerLogIn(station.home, station.user, db.directory());
        chooseSubjects();
        if (GetParam() == "callservice")
            callingProduct_.emplace(); // its database, which the screen opens connected to
    }

    /// Opens a screen on its subject; one that has none gets its default arguments.
    void show(const std::string& screen)
    {
        run([this, screen] { station.open({screen, subjects_[screen]}); });
    }

    Visitor visitor{ui, GetParam(), {{payDay.year(), 1, 1}, payDay + 7}};

private:
    /// Gives the employee a scanned paper.
    void scanResume(const std::string& number)
    {
        QImage page(850, 1100, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter(&page).drawText(90, 120, "Warehouse associate, 2019 to 2025: picking, packing and fork lift");
        writeImageFile(documents / "resume.tif", {ImagePage{page}});
        db.from(premploy).where(&Premploy::emp_number, number).update({{&Premploy::resname, "RESUME.TIF"}});
    }

    template <class Args, class... Results>
    void about(const std::type_identity_t<Args>& subject, ScreenKey<Args, Results>... keys)
    {
        ((subjects_[lower(keys.name)] = subject), ...);
    }

    /// Someone who is at work and has a deduction, with their order and its client.
    void chooseSubjects()
    {
        const std::string number = db.from(deduback).first().value().ded_empnum;
        const EmployeeRef person{number, employeeName(db, number)};
        const Prassign placed =
            db.from(prassign).where(&Prassign::emp_number, number).where(&Prassign::emp_status, "CON").first().value();
        const Joborder order = db.from(talvs::joborder).where(&Joborder::jobno, placed.jobno).first().value();
        const Arcustmr firm = db.from(arcustmr).where(&Arcustmr::number, order.custno).first().value();
        const DateRange year{{payDay.year(), 1, 1}, payDay};
        scanResume(number);

        about({number}, employee);
        about(person, i_skills, c_skills, eqry, ehist1, educ, tempexp, interv, bendata, getrepor, econlog, resume,
              imageedit, screens::prdeduct, prdeductb, paydata, dirdep, payview, assignb, empldocs);
        about(number, softcler, softclerwin, screens::pradskl, pradsklwin, pradcty);
        about({number}, mover_update);
        about("AN", brwemp, brwcli);
        about(3, screens::stop, screens::stopy, screens::getstop, screens::newstop);

        about({firm.number}, clientad);
        about({firm.number}, gmwork);
        about(Picked{firm.number, firm.name}, clidocs);
        about({firm.number, firm.name}, screens::arcontac, clidept, ctrans, screens::arcollect, screens::profit);
        about(firm.number, screens::aradskl, dirc);
        about({firm.number, year, {"CON", "FIN"}}, cliemp);

        about({firm.number, order.jobno}, screens::joborder);
        about(order.rowId, gmworkjob);
        about(order.jobno, getjobstatus);
        about(order.jobno, email_job_list, text_job_list, jobboard);
        about({";" + lower(number) + "@example.com;", true, false}, email_it);
        about(std::string("payroll@example.com"), empmail);
        about({placed.pay, placed.bill, 40, order.skillcode}, gmcalc);
        about({firm.name, order.jobno, order.title, order.startdate}, screens::followup);
        about({order.jobno, firm.name, order.title}, vjobsearch);

        about({number, person.emp_name, order.jobno}, assign);
        about({person.emp_name, placed.rowId}, etimcard);
        about({calendar_mode::jobOrder, order.jobno, payDay}, month_view);

        about({sample::thisWeek(payDay)}, pay_calculator);
        about("1000", screens::cktrans, screens::bkmisc);
        about({"1000"}, dirdepb);
        about({"1000", payDay}, screens::deparcks);
        about({"1000", payDay, bankBalance(db, "1000")}, screens::qreconcile);
        about(employeeSet(), mailgrid, creaquer);
        about(number, epayfigvac, epayfigsick);
        about({"PA", 10000, 3.5_d}, getstate); // its OK waits for a limit and a rate above zero
        about(db.from(arinvrcd).first().value().invcenbr, invedit);
        about(db.from(arinvbak).first().value().invcenbr, einvedit);

        const std::string payable = db.from(aptrans).first().value().number;
        const Picked payee{payable, db.find(apcustmr, &Apcustmr::number, payable).value().name};
        about(payee, screens::ptrans, screens::apcontac, screens::apinppay_on);
        about(payable, screens::payable, screens::payable_from_check_writer, screens::apdedu, screens::apmisc);
    }

    /// A mail-merge data set of the first employees, the first of them ticked.
    screens::CurrentResult employeeSet()
    {
        std::vector<std::vector<Value>> rows;
        db.from(premploy).limit(3).each([&](const Premploy& employee) {
            rows.push_back({rows.empty(), employee.emp_number, employee.emp_name});
        });
        screens::CurrentResult current;
        current.result->emplace(ResultFile::create(station.home.directory() / "qbeemploy.db",
                                                   {{.name = "ok", .kind = Kind::Flag},
                                                    {.name = "ssn", .kind = Kind::Text, .width = 9},
                                                    {.name = "emp_name", .kind = Kind::Text, .width = 40}},
                                                   rows));
        return current;
    }

    std::map<std::string, std::any> subjects_;
    std::optional<CallServiceProduct> callingProduct_;
};

TEST_P(Gallery, AnswersEveryButtonAndPrintsItsLayouts)
{
    const std::string& screen = GetParam();
    visitor.visit([&] { show(screen); });
    if (const auto errand = errands().find(screen); errand != errands().end()) {
        show(screen);
        errand->second(ui, visitor);
        visitor.returnTo(&window);
    }

    if (const auto layouts = layoutsByScreen().find(screen); layouts != layoutsByScreen().end()) {
        EXPECT_THAT(printed.layouts(), testing::IsSupersetOf(split(layouts->second, ' ')));
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, Gallery, testing::ValuesIn(registeredScreens()),
                         [](const auto& screen) { return replaced(screen.param, "#", "_no"); });

TEST(GalleryCoverage, EveryLayoutIsPrintedByARegisteredScreen)
{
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
    const std::regex declaration(R"key(ScreenKey<.*> \w+\{"(.+?)"\})key");
    ScreenRegistry registry;
    registerAllScreens(registry);

    int keys = 0;
    for (const auto& header : std::filesystem::directory_iterator(SCREEN_KEYS_FOLDER)) {
        const std::string area = header.path().stem().string();
        const std::string text = readFile(header.path());
        for (std::sregex_iterator key(text.begin(), text.end(), declaration), end; key != end; ++key, ++keys) {
            const std::string name = key->str(1);
            EXPECT_NE(registry.has(name), toBeBuilt.contains(area) || toBeBuilt.contains(name)) << area << ": " << name;
        }
    }
    EXPECT_GT(keys, 0);
}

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
    std::map<std::string, std::string> missing;
    for (const auto& [screen, caption] : screens) {
        if (!registry.has(screen) && !notHere.contains(screen))
            missing[screen] = caption;
        EXPECT_FALSE(registry.has(screen) && notHere.contains(screen))
            << screen << " is built now: take it off the list";
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "A menu entry whose screen nothing registers says that it is not "
                                                "available; only those of the list above may.";
    EXPECT_GT(screens.size(), 100U);
}

} // namespace
} // namespace talvs
