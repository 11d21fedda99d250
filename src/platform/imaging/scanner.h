#pragma once

#include "platform/core/progress.h"
#include "platform/imaging/image_page.h"

// Scanning, through SANE.
namespace talvs {

struct ScannerDevice {
    std::string name; // what ScanSettings calls it
    std::string description;
};
/// Throws Refusal when there is none.
std::vector<ScannerDevice> findScanners();

struct ScanSettings {
    enum class Colours { BlackAndWhite, Grey, Full };

    std::string device; // blank for the first one found
    Colours colours = Colours::BlackAndWhite;
    int dotsPerInch = 200;
    bool fromFeeder = false; // every sheet in the feeder, if the scanner has one
};

/// At least one page. Throws Refusal, with the scanner's reason, when any page fails.
ImagePages scanPages(const ScanSettings& settings, Progress& progress);

} // namespace talvs
