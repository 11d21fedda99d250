/*
 * Spells the store's SQL for SQLite. The terms handed in are already SQL and are pasted in as they
 * are, and compound conditions and sums come back in brackets so that they can stand inside larger
 * expressions. It keeps no state.
 */
#pragma once

#include "platform/store/drivers/driver.h"

namespace talvs::store {

/// Whatever is not a string is an INTEGER, numbers scaled by their places. Lists are bound as JSON arrays.
class SqliteDialect : public Dialect {
public:
    std::string placeholder(std::size_t number, const Parameter&) const override
    {
        return "?" + std::to_string(number);
    }

    // A list is one parameter however long it is, so the SQL, and with it a cached statement,
    // stays the same.
    std::string among(const std::string& term, const std::string& list) const override
    {
        return "(" + term + " IN (SELECT value FROM json_each(" + list + ")))";
    }

    std::string contains(const std::string& text, const std::string& sought) const override
    {
        return "(instr(" + text + ", " + sought + ") > 0)";
    }

    /// SQLite's own LIKE knows the case of the English letters only.
    std::string likeIgnoringEnglishCase(const std::string& text, const std::string& pattern) const override
    {
        return "(" + text + " LIKE " + pattern + " ESCAPE '\\')";
    }

    std::string rescaled(const std::string& number, int from, int to) const override
    {
        if (from == to)
            return number;
        if (from < to)
            return "(" + number + " * " + std::to_string(powerOfTen(to - from)) + ")";
        // Integer division drops the remainder, so half the divisor is added first, away from
        // zero: from four places to two, 12350 becomes (12350 + 50) / 100 = 124, and -12350
        // becomes -124.
        const std::int64_t divisor = powerOfTen(from - to);
        return "((" + number + " + sign(" + number + ") * " + std::to_string(divisor / 2) + ") / " +
               std::to_string(divisor) + ")";
    }

    std::string extreme(Kind, bool largest) const override { return largest ? "max" : "min"; }

    std::string idType() const override { return "INTEGER PRIMARY KEY"; }

    std::string columnType(const ColumnInfo& column) const override
    {
        if (column.kind == Kind::Bytes)
            return "BLOB NOT NULL DEFAULT x''";
        return isString(column.kind) ? "TEXT NOT NULL DEFAULT ''" : "INTEGER NOT NULL DEFAULT 0";
    }

    /// Every index of SQLite ends in the row's id by itself.
    std::string indexTail() const override { return ""; }

    // A stored integer does not say how many places it has, so the rows must be rescaled when the
    // places change: from two places to four, 1.50 goes from 150 to 15000. Running the statement
    // twice would multiply twice. An empty text means that there is nothing to do.
    std::string widening(const std::string& table, const ColumnInfo& from, const ColumnInfo& to) const override
    {
        if (from.places == to.places)
            return "";
        const std::string column = quotedName(to.name);
        return "UPDATE " + quotedName(table) + " SET " + column + " = " + rescaled(column, from.places, to.places);
    }

    std::string objectNames() const override { return "SELECT name FROM sqlite_schema"; }
    std::string columnNames() const override { return "SELECT name FROM pragma_table_info(?1)"; }

    std::vector<std::string> preparations() const override { return {}; }
};

} // namespace talvs::store
