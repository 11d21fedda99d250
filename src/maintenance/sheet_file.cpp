#include "maintenance/statements.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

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
    sheet.str.fill({});
    sheet.yes.fill(false);
    sheet.fields.clear();
    std::error_code missing;
    if (!std::filesystem::exists(file, missing))
        return;
    toml::table values;
    try {
        values = toml::parse(readFile(file));
    } catch (const toml::parse_error& error) {
        throw Refusal(file.filename().string() + " is no saved sheet: " + std::string(error.description()) + ".",
                      "Restore");
    }
    const auto text = [&](const std::string& name, std::string& into) {
        if (const auto value = values[name].value<std::string>())
            into = left(*value, static_cast<int>(lineWidth));
    };
    for (std::size_t i = 0; i < sheet.lines.size(); ++i)
        text(lineName(i), sheet.lines[i]);
    for (std::size_t i = 0; i < sheet.str.size(); ++i)
        text(textName(i), sheet.str[i]);
    for (std::size_t i = 0; i < sheet.yes.size(); ++i)
        if (const auto value = values[flagName(i)].value<bool>())
            sheet.yes[i] = *value;
    if (const auto value = values[fieldListName].value<std::string>())
        sheet.fields = *value;
}

} // namespace talvs::maintenance
