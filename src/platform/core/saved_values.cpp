/*
 * Keeps named values as the top-level keys of one TOML file and reads them back. Flags, numbers
 * and texts have TOML forms of their own; other types are written as their display text, so the
 * file no longer tells what they were. savedOr therefore accepts a saved value only if its type
 * matches that of the caller's fallback.
 */
#include "platform/core/saved_values.h"

#include "platform/core/files.h"

#include <toml++/toml.h>

#include <sstream>

namespace talvs {

SavedValues readSavedValues(const std::filesystem::path& file)
{
    toml::table table;
    try {
        // Only a syntax error is reworded; a FileError from readFile passes through as it is.
        table = toml::parse(readFile(file));
    } catch (const toml::parse_error& error) {
        throw Refusal("The file " + file.string() +
                          " is not a file of saved values: " + std::string(error.description()) + ".",
                      "Error");
    }
    SavedValues values;
    for (const auto& [key, node] : table) {
        const std::string name(key.str());
        // value_exact converts nothing, so an integer is not taken for a flag. Arrays, nested
        // tables and dates match no branch and are left out.
        if (const auto text = node.value_exact<std::string>())
            values[name] = *text;
        else if (const auto flag = node.value_exact<bool>())
            values[name] = *flag;
        else if (const auto whole = node.value_exact<std::int64_t>())
            values[name] = *whole;
        else if (const auto number = node.value_exact<double>()) {
            std::ostringstream written;
            // At 15 significant digits 0.1 is written as 0.1; at 17 the binary remainder would
            // show as 0.10000000000000001.
            written.precision(15);
            written << *number;
            values[name] = Decimal::parse(written.str()).value_or(Decimal());
        }
    }
    return values;
}

void writeSavedValues(const std::filesystem::path& file, const SavedValues& values)
{
    toml::table table;
    for (const auto& [name, value] : values) {
        switch (value.type()) {
        case Value::Type::Flag:
            table.insert(name, value.flag());
            break;
        case Value::Type::Number: {
            // A number keeps its exact digits as a TOML float, or as an integer when it has none after the point.
            const Decimal number = value.number();
            if (number.truncated(0) == number)
                table.insert(name, number.scaled(0));
            else
                table.insert(name, std::stod(number.text()));
            break;
        }
        case Value::Type::Text:
            table.insert(name, value.text());
            break;
        default:
            table.insert(name, value.display());
            break;
        }
    }
    std::ostringstream text;
    text << table << '\n';
    // The text is complete in memory before the old file is replaced.
    writeFile(file, text.str());
}

Value savedOr(const SavedValues& values, std::string_view name, const Value& fallback)
{
    const auto found = values.find(name);
    return found != values.end() && found->second.type() == fallback.type() ? found->second : fallback;
}

} // namespace talvs
