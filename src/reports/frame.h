#pragma once

#include "platform/printing/report.h"
#include "platform/store/query.h"
#include "reports/criteria.h"

// What every report of the Reports menu shares: a report is a function from its criteria to a Report, whose rows are
// a record declared beside it with the columns that its layout reads. The rows are selected by one query with joins,
// and the lookups that the layout reads for each row are relate() links.
//
//     Report dailyConfirmations(const Database& db, const DailyCriteria& criteria, Side side)
//     {
//         auto rows = selectRows<Daily>(db.from(prassign).join(...).where(...).orderBy(...), {
//             {"emp_name", col(&Premploy::emp_name)}, ...});
//         return Report{"daily", std::move(rows)}.where(ofTypes(col(&Daily::qtype), criteria.types));
//     }
namespace talvs::reports {

/// The captions of the progress window while a report is made.
namespace phase {
inline constexpr auto gather = "Gather The Data -- Phase I"; // of a window of one step
inline constexpr auto setUp = "Set Up Data -- Phase I";
inline constexpr auto select = "Select Data  -- Phase II";
inline constexpr auto setUpMore = "Set Up Data -- Phase II";
inline constexpr auto show = "Show Report -- Phase III";
} // namespace phase

/// A column of a table under its own name, or under the name of the report's column: out("pendate",
/// &Prassign::enddate).
template <class T, class R>
Output out(T R::*member)
{
    return {recordType<R>()[ColumnRef(member)].name, col(member)};
}
template <class T, class R>
Output out(std::string name, T R::*member)
{
    return {std::move(name), col(member)};
}

/// Copies the columns of a query's outputs into rows of a report's record, column by column name. Outputs that the
/// record lacks are left out; the record's other columns stay blank.
void copyOutputs(const AnyQuery& query, const std::vector<Output>& outputs, const RecordType& type,
                 const std::function<Record&()>& next);

template <std::derived_from<Record> Row>
std::vector<Row> selectRows(const AnyQuery& query, const std::vector<Output>& outputs)
{
    std::vector<Row> rows;
    copyOutputs(query, outputs, recordType<Row>(), [&]() -> Record& { return rows.emplace_back(); });
    return rows;
}

/// One row for a type title: "CLERICAL", "INDUSTRIAL" or a custom skill screen's title.
struct TypeTitle : Record {
    RECORD(TypeTitle);
    COLUMN(wskill, Text<1>);
    COLUMN(title, Text<40>);
};
/// Every job type's title, for relate("type", typeTitles(db), &TypeTitle::wskill, "qtype").
std::vector<TypeTitle> typeTitles(const Database& db);

/// The lookups of the confirmation layouts: the type title of the row (type.title), its job order (order.*) and that
/// order's department (department.*).
Report& relateTypeOrderAndDepartment(Report& report, const Database& db);

/// A CodeSet as a line for a heading: "CON, ACC".
std::string listed(const CodeSet& codes);

} // namespace talvs::reports
