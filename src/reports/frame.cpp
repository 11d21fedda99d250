/*
 * Moves the result of a joined query into typed report rows and supplies what the layouts look up
 * beside them. selectRows in the header hands copyOutputs a callback that appends a row, and
 * copyOutputs fills that row through the record type's column list. Titles, orders and departments
 * are links attached to a finished report, not joins of its query.
 */
#include "reports/frame.h"

#include "data/clients.h"
#include "data/job_orders.h"
#include "data/skill_screens.h"
#include "data/statuses.h"
#include "platform/core/text.h"

namespace talvs::reports {

void copyOutputs(const AnyQuery& query, const std::vector<Output>& outputs, const RecordType& type,
                 const std::function<Record&()>& next)
{
    // Matched once by name, then copied by position for every row.
    std::vector<std::pair<std::size_t, const ColumnInfo*>> pairs;
    // The index counts outputs, not matches: with outputs A, B, C and a record lacking B, the
    // pairs hold 0 and 2, so C is still read from the third selected column.
    for (std::size_t index = 0; index < outputs.size(); ++index) {
        if (const ColumnInfo* column = type.find(outputs[index].name))
            pairs.emplace_back(index, column);
    }
    query.eachSelected(outputs, [&](const AnyRecord& selected) {
        const std::vector<ColumnInfo>& from = selected.type().columns();
        Record& row = next();
        for (const auto& [index, column] : pairs)
            column->set(row, from[index].get(selected.record()));
    });
}

std::vector<TypeTitle> typeTitles(const Database& db)
{
    std::vector<TypeTitle> titles;
    for (const auto& [type, title] : skillTypeNames(db))
        titles.push_back({.wskill = type, .title = title});
    return titles;
}

Report& relateTypeOrderAndDepartment(Report& report, const Database& db)
{
    return report.relate("type", typeTitles(db), &TypeTitle::wskill, "qtype")
        .relate("order", db.from(joborder).all(), &Joborder::jobno, "jobno")
        .relate("department", db.from(arcldept).all(), &Arcldept::cliid, "order.cliid");
}

std::string listed(const CodeSet& codes)
{
    // Statuses in the order of the pickers, anything else after them.
    std::vector<std::string> shown;
    for (const Status& known : statuses) {
        if (codes.contains(known.code))
            shown.push_back(known.code);
    }
    // Codes shown already are skipped, and a blank code adds no empty entry between commas.
    for (const std::string& code : codes) {
        if (!code.empty() && std::ranges::find(shown, code) == shown.end())
            shown.push_back(code);
    }
    return joined(shown, ", ");
}

} // namespace talvs::reports
