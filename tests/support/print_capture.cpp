#include "support/print_capture.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/printing/output/devices.h"
#include "platform/printing/output/page_output.h"
#include "platform/printing/windows/preview.h"

#include <QAction>

namespace talvs {
namespace {

void savePdf(const printing::Document::Part& part, const printing::Pages& pages)
{
    // An unset variable gives an empty path, and then nothing is written.
    const std::filesystem::path folder = qEnvironmentVariable("TALVS_GALLERY").toStdString();
    if (folder.empty())
        return;
    makeFolder(folder);
    const std::string name = safeFileName(lower(part.layout));
    std::filesystem::path file = folder / (name + ".pdf");
    // The counts last as long as the program, so printouts of one layout from several tests don't
    // overwrite each other: the first is name.pdf, the second name-2.pdf.
    static std::map<std::string, int> saved;
    if (++saved[name] > 1)
        file = folder / (name + "-" + std::to_string(saved[name]) + ".pdf");
    writeFile(file, printing::pdfOf(pages, part.title));
}

} // namespace

struct PrintCapture::Devices : printing::Devices {
    Printed preview(printing::Document& document, QWidget*) override
    {
        // Kept before any button is pressed, so a previewed report is recorded as OnScreen even
        // when it is then printed.
        keep(document, Printed::OnScreen);
        if (!printsFromPreview)
            return Printed::OnScreen;
        printing::Preview window(document, nullptr);
        for (QAction* command : window.findChildren<QAction*>()) {
            if (command->text() == "Print")
                command->trigger();
        }
        return window.result() == QDialog::Accepted ? Printed::OnPaper : Printed::OnScreen;
    }

    Printed print(printing::Document& document, bool, QWidget*) override
    {
        // Asked before broken: with both set, the job is cancelled and nothing is thrown.
        if (cancelled)
            return Printed::No;
        if (broken)
            throw Refusal("The printer did not take the job.", "Print");
        keep(document, Printed::OnPaper);
        return Printed::OnPaper;
    }

    std::filesystem::path askForFile(QWidget*) override
    {
        ++filesAskedFor;
        return file;
    }

    void choosePrinter(QWidget*) override { ++printersChosen; }

    void keep(printing::Document& document, Printed where)
    {
        for (std::size_t index = 0; index < document.parts().size(); ++index) {
            const printing::Document::Part& part = document.parts()[index];
            // A blank form is recorded when previewed but leaves no printout on paper.
            if (part.isBlankForm && where == Printed::OnPaper)
                continue;
            const printing::Pages pages = document.pagesOf(index);
            const std::string text = printing::plainTextOf(pages);
            printouts.push_back({lower(part.layout), where, text, split(text, '\f')});
            savePdf(part, pages);
        }
    }

    printing::Devices* previous = nullptr;
    std::vector<Printout> printouts;
    bool cancelled = false;
    bool broken = false;
    bool printsFromPreview = false;
    std::filesystem::path file;
    int filesAskedFor = 0;
    int printersChosen = 0;
};

std::string PrintCapture::Printout::line(std::string_view sought) const
{
    // Page breaks become line breaks first, so a match never runs from the foot of one page into
    // the head of the next.
    for (const std::string& raw : split(replaced(text, "\f", "\n"), '\n')) {
        if (std::string line = joinedFilled(split(raw, ' '), " "); contains(line, sought))
            return line;
    }
    return {};
}

PrintCapture::PrintCapture() : devices_(std::make_unique<Devices>())
{
    devices_->previous = Devices::replace(devices_.get());
}

PrintCapture::~PrintCapture()
{
    Devices::replace(devices_->previous);
}

const std::vector<PrintCapture::Printout>& PrintCapture::all() const
{
    return devices_->printouts;
}

const PrintCapture::Printout& PrintCapture::last() const
{
    if (all().empty())
        throw std::runtime_error("Nothing was printed.");
    return all().back();
}

const PrintCapture::Printout& PrintCapture::of(std::string_view layout) const
{
    // Goes from the newest back. Layouts are stored in lower case, so the one asked for is lowered
    // too.
    for (const Printout& printout : all() | std::views::reverse) {
        if (printout.layout == lower(layout))
            return printout;
    }
    throw std::runtime_error(std::string(layout) + " was not printed; these were: " + joined(layouts(), ", "));
}

std::vector<std::string> PrintCapture::layouts() const
{
    std::vector<std::string> names;
    std::ranges::transform(all(), std::back_inserter(names), &Printout::layout);
    return names;
}

std::string PrintCapture::text() const
{
    std::vector<std::string> texts;
    std::ranges::transform(all(), std::back_inserter(texts), &Printout::text);
    return joined(texts, "\f");
}

void PrintCapture::clear()
{
    // Forgets the printouts only; the flags, the file answer and both counters stay as they are.
    devices_->printouts.clear();
}

void PrintCapture::cancelPrinter(bool cancel)
{
    devices_->cancelled = cancel;
}

void PrintCapture::breakPrinter(bool broken)
{
    devices_->broken = broken;
}

void PrintCapture::printFromPreview()
{
    devices_->printsFromPreview = true;
}

void PrintCapture::answerFile(std::filesystem::path file)
{
    devices_->file = std::move(file);
}

int PrintCapture::filesAskedFor() const
{
    return devices_->filesAskedFor;
}

int PrintCapture::printersChosen() const
{
    return devices_->printersChosen;
}

} // namespace talvs
