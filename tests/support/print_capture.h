#pragma once

#include "platform/printing/print_target.h"

#include <memory>
#include <string>
#include <vector>

namespace talvs {

/// While it lives, the preview and the printer show nothing and their reports are kept here as plain text.
/// With TALVS_GALLERY set, each report is also saved in that folder as <layout>.pdf, to be looked at.
class PrintCapture {
public:
    struct Printout {
        std::string layout; // in lower case
        Printed where = Printed::No;
        std::string text; // pages separated by form feeds
        std::vector<std::string> pages;

        /// The first line that holds `sought`, its runs of blanks cut to one: "Total 40.00 1,250.00". "" when none.
        std::string line(std::string_view sought) const;
    };

    PrintCapture();
    ~PrintCapture();

    const std::vector<Printout>& all() const;
    /// Throws when nothing was printed.
    const Printout& last() const;
    /// The latest printout of that layout. Throws when there is none.
    const Printout& of(std::string_view layout) const;
    std::vector<std::string> layouts() const;
    /// The text of everything printed.
    std::string text() const;
    void clear();

    /// From now on the user cancels the print dialog.
    void cancelPrinter(bool cancel = true);
    /// From now on the printer fails to take a job.
    void breakPrinter(bool broken = true);
    /// From now on the user presses Print in every preview.
    void printFromPreview();
    /// The answer when a file is asked for; without one, the user cancels.
    void answerFile(std::filesystem::path file);
    int filesAskedFor() const;
    int printersChosen() const;

private:
    struct Devices;
    std::unique_ptr<Devices> devices_;
};

} // namespace talvs
