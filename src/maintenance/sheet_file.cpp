#include "maintenance/statements.h"
#include "platform/core/files.h"

#include <toml++/toml.h>

#include <sstream>

namespace talvs::maintenance {
namespace {

std::string lineName(std::size_t index)
{
    return index == 0 ? "maltprog" : "maltprog" + std::to_string(index + 1);
}

std::string textName(std::size_t index)
{
    return "maltstr" + std::to_string(index + 1);
}

std::string flagName(std::size_t index)
{
    return "maltyes" + std::to_string(index);
}

constexpr const char* fieldListName = "maltrepo";

} // namespace

void saveSheet(const std::filesystem::path& file, const Sheet& sheet)
{
    toml::table values;
    for (std::size_t i = 0; i < sheet.lines.size(); ++i)
        values.insert(lineName(i), sheet.lines[i]);
    for (std::size_t i = 0; i < sheet.str.size(); ++i)
        values.insert(textName(i), sheet.str[i]);
    for (std::size_t i = 0; i < sheet.yes.size(); ++i)
        values.insert(flagName(i), sheet.yes[i]);
    values.insert(fieldListName, sheet.fields);
    std::ostringstream text;
    text << "# Run Alternate Program sheet\n" << values << "\n";
    writeFile(file, text.str());
}

void restoreSheet(const std::filesystem::path& file, Sheet& sheet)
{
    // Read into a copy, so that a refused file leaves the sheet as it was.
    Sheet restored = sheet;
    restored.str.fill({});
    restored.yes.fill(false);
    restored.fields.clear();
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        sheet = std::move(restored);
        return;
    }
    const std::string fileName = file.filename().string();
    toml::table values;
    try {
        values = toml::parse(readFile(file));
    } catch (const toml::parse_error& error) {
        throw Refusal(fileName + " is no saved sheet: " + std::string(error.description()) + ".", "Restore");
    }
    const auto text = [&](const std::string& name, std::string& into) {
        if (const auto value = values[name].value<std::string>()) {
            try {
                into = fittedToSheet(name, *value);
            } catch (const Refusal& refusal) {
                throw Refusal(fileName + " is not restored, and nothing of it runs. " + refusal.what(), "Restore");
            }
        }
    };
    for (std::size_t i = 0; i < restored.lines.size(); ++i)
        text(lineName(i), restored.lines[i]);
    for (std::size_t i = 0; i < restored.str.size(); ++i)
        text(textName(i), restored.str[i]);
    for (std::size_t i = 0; i < restored.yes.size(); ++i)
        if (const auto value = values[flagName(i)].value<bool>())
            restored.yes[i] = *value;
    if (const auto value = values[fieldListName].value<std::string>())
        restored.fields = *value;
    sheet = std::move(restored);
}

} // namespace talvs::maintenance
