/*
 * Finds the text of a report's layout: first in a file that the report itself names, then in the
 * company's Reports folder, and last among the layouts built into the program as Qt resources.
 * Lookups among the built-in layouts use a map with lower-case keys, filled once on first use.
 * Company files are looked for on disk at each call, so a copy that has just been saved counts
 * from the next lookup.
 */
#include "platform/printing/layout/library.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QDirIterator>

/// Naming the resource makes the linker take it out of the static library. The macro works only outside namespaces.
static void loadStandardLayouts()
{
    Q_INIT_RESOURCE(layouts);
}

namespace talvs {
namespace {

namespace fs = std::filesystem;

/// Each standard layout's resource, by its name in lower case.
const std::map<std::string, QString>& standardLayouts()
{
    // The lambda runs once, on the first call. It registers the resource before the iterator opens
    // ":/layouts", which would otherwise list nothing.
    static const auto layouts = [] {
        loadStandardLayouts();
        std::map<std::string, QString> found;
        for (QDirIterator files(":/layouts", QDir::Files); files.hasNext();) {
            const QFileInfo file = files.nextFileInfo();
            found.emplace(lower(file.completeBaseName().toStdString()), file.filePath());
        }
        return found;
    }();
    return layouts;
}

LayoutText readLayout(const fs::path& file)
{
    return {file.filename().string(), readFile(file)};
}

} // namespace

fs::path reportsFolder(const fs::path& dataDirectory)
{
    constexpr const char* name = "Reports";
    return findFile(dataDirectory, name).value_or(dataDirectory / name);
}

std::optional<fs::path> companyLayoutFile(const fs::path& dataDirectory, std::string_view name)
{
    // Without this check, an empty directory could turn into the relative path "Reports", which
    // depends on the working directory.
    if (dataDirectory.empty())
        return std::nullopt;
    return findFile(reportsFolder(dataDirectory), std::string(name) + layoutExtension);
}

std::vector<std::string> layoutNames(const fs::path& dataDirectory)
{
    // The set sorts the names and merges duplicates, so a company's copy of a standard layout is
    // listed once.
    std::set<std::string> names;
    for (const std::string& name : standardLayouts() | std::views::keys)
        names.insert(name);
    if (!dataDirectory.empty()) {
        // With an error code, a folder that does not exist gives an empty loop instead of an
        // exception.
        std::error_code missing;
        for (const fs::path& file : fs::directory_iterator(reportsFolder(dataDirectory), missing)) {
            if (equalsIgnoringCase(file.extension().string(), layoutExtension))
                names.insert(lower(file.stem().string()));
        }
    }
    return {names.begin(), names.end()};
}

LayoutText findLayout(const Report& report, const fs::path& dataDirectory)
{
    if (!report.layoutFile().empty())
        return readLayout(report.layoutFile());
    if (const auto own = companyLayoutFile(dataDirectory, report.layout()); own && !report.usesStandardLayout())
        return readLayout(*own);

    const std::string name = lower(report.layout());
    const auto standard = standardLayouts().find(name);
    // An unknown name gives a QFile without a name, which does not exist, so it ends in the same
    // refusal as a resource that cannot be opened.
    QFile file(standard == standardLayouts().end() ? QString() : standard->second);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        throw Refusal("The report layout " + name + layoutExtension + " was not found.", "Report Layout");
    return {name + layoutExtension, file.readAll().toStdString()};
}

void saveCompanyLayout(const fs::path& dataDirectory, std::string_view name, std::string_view text)
{
    const std::string fileName = lower(name) + layoutExtension;
    // The blank test looks at the bare name, because the file name always has its extension and is
    // never blank.
    if (isBlank(name) || !isBareFileName(fileName))
        throw Refusal("\"" + std::string(name) + "\" cannot be the name of a layout.", "Report Layout");
    const fs::path folder = reportsFolder(dataDirectory);
    makeFolder(folder);
    // An existing file is overwritten under its own spelling: "Invoice.toml" stays that, and no
    // "invoice.toml" appears beside it.
    writeFile(companyLayoutFile(dataDirectory, name).value_or(folder / fileName), text);
}

} // namespace talvs
