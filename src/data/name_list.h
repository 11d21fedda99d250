#pragma once

#include "platform/store/query.h"

namespace talvs {

/// The names that one owner has picked from a code table, kept a row a name: an employee's locations, testing skills
/// or optional skills. Names match without their outer blanks, and otherwise exactly.
class NameList {
public:
    struct Columns {
        const TableInfo& table;
        ColumnRef owner;
        ColumnRef name;
        const TableInfo& codeTable;
        ColumnRef code;
    };

    NameList(Database db, Columns columns, std::string owner)
        : db_(std::move(db)), columns_(std::move(columns)), owner_(std::move(owner))
    {
    }

    /// The owner's names in stored order, those that have left the code table included.
    std::vector<std::string> held() const;
    /// The code table's other names, in name order.
    std::vector<std::string> offered() const;

    /// Gives the owner a row of that name, unless there is one.
    void add(const std::string& name) const;
    /// Deletes the rows of names that are not listed and adds those that are missing. The rest stay as they are.
    void assign(const std::vector<std::string>& names) const;

private:
    AnyQuery rows(const Term& condition = {}) const;

    Database db_;
    Columns columns_;
    std::string owner_;
};

} // namespace talvs
