#include "platform/printing/output/devices.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/printing/output/page_output.h"
#include "platform/printing/windows/preview.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace talvs::printing {
namespace {

/// Blank forms are left out: they would spoil a sheet of check stock.
Pages pagesForPaper(Document& document)
{
    Pages pages;
    for (std::size_t part = 0; part < document.parts().size(); ++part) {
        if (!document.parts()[part].isBlankForm)
            std::ranges::copy(document.pagesOf(part), std::back_inserter(pages));
    }
    return pages;
}

/// The chosen pages, as often as asked where the printer does not make copies itself.
Pages pagesAskedFor(const Pages& pages, const QPrinter& printer)
{
    Pages chosen;
    // Copies are the outer loop, so they come out collated: two copies of pages 1 and 2 give 1, 2,
    // 1, 2.
    for (int copy = 0; copy < (printer.supportsMultipleCopies() ? 1 : printer.copyCount()); ++copy) {
        for (std::size_t index = 0; index < pages.size(); ++index) {
            // Ranges count from 1 over the pages left without blank forms, just as the dialog's
            // limits do. No range means all pages.
            if (printer.pageRanges().isEmpty() || printer.pageRanges().contains(static_cast<int>(index) + 1))
                chosen.push_back(pages[index]);
        }
    }
    return chosen;
}

class RealDevices : public Devices {
public:
    Printed preview(Document& document, QWidget* parent) override
    {
        return Preview(document, parent).exec() == QDialog::Accepted ? Printed::OnPaper : Printed::OnScreen;
    }

    Printed print(Document& document, bool wholeJob, QWidget* parent) override
    {
        Pages pages = pagesForPaper(document);
        QPrinter printer(QPrinter::HighResolution);
        // An empty name is not passed on, because QPrinter would take it as a switch to PDF
        // output.
        if (!printerName_.isEmpty())
            printer.setPrinterName(printerName_);
        printer.setDocName(QString::fromStdString(document.title()));

        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, !wholeJob);
        dialog.setMinMax(1, static_cast<int>(pages.size()));
        // The test for no pages comes first, so that no dialog opens for nothing.
        if (pages.empty() || dialog.exec() != QDialog::Accepted)
            return Printed::No;
        // This has to follow the dialog, where the user may have asked for more copies, and
        // precede pagesAskedFor, which reads the count.
        if (document.paperCopies() == PaperCopies::One)
            printer.setCopyCount(1);
        pages = pagesAskedFor(pages, printer);
        if (pages.empty())
            return Printed::No;

        // Puts the origin at the paper's corner instead of the printable area's, as paintPages
        // requires.
        printer.setFullPage(true);
        if (!paintPages(printer, pages) || printer.printerState() == QPrinter::Error ||
            printer.printerState() == QPrinter::Aborted)
            throw Refusal("The printer did not take the job.", "Print");
        // The user can choose printing to a file in the dialog; the printer then has an output
        // file name.
        return printer.outputFileName().isEmpty() ? Printed::OnPaper : Printed::ToFile;
    }

    std::filesystem::path askForFile(QWidget* parent) override
    {
        QFileDialog dialog(parent, "Select A File", {}, "Text files (*.txt);;PDF documents (*.pdf)");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setLabelText(QFileDialog::Accept, "OK");
        dialog.setDefaultSuffix("txt");
        // The suffix follows the chosen filter, so "may" typed under PDF becomes "may.pdf".
        // writeDocument goes by that ending when it picks the format.
        QObject::connect(&dialog, &QFileDialog::filterSelected, [&](const QString& filter) {
            dialog.setDefaultSuffix(filter.contains("pdf") ? "pdf" : "txt");
        });
        if (dialog.exec() != QDialog::Accepted)
            return {};
        // UTF-16 keeps characters that a narrow encoding of the path might lose.
        return dialog.selectedFiles().front().toStdU16String();
    }

    void choosePrinter(QWidget* parent) override
    {
        QPrinter printer;
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle("Set Printer");
        dialog.setOptions({});
        printerName_ = dialog.exec() == QDialog::Accepted ? printer.printerName() : QString();
    }

private:
    QString printerName_; // empty for the system's default
};

Devices* standIn = nullptr;

} // namespace

Devices& Devices::current()
{
    static RealDevices real;
    return standIn ? *standIn : real;
}

Devices* Devices::replace(Devices* next)
{
    return std::exchange(standIn, next);
}

Printed sendToPrinter(Document& document, bool wholeJob, QWidget* parent)
{
    if (document.paperCopies() == PaperCopies::None)
        throw Refusal("This has already been printed to paper.", "Print");
    return Devices::current().print(document, wholeJob || document.paperCopies() == PaperCopies::One, parent);
}

void writeDocument(Document& document, const std::filesystem::path& file)
{
    Pages pages;
    // Asking for the page after the last one known lays it out, and null marks the end. The
    // document owns the pages, so the pointers serve only while it lives.
    while (const Page* page = document.page(pages.size()))
        pages.push_back(page);
    const bool isPdf = equalsIgnoringCase(file.extension().string(), ".pdf");
    writeFile(file, isPdf ? pdfOf(pages, document.title()) : plainTextOf(pages));
}

} // namespace talvs::printing
