#pragma once

#include "platform/core/expression.h"
#include "platform/store/record.h"

namespace talvs {

/// Lets an expression read a record's columns by name.
class RecordScope : public Scope {
public:
    RecordScope(const RecordType& type, const Record& record) : type_(type), record_(record) {}

    std::optional<Value> variable(std::string_view name) const override
    {
        const ColumnInfo* column = type_.find(std::string(name));
        return column ? std::optional(column->get(record_)) : std::nullopt;
    }

private:
    const RecordType& type_;
    const Record& record_;
};

} // namespace talvs
