// The yearend screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "shell/screens/yearend.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

/// The sample agency's pay cycle is open, so the new-year purge asks for its checks to be appended first. The list of
/// the people removed is printed by the applicant purge, which shares its layout.
void closeTheYear(Driver& ui, Visitor&)
{
    ui.click("Yearly Employee Purge");
    EXPECT_THAT(ui.answer("OK"), testing::StartsWith("The open pay cycle holds"));
}

/// "Create W2 Data" of the sample year, from the W2 screen that opens it.
void createW2Data(Driver& ui)
{
    ui.click("Federal Mag Media/W2's");
    ui.click("Create W2 Data");
    EXPECT_THAT(ui.answer("OK"), testing::HasSubstr("employees"));
    ui.close();
}

/// The W2 totals made, then the local year-to-date report of the employees without a local code.
void printLocalW2Data(Driver& ui, Visitor&)
{
    createW2Data(ui);
    ui.click("Print Local YTD Report");
    ui.click("OK");
    ui.click("Screen");
}

/// The W2 totals made, then every report, W2 form and listing of the yearly screen, and the federal file's summary.
void printTheW2s(Driver& ui, Visitor&)
{
    createW2Data(ui);
    ui.click("Print Federal YTD Report");
    ui.click("Screen");
    for (const bool listing : {false, true}) {
        if (listing)
            ui.rightClick("Print State YTD Report");
        else
            ui.click("Print State YTD Report");
        ui.type("2 - CHARACTER STATE ABBREVIATION:", "PA");
        ui.type("STATE UNEMPLOYMENT LIMIT:", "10000");
        ui.type("STATE UNEMPLOYMENT RATE:", "3.5");
        ui.click("OK");
        ui.click("Screen");
    }
    ui.click("Print Local YTD Report");
    ui.click("OK");
    ui.click("Screen");
    ui.click("1 W2 Name");
    ui.grid().doubleClick(0);
    ui.click("Screen");
    ui.click("1 W2 #");
    ui.grid().doubleClick(0);
    ui.click("Screen");
    ui.click({"All W2 Forms", 2});
    ui.click("Screen");
    ui.click("Create Federal W2 Disk");
    ui.click("GENERATE W2 DISK");
    ui.click("PAPER  REPORT SUMMARY");
    ui.click("Screen");
    ui.click("EXIT");
}

void chooseSubjects(const SampleFacts&, Subjects& subjects)
{
    subjects.about({"PA", 10000, 3.5_d}, screens::getstate); // its OK waits for a limit and a rate above zero
}

const AreaGallery yearendGallery{{
    .screens =
        {
            {"yearend", "yloc2001", printLocalW2Data},
            {"yearmenu", "yfed ysta listw2 yloc formw2_2001a formw2_2001 formw2 w2ascii", printTheW2s},
            {"yearend1", "", closeTheYear},
        },
    // The Pennsylvania local W2 file.
    .toBeBuilt = {"magw2locpa"},
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
