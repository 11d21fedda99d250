/*
 * Fills the bookmarks of a chosen template with values worked out from one record, and names the
 * copy that holds them. The name helpers and the related rows supply a MergeScope, which resolves
 * the names in the set-up's expressions. mergeDocument() takes the rows in the order of
 * rowOrder(), evaluates each against the scope it is given and passes the whole list to
 * docx::fillBookmarks(), so a Refusal over a row comes before any copy is made.
 */
#include "documents/word_merge.h"

#include "data/employees.h"
#include "data/skill_screens.h"
#include "data/skills.h"
#include "documents/tables.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/desktop/docx.h"

namespace talvs::documents {

MergeNames employeeNames(std::string_view emp_name, std::string_view emp_zip)
{
    MergeNames names;
    const std::string name(emp_name);
    const auto comma = name.find(',');
    const std::string before = trimmed(comma == std::string::npos ? name : name.substr(0, comma));
    // Without a comma the whole name stands for both parts and keeps its order. "DOE, JANE M." is
    // split into "DOE" and "JANE M.", and "JANE M. DOE" goes to proper().
    const std::string rest = comma == std::string::npos ? before : trimmed(name.substr(comma + 1));
    names.propname = comma == std::string::npos ? proper(before) + " " : proper(rest + " " + before);
    const auto blank = rest.find(' ');
    names.fname = proper(blank == std::string::npos ? rest : rest.substr(0, blank) + " ");

    // The ZIP code by convention is 12345-6789; one stored as nine digits keeps every one of them.
    const std::string zip(emp_zip);
    // The sixth character tells the two forms apart: 12345-6789 takes its extension from after the
    // dash, 123456789 from that character itself, and both give 12345-6789. A bare 12345 has no
    // extension and so gets no dash.
    const bool undashed = isDigits(mid(zip, 5, 1));
    const std::string extension = trimmed(undashed ? mid(zip, 5, 4) : mid(zip, 6, 4));
    names.myzip = left(zip, 5) + (extension.empty() ? "" : "-" + extension);
    return names;
}

MergeNames clientNames(std::string_view name, std::string_view cname1)
{
    return {proper(trimmed(name)), trimmed(cname1), {}};
}

std::filesystem::path mergedCopy(const std::filesystem::path& templatePath, std::string_view recordName)
{
    std::filesystem::path copy = templatePath;
    // The whole name goes through safeFileName(), so that a period ending the record's name stays: it does not end
    // the file's name.
    copy.replace_filename(safeFileName(templatePath.stem().string() + "  --  " + trimmed(recordName) + ".docx"));
    return copy;
}

std::vector<int> rowOrder(WordMerge merge)
{
    // Index 9 is row 10, which this merge takes first. The order also decides which row is
    // reported when several would be refused.
    if (merge == WordMerge::Word97)
        return {9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

std::string notFoundMessage(WordMerge merge, MergeSide side)
{
    switch (merge) {
    case WordMerge::Word97:
        return "Word97 Not Found";
    case WordMerge::Word2007:
        return side == MergeSide::Client ? "Word 2007 Not Found" : "Word95 Not Found";
    default:
        return "Word95 Not Found";
    }
}

// The type and the record are held by reference and must outlive the scope; the rest it owns.
MergeScope::MergeScope(const RecordType& type, const Record& record, std::vector<RelatedRow> related, MergeNames names,
                       std::map<std::string, Value, std::less<>> station)
    : type_(type), record_(record), related_(std::move(related)), names_(std::move(names)), station_(std::move(station))
{
}

std::optional<Value> MergeScope::variable(std::string_view name) const
{
    if (const ColumnInfo* column = type_.find(std::string(name)))
        return column->get(record_);
    // A listed table without a row answers blank, but only for a column that it has. For another
    // column, or a table not listed, the part before the dot is dropped and the record's own
    // column of that name is tried.
    if (const auto dot = name.find('.'); dot != std::string_view::npos) {
        const std::string_view table = name.substr(0, dot);
        const std::string column(name.substr(dot + 1));
        for (const RelatedRow& related : related_)
            if (related.table == table) {
                const ColumnInfo* found = related.type->find(column);
                if (found)
                    return related.row ? found->get(*related.row) : Value(std::string());
            }
        if (const ColumnInfo* own = type_.find(column))
            return own->get(record_);
    }
    if (name == "propname")
        return Value(names_.propname);
    if (name == "fname")
        return Value(names_.fname);
    if (name == "myzip")
        return Value(names_.myzip);
    if (const auto found = station_.find(name); found != station_.end())
        return found->second;
    // No name is left unknown, so a misspelt one reads as blank text.
    return Value(std::string());
}

namespace {

template <class R, class Owner>
RelatedRow relatedRow(const Database& db, const Table<R>& table, std::string Owner::*key, std::string_view value)
{
    // The entry is made even when no row matches, so that the table's columns are still recognised
    // and read as blank.
    RelatedRow related{table.name(), &table.type(), nullptr};
    if (const auto row = db.from(table).where(key, std::string(value)).first())
        related.row = std::make_shared<R>(*row);
    return related;
}

} // namespace

std::vector<RelatedRow> employeeRows(const Database& db, std::string_view emp_number)
{
    return {relatedRow(db, pradmin, &Pradmin::emp_number, emp_number),
            relatedRow(db, prsoftsk, &Prsoftsk::emp_number, emp_number),
            relatedRow(db, prcity, &Prcity::emp_number, emp_number),
            relatedRow(db, add_emp_info, &AddEmpInfo::emp_number, emp_number)};
}

std::vector<RelatedRow> clientRows(const Database& db, std::string_view type)
{
    return {relatedRow(db, jskill, &Jskill::wskill, type)};
}

std::filesystem::path mergeDocument(const MergeSetUp& setUp, int number, WordMerge merge, const Scope& scope,
                                    std::string_view recordName)
{
    const MergeTemplateColumns& columns = mergeTemplate(number);
    const std::string path = trimmedRight(setUp.*columns.path);
    if (isBlank(path))
        throw Refusal("No template is named on Page" + std::to_string(number) +
                          ": right click its Document Name box to choose one.",
                      "Error");
    std::error_code missing;
    // The error_code overload gives false when the path cannot be examined, so that case too ends
    // in this Refusal instead of a filesystem_error.
    if (!std::filesystem::is_regular_file(path, missing))
        throw Refusal("The template " + path + " is not found.", "Error");

    std::vector<docx::BookmarkValue> values;
    for (const int row : rowOrder(merge)) {
        const std::string bookmark = trimmedRight(setUp.*columns.bookmarks[static_cast<std::size_t>(row)]);
        // A row without a bookmark is passed over even if it has an expression, so the rows may
        // have gaps; a bookmark without an expression is refused.
        if (isBlank(bookmark))
            continue;
        const std::string source = trimmed(setUp.*columns.expressions[static_cast<std::size_t>(row)]);
        if (source.empty())
            throw Refusal("The bookmark " + bookmark + " has no Field Name to fill it with.", "Error");
        try {
            values.push_back({bookmark, Expression(source).evaluate(scope).display()});
        } catch (const ExpressionError& error) {
            throw Refusal("The Field Name of the bookmark " + bookmark + ", " + source +
                              ", cannot be worked out: " + error.problem(),
                          "Error");
        }
    }
    const std::filesystem::path copy = mergedCopy(path, recordName);
    docx::fillBookmarks(path, copy, values);
    return copy;
}

} // namespace talvs::documents
