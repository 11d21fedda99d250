/*
 * Lays out reports as one document and sends it where the target says: nowhere, to a file, to the
 * printer or into the preview. Both ways of printing reports meet in printDocument; one builds a
 * document for the call, while the other uses the one that LaidOutReports has gathered and keeps.
 * Each report's layout is looked up when it is added, so a missing one is refused before anything
 * is printed.
 */
#include "platform/printing/output/print.h"

#include "platform/printing/output/devices.h"
#include "platform/printing/output/page_output.h"

namespace talvs {
namespace {

using printing::Devices;
using printing::Document;

void addTo(Document& document, const Report& report, const std::filesystem::path& dataDirectory)
{
    document.add(report, printing::Layout::parse(findLayout(report, dataDirectory)), reportsFolder(dataDirectory));
}

/// Its pages are laid out only as they are asked for.
Document documentOf(const std::vector<Report>& reports, const std::filesystem::path& dataDirectory)
{
    Document document;
    for (const Report& report : reports)
        addTo(document, report, dataDirectory);
    return document;
}

Printed printToFile(Document& document, std::filesystem::path file, QWidget* parent)
{
    // A target without a path asks the user; a path that is still empty means that the user
    // cancelled.
    if (file.empty())
        file = Devices::current().askForFile(parent);
    if (file.empty())
        return Printed::No;
    writeDocument(document, file);
    return Printed::ToFile;
}

Printed printDocument(Document& document, const PrintTarget& target, QWidget* parent)
{
    if (target.isNowhere() || document.parts().empty())
        return Printed::No;
    if (target.kind == PrintTarget::Kind::File)
        return printToFile(document, target.path, parent);
    if (target.isPrinter()) {
        // Printing leaves out blank forms, so a document of nothing else would have no pages for
        // the printer. Files and the preview still take it.
        const bool isAllBlank = std::ranges::all_of(document.parts(), &Document::Part::isBlankForm);
        return isAllBlank ? Printed::No : sendToPrinter(document, true, parent);
    }
    document.page(0); // a faulty layout is refused before a window opens
    return Devices::current().preview(document, parent);
}

} // namespace

LaidOutReports::LaidOutReports(std::filesystem::path dataDirectory)
    : dataDirectory_(std::move(dataDirectory)), document_(std::make_unique<Document>())
{
}

// Destroying or moving the unique_ptr can require the complete Document type, which is included
// here.
LaidOutReports::LaidOutReports(LaidOutReports&&) noexcept = default;
LaidOutReports::~LaidOutReports() = default;

void LaidOutReports::add(const Report& report, const std::function<void(std::size_t pages)>& eachPage)
{
    addTo(*document_, report, dataDirectory_);
    // The reports before are laid out whole, so the next page of the document is the next one of this report.
    const std::size_t before = document_->pagesSoFar();
    // pagesSoFar is the index of the next page, and asking for it lays that page out, until null
    // ends the loop. With 5 pages there before, the third call of eachPage gets 8 - 5 = 3.
    while (document_->page(document_->pagesSoFar())) {
        if (eachPage)
            eachPage(document_->pagesSoFar() - before);
    }
}

std::size_t LaidOutReports::size() const
{
    return document_->parts().size();
}

Printed printReports(const std::vector<Report>& reports, const PrintTarget& target,
                     const std::filesystem::path& dataDirectory, QWidget* parent)
{
    // This comes before the layouts are looked up, so a target of nowhere cannot fail over a
    // missing one.
    if (target.isNowhere() || reports.empty())
        return Printed::No;
    Document document = documentOf(reports, dataDirectory);
    return printDocument(document, target, parent);
}

Printed printReports(LaidOutReports& reports, const PrintTarget& target, QWidget* parent)
{
    return printDocument(*reports.document_, target, parent);
}

std::string reportText(const Report& report, const std::filesystem::path& dataDirectory)
{
    // The temporary document owns the pages and lives until the whole expression is done, by which
    // time the text is its own string.
    return printing::plainTextOf(documentOf({report}, dataDirectory).pagesOf(0));
}

void choosePrinter(QWidget* parent)
{
    Devices::current().choosePrinter(parent);
}

} // namespace talvs
