#pragma once

#include "documents/tables.h"
#include "platform/core/expression.h"
#include "platform/store/database.h"

#include <filesystem>
#include <memory>

// The Word merge of one record: an employee's or a client's values go in at the bookmarks of a template, and the copy
// is saved beside it.
namespace talvs::documents {

/// The three merges, which differ in their row order and their message when no word processor takes the copy.
enum class WordMerge { Word95, Word97, Word2007 };
enum class MergeSide { Employee, Client };

/// What the merge hands the expressions besides the record: worked out when the screen opens, and typed over there.
struct MergeNames {
    std::string propname;
    std::string fname;
    std::string myzip;
};
/// From an employee's stored name "DOE, JANE M." and ZIP code.
MergeNames employeeNames(std::string_view emp_name, std::string_view emp_zip);
/// From a client's name and first contact; no myzip.
MergeNames clientNames(std::string_view name, std::string_view cname1);

/// The copy of a template for a record: beside it, its name without the extension, "  --  ", the record's name as
/// a file name can hold it, and ".docx".
std::filesystem::path mergedCopy(const std::filesystem::path& templatePath, std::string_view recordName);

/// The rows of a template in the merge's order, 0 to 9 standing for rows 1 to 10.
std::vector<int> rowOrder(WordMerge merge);
/// What the merge says when no program opens the copy.
std::string notFoundMessage(WordMerge merge, MergeSide side);

/// A row of a table that the expressions reach by "table.column".
struct RelatedRow {
    std::string table;
    const RecordType* type = nullptr;
    std::shared_ptr<const Record> row;
};

/// What a merge's expressions read: the record's columns by bare name, the related rows' columns by table and
/// column, the merge names, then the workstation's values. Every other name is blank.
class MergeScope : public Scope {
public:
    MergeScope(const RecordType& type, const Record& record, std::vector<RelatedRow> related, MergeNames names,
               std::map<std::string, Value, std::less<>> station);

    std::optional<Value> variable(std::string_view name) const override;

private:
    const RecordType& type_;
    const Record& record_;
    std::vector<RelatedRow> related_;
    MergeNames names_;
    std::map<std::string, Value, std::less<>> station_;
};

/// The rows that an employee's expressions reach: the first of pradmin, prsoftsk, prcity and add_emp_info.
std::vector<RelatedRow> employeeRows(const Database& db, std::string_view emp_number);
/// A client's: the custom skill screen of its type.
std::vector<RelatedRow> clientRows(const Database& db, std::string_view type);

/// Fills template 1 to 5 of the set-up for the record and saves the copy, which it gives. Throws Refusal naming a
/// missing template, a bookmark that it lacks or an expression that fails; nothing is written then.
std::filesystem::path mergeDocument(const MergeSetUp& setUp, int number, WordMerge merge, const Scope& scope,
                                    std::string_view recordName);

} // namespace talvs::documents
