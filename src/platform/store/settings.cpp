/*
 * Keeps settings as text with the number of their type, and hands out runs of numbers from named
 * counters. Reading a setting uses the stored type number to turn the text back into a value, so
 * the two conversions must agree. Setting writes and counter draws share one helper, which finds
 * or makes the named row and changes it within a single transaction.
 */
#include "platform/store/own_tables.h"
#include "platform/store/query.h"

namespace talvs {
namespace {

using store::Counter;
using store::StoredSetting;

// The inverse of valueOf(). Flags and dates are written as plain whole numbers, since they are
// read back through the same decimal parser as numbers.
std::string storedForm(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Number:
        return value.number().text();
    case Value::Type::Flag:
        return value.flag() ? "1" : "0";
    case Value::Type::Date:
        return std::to_string(value.date().serial());
    case Value::Type::DateTime:
        return std::to_string(value.dateTime().serial());
    default:
        return value.text();
    }
}

Value valueOf(const StoredSetting& setting)
{
    // Text that does not parse counts as 0, so such a number reads as 0 and such a flag as false,
    // without an error.
    const auto number = [&] { return Decimal::parse(setting.value).value_or(0); };
    switch (static_cast<Value::Type>(setting.type)) {
    case Value::Type::Number:
        return number();
    case Value::Type::Flag:
        return number() != 0;
    case Value::Type::Date:
        return Date::fromSerial(static_cast<std::int32_t>(number().whole()));
    case Value::Type::DateTime:
        return DateTime::fromSerial(number().whole());
    default:
        return setting.value;
    }
}

/// Changes the row of that name, which is made if there is none.
template <class R>
void changeNamed(const Database& db, const Table<R>& table, const std::string& name, const auto& change)
{
    db.transaction([&] {
        R row = db.find(table, &R::name, name).value_or(R{.name = name});
        change(row);
        // Id 0 marks the row made just above, which the table does not have yet.
        if (row.rowId == 0)
            db.insert(table, row);
        else
            db.update(table, row);
    });
}

} // namespace

std::optional<Value> Database::readSetting(const std::string& name) const
{
    const std::optional<StoredSetting> setting = find(store::storedSettings, &StoredSetting::name, name);
    return setting ? std::optional(valueOf(*setting)) : std::nullopt;
}

void Database::writeSetting(const std::string& name, const Value& value) const
{
    changeNamed(*this, store::storedSettings, name, [&](StoredSetting& setting) {
        setting.type = static_cast<int>(value.type());
        setting.value = storedForm(value);
    });
}

void Database::removeSetting(const std::string& name) const
{
    from(store::storedSettings).where(&StoredSetting::name, name).remove();
}

std::int64_t Database::draw(const std::string& counter, std::int64_t atLeast, std::int64_t count) const
{
    std::int64_t first = 0;
    changeNamed(*this, store::counters, counter, [&](Counter& row) {
        // With last = 7, atLeast = 5 and count = 3, the caller gets 8 and last becomes 10; with
        // atLeast = 20 it gets 20 and last becomes 22. A count of 0 or less reserves nothing: last
        // ends one below the number given, so the same draw gives it again.
        first = std::max(row.last + 1, atLeast);
        row.last = first + std::max<std::int64_t>(count, 0) - 1;
    });
    return first;
}

} // namespace talvs
