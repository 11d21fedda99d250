#pragma once

#include "platform/store/record.h"

#include <functional>
#include <map>
#include <optional>

namespace talvs {

/// Rows of one record type, kept for a report. Copies share them.
/// Made from a vector of records, a map of them (as Query::byKey gives), an optional one or a single one.
class Rows {
public:
    template <std::derived_from<Record> R>
    Rows(std::vector<R> rows) : type_(&recordType<R>()), size_(rows.size())
    {
        at_ = [kept = std::make_shared<const std::vector<R>>(std::move(rows))](std::size_t index) -> const Record& {
            return (*kept)[index];
        };
    }
    template <class Key, std::derived_from<Record> R, class Less>
    Rows(const std::map<Key, R, Less>& rows) : Rows(valuesOf<R>(rows))
    {
    }
    template <std::derived_from<Record> R>
    Rows(const std::optional<R>& row) : Rows(row ? std::vector<R>{*row} : std::vector<R>{})
    {
    }
    template <std::derived_from<Record> R>
    Rows(const R& row) : Rows(std::vector<R>{row})
    {
    }
    Rows(std::vector<AnyRecord> rows);
    Rows(const AnyRecord& row) : Rows(std::vector<AnyRecord>{row}) {}

    /// Null for an empty vector of AnyRecords, whose columns nobody knows.
    const RecordType* type() const { return type_; }
    std::size_t size() const { return size_; }
    const Record& operator[](std::size_t index) const { return at_(index); }

private:
    template <class R, class Map>
    static std::vector<R> valuesOf(const Map& rows)
    {
        std::vector<R> values;
        for (const auto& [key, row] : rows)
            values.push_back(row);
        return values;
    }

    const RecordType* type_ = nullptr;
    std::size_t size_ = 0;
    std::function<const Record&(std::size_t)> at_;
};

} // namespace talvs
