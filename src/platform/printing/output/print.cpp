#include "platform/printing/output/print.h"

#include "platform/printing/output/devices.h"
#include "platform/printing/output/page_output.h"

namespace talvs {
namespace {

using printing::Devices;
using printing::Document;

Document documentOf(const std::vector<Report>& reports, const std::filesystem::path& dataDirectory)
{
    Document document;
    for (const Report& report : reports)
        document.add(report, printing::Layout::parse(findLayout(report, dataDirectory)), reportsFolder(dataDirectory));
    return document;
}

Printed printToFile(Document& document, std::filesystem::path file, QWidget* parent)
{
    if (file.empty())
        file = Devices::current().askForFile(parent);
    if (file.empty())
        return Printed::No;
    writeDocument(document, file);
    return Printed::ToFile;
}

} // namespace

Printed printReports(const std::vector<Report>& reports, const PrintTarget& target,
                     const std::filesystem::path& dataDirectory, QWidget* parent)
{
    if (target.isNowhere() || reports.empty())
        return Printed::No;
    Document document = documentOf(reports, dataDirectory);
    if (target.kind == PrintTarget::Kind::File)
        return printToFile(document, target.path, parent);
    if (target.isPrinter()) {
        const bool isAllBlank = std::ranges::all_of(document.parts(), &Document::Part::isBlankForm);
        return isAllBlank ? Printed::No : sendToPrinter(document, true, parent);
    }
    document.page(0); // a faulty layout is refused before a window opens
    return Devices::current().preview(document, parent);
}

std::string reportText(const Report& report, const std::filesystem::path& dataDirectory)
{
    return printing::plainTextOf(documentOf({report}, dataDirectory).pagesOf(0));
}

void choosePrinter(QWidget* parent)
{
    Devices::current().choosePrinter(parent);
}

} // namespace talvs
