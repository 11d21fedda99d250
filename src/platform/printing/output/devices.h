#pragma once

#include "platform/printing/print_target.h"
#include "platform/printing/render/document.h"

class QWidget;

namespace talvs::printing {

/// Everything in printing that needs a person or a printer. Tests put a stand-in here.
class Devices {
public:
    virtual ~Devices() = default;

    static Devices& current();
    /// Returns the stand-in that was there before. Null means the real devices.
    static Devices* replace(Devices* standIn);

    /// Returns when the preview closes: OnPaper when the one copy that the document allows was printed from it,
    /// otherwise OnScreen.
    virtual Printed preview(Document& document, QWidget* parent) = 0;
    /// Shows the print dialog and prints, leaving out blank forms. With `wholeJob` the user cannot choose pages.
    /// Throws Refusal when the printer fails.
    virtual Printed print(Document& document, bool wholeJob, QWidget* parent) = 0;
    /// Empty when the user cancels.
    virtual std::filesystem::path askForFile(QWidget* parent) = 0;
    virtual void choosePrinter(QWidget* parent) = 0;
};

/// Prints as often as the document allows; one that allows a single copy goes out whole. Throws Refusal when it
/// allows none.
Printed sendToPrinter(Document& document, bool wholeJob, QWidget* parent);

/// As PDF when the file's name ends in .pdf, otherwise as plain text.
void writeDocument(Document& document, const std::filesystem::path& file);

} // namespace talvs::printing
