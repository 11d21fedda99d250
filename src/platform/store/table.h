#pragma once

#include "platform/store/term.h"

namespace talvs {

/// The columns of an index, or upper(), trimmed() or val() of them.
using Index = std::vector<Term>;

/// A stored table, for code that is not written for any particular one.
class TableInfo {
public:
    TableInfo(std::string name, const RecordType& type, std::vector<Index> indexes)
        : name_(std::move(name)), type_(type), indexes_(std::move(indexes))
    {
    }
    TableInfo(const TableInfo&) = delete;

    const std::string& name() const { return name_; }
    const RecordType& type() const { return type_; }
    const std::vector<Index>& indexes() const { return indexes_; }

private:
    std::string name_;
    const RecordType& type_;
    std::vector<Index> indexes_;
};

/// A stored table of R. Several tables can share one record type.
///
///     const Table<Wkcode> wkcodes{"wkcodes", {Index{&Wkcode::code}}};
template <class R>
class Table : public TableInfo {
public:
    explicit Table(std::string name, std::vector<Index> indexes = {})
        : TableInfo(std::move(name), recordType<R>(), std::move(indexes))
    {
    }
};

/// The tables of a database. `version` is raised by a change that an older program must not work on.
struct Schema {
    int version = 1;
    std::vector<const TableInfo*> tables;

    /// Null when there is none of that name, whatever its case.
    const TableInfo* find(std::string_view name) const;
};

/// A value that a database keeps under a name, and what it is until first set. T is a type that a Value holds.
/// A box bound to it (`field(db, setting)`) takes its kind from T and its width from `width`, as a column's.
template <class T>
struct Setting {
    std::string name;
    T fallback{};
    int width = 0; // the most characters or digits that can be typed; 0 for no limit
};

} // namespace talvs
