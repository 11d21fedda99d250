/*
 * The scanners are looked up each time before the dialog opens, and the user's choices are edited
 * in a copy. Only a confirmed dialog writes them back, so cancelling leaves the caller's settings
 * as they were.
 */
#include "platform/imaging/scan_dialog.h"

#include "platform/forms/kit.h"

namespace talvs {

namespace {

Choices scannersAtHand()
{
    ProgressWindow progress("Scanner");
    progress.phase("Looking for scanners");
    Choices scanners;
    // With no scanner, findScanners throws, so the list returned here has at least one entry and
    // its front can be taken.
    for (const ScannerDevice& scanner : findScanners())
        scanners.emplace_back(scanner.name, scanner.description);
    return scanners;
}

} // namespace

bool askScanSettings(ScanSettings& settings)
{
    const Choices scanners = scannersAtHand();
    ScanSettings asked = settings;
    // The scanner of the last settings may be unplugged, or none was set; the first one found then
    // takes its place.
    if (std::ranges::find(scanners, Value(asked.device), &Choice::value) == scanners.end())
        asked.device = scanners.front().value.text();

    using enum ScanSettings::Colours;
    const Choices colours{{static_cast<int>(BlackAndWhite), "Black and white"},
                          {static_cast<int>(Grey), "Gray"},
                          {static_cast<int>(Full), "Color"}};
    Choices resolutions;
    // These are only wishes: scanPages asks the scanner which resolution it really took and marks
    // the pages with that.
    for (const int dots : {100, 150, 200, 300, 600})
        resolutions.emplace_back(dots, std::to_string(dots) + " dpi");

    const Group choices{
        "",
        Fields{{"Scanner", field(asked.device, Unstored::QuerySetting).choices(scanners).characters(30)},
               {"Colors", field(asked.colours).radiosInRow(colours)},
               {"Resolution", field(asked.dotsPerInch).choices(resolutions)}},
        tick("Every sheet in the document feeder", asked.fromFeeder)};
    if (!dialog("Scan Pages", choices, "Scan"))
        return false;
    settings = asked;
    return true;
}

} // namespace talvs
