/*
 * Builds the pieces of SQL that are particular to PostgreSQL, as plain strings; nothing here
 * touches a connection. Text columns and text parameters both carry COLLATE "C", which makes
 * comparisons and indexes go by bytes whatever the database's locale is. columnType() and
 * widening() share typeName(), so a column is altered just when its declared type would change.
 * The functions from preparations() have to exist in the database before a statement can call
 * them.
 */
#pragma once

#include "platform/core/text.h"
#include "platform/store/drivers/driver.h"

namespace talvs::store {

/// Text is ordered by its bytes, numbers are NUMERIC, and dates are their serials.
class PostgresDialect : public Dialect {
public:
    std::string placeholder(std::size_t number, const Parameter& parameter) const override
    {
        const std::string name = "$" + std::to_string(number);
        return parameter.kind == Kind::Text || parameter.kind == Kind::Memo ? "(" + name + byBytes + ")" : name;
    }

    std::string among(const std::string& term, const std::string& list) const override
    {
        return "(" + term + " = ANY(" + list + "))";
    }

    std::string contains(const std::string& text, const std::string& sought) const override
    {
        // strpos() counts from 1 and gives 0 for no match, so an empty `sought` counts as found.
        return "(strpos(" + text + ", " + sought + ") > 0)";
    }

    /// ILIKE folds by the server's locale, which knows more letters than talvs_upper() does.
    std::string likeIgnoringEnglishCase(const std::string&, const std::string&) const override { return ""; }

    std::string rescaled(const std::string& number, int from, int to) const override
    {
        // 2.345 taken from 3 places to 2 becomes round(2.345, 2), which is 2.35, as NUMERIC rounds
        // halves away from zero.
        return from <= to ? number : "round(" + number + ", " + std::to_string(to) + ")";
    }

    std::string extreme(Kind kind, bool largest) const override
    {
        // PostgreSQL has no max() or min() for booleans. bool_or is true if one value is, which
        // makes it the maximum.
        if (kind == Kind::Flag)
            return largest ? "bool_or" : "bool_and";
        return largest ? "max" : "min";
    }

    std::string idType() const override { return "bigint PRIMARY KEY"; }

    std::string columnType(const ColumnInfo& column) const override
    {
        const char* blank = isString(column.kind) ? "''" : column.kind == Kind::Flag ? "FALSE" : "0";
        return typeName(column) + " NOT NULL DEFAULT " + blank;
    }

    std::string indexTail() const override { return ", " + quotedName(idColumn().name); }

    std::string widening(const std::string& table, const ColumnInfo& from, const ColumnInfo& to) const override
    {
        // Going from numeric(8, 2) to numeric(10, 2) needs a statement, while from Text to Memo
        // needs none, since both are stored as text.
        if (typeName(from) == typeName(to))
            return "";
        return "ALTER TABLE " + quotedName(table) + " ALTER " + quotedName(to.name) + " TYPE " + typeName(to);
    }

    std::string objectNames() const override
    {
        return "SELECT relname FROM pg_class WHERE relnamespace = (SELECT oid FROM pg_namespace "
               "WHERE nspname = current_schema())";
    }

    std::string columnNames() const override
    {
        return "SELECT column_name::text FROM information_schema.columns WHERE table_schema = current_schema()"
               " AND table_name = $1";
    }

    std::vector<std::string> preparations() const override
    {
        // translate() pairs letters by position, so upper(small) must have as many letters as
        // `small`, in the same order.
        const std::string small = "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ";
        const std::string whiteSpace = R"(\x20\t\n\x0B\f\r)";
        // talvs_val takes at most 18 digits, which fit a bigint: '-12 kg' gives -12, and 'kg'
        // gives 0 through coalesce().
        return {
            // In the order of bytes, upper() knows only the English letters.
            function("talvs_upper", "text",
                     "CASE WHEN octet_length($1) = length($1) THEN upper($1) ELSE translate(upper($1), '" + small +
                         "', '" + upper(small) + "') END"),
            function("talvs_trimmed", "text", "btrim($1, E'" + whiteSpace + "')"),
            function("talvs_digits", "text", "regexp_replace($1, '[^0-9]', '', 'g')"),
            function("talvs_val", "bigint",
                     "coalesce(substring($1 FROM E'^[" + whiteSpace + "]*([-+]?[0-9]{1,18})')::bigint, 0)"),
        };
    }

private:
    static constexpr const char* byBytes = " COLLATE \"C\"";

    static std::string typeName(const ColumnInfo& column)
    {
        switch (column.kind) {
        case Kind::Text:
        case Kind::Memo:
            return std::string("text") + byBytes;
        case Kind::Bytes:
            return "bytea";
        case Kind::Number:
            return "numeric(" + std::to_string(column.width) + ", " + std::to_string(column.places) + ")";
        case Kind::Flag:
            return "boolean";
        default:
            return "bigint";
        }
    }

    static std::string function(const std::string& name, const std::string& result, const std::string& body)
    {
        // IMMUTABLE lets an index use the function, but replacing the body does not rebuild such
        // an index. The body must not contain $$, which would end it early.
        return "CREATE OR REPLACE FUNCTION " + name + "(text) RETURNS " + result +
               " LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT " + body + " $$";
    }
};

} // namespace talvs::store
