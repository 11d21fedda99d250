#include "platform/desktop/dbf.h"

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QTemporaryDir>

#include <shapefil.h>

#include <memory>

namespace talvs {
namespace {

namespace fs = std::filesystem;

constexpr const char* westernCodePage = "LDID/3";
constexpr int longestName = 10;
constexpr int widestColumn = 254;
constexpr int dateWidth = 8;

int widthOf(const DbfColumn& column)
{
    return column.type == Value::Type::Flag ? 1 : column.type == Value::Type::Date ? dateWidth : column.width;
}

void addColumn(DBFHandle table, const DbfColumn& column)
{
    constexpr std::string_view typeLetters = "CNLD"; // in the order of Value::Type
    const auto type = static_cast<std::size_t>(column.type);
    const int width = widthOf(column);
    if (type >= typeLetters.size() || length(column.name) > longestName || width < 1 || width > widestColumn ||
        DBFAddNativeFieldType(table, upper(column.name).c_str(), typeLetters[type], width, column.places) < 0)
        throw Error("A table file cannot have the column " + column.name + ".");
}

std::string cell(const DbfColumn& column, const Value& value)
{
    switch (column.type) {
    case Value::Type::Number:
        return fixed(value.number(), column.width, column.places);
    case Value::Type::Flag:
        return value.flag() ? "T" : "F";
    case Value::Type::Date:
        return value.date().text("yyyyMMdd");
    default:
        return QString::fromStdString(trimmedRight(value.text())).toLatin1().toStdString();
    }
}

/// False when the library could not write.
bool build(const fs::path& file, const std::vector<DbfColumn>& columns, const std::vector<std::vector<Value>>& rows)
{
    const std::unique_ptr<DBFInfo, void (*)(DBFHandle)> table(DBFCreateEx(file.string().c_str(), westernCodePage),
                                                              DBFClose);
    if (!table)
        return false;
    const Date today = Clock().today();
    DBFSetLastModifiedDate(table.get(), today.year() - 1900, today.month(), today.day());
    for (const auto& column : columns)
        addColumn(table.get(), column);
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int i = 0; i < std::ssize(columns); ++i) {
            const Value& value = rows[row].at(i);
            std::string text = cell(columns[i], value);
            if (std::ssize(text) > widthOf(columns[i]))
                throw Refusal('"' + value.display() + "\" is too wide for the column " + columns[i].name + ".");
            if (!DBFWriteAttributeDirectly(table.get(), row, i, text.data()))
                return false;
        }
    }
    return true;
}

/// The library does not report a failure to write the last of the file, so its size has to tell.
std::size_t completeSize(const std::vector<DbfColumn>& columns, std::size_t rowCount)
{
    constexpr std::size_t headerEntry = 32;
    std::size_t rowSize = 1; // the deletion mark
    for (const auto& column : columns)
        rowSize += widthOf(column);
    return headerEntry * (columns.size() + 1) + 1 + rowSize * rowCount;
}

} // namespace

void writeDbf(const fs::path& file, const std::vector<DbfColumn>& columns, const std::vector<std::vector<Value>>& rows)
{
    const QTemporaryDir scratch;
    const fs::path built = scratch.filePath("table.dbf").toStdString();
    const std::string content = scratch.isValid() && build(built, columns, rows) ? readFile(built) : "";
    if (content.size() < completeSize(columns, rows.size()))
        throw FileError("write", file, std::make_error_code(std::errc::io_error));
    writeFile(file, content);
}

} // namespace talvs
