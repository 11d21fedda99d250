/*
 * Finds or adds an employee's benefit row and gathers check hours from several tables into one
 * list. thedata() reads the sources in turn and copies their rows by column name into one common
 * type. It sorts only after the last source, since the order must hold across all of them.
 */
#include "data/benefits.h"

#include "data/find_or_add.h"

#include <algorithm>

namespace talvs {

const Table<Benefit> benefit{"benefit", {Index{&Benefit::emp_number}}};
const Table<Thedata> prhistory{"prhistory", {Index{&Thedata::snp_number, &Thedata::snp_wkend}}};

Benefit benefitOf(const Database& db, const std::string& employee)
{
    return findOrAdd(db, benefit, &Benefit::emp_number, employee);
}

std::vector<Thedata> thedata(const Database& db, const std::vector<const TableInfo*>& sources, const Term& condition)
{
    const RecordType& type = recordType<Thedata>();
    ColumnRefs columns;
    for (const ColumnInfo& column : type.columns())
        columns.emplace_back(column.name);

    std::vector<Thedata> lines;
    db.reading([&] {
        for (const TableInfo* source : sources) {
            const AnyQuery rows(db, {.table = source, .filter = condition, .only = columns});
            rows.eachRecord([&](const Record& row) { copyByName(source->type(), row, type, lines.emplace_back()); });
        }
    });
    // The sort is stable: lines of the same employee and week stay in the order of `sources`.
    std::ranges::stable_sort(lines, {}, [](const Thedata& line) { return std::tie(line.snp_number, line.snp_wkend); });
    return lines;
}

} // namespace talvs
