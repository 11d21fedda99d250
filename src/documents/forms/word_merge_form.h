#pragma once

#include "documents/tables.h"
#include "documents/word_merge.h"
#include "shell/picked.h"
#include "shell/screen.h"
#include "shell/screens/documents.h"

namespace talvs::documents {

/// The Word merge of one record: five templates of the shared set-up, each with ten bookmarks and the expressions
/// that fill them, merged into a copy beside the template.
class WordMergeForm : public Screen {
protected:
    struct Subject {
        MergeSide side;
        const TableInfo* table = nullptr; // the record's table, whose columns the expressions name
        std::shared_ptr<const Record> record;
        std::string name; // the record's name, as the copy's name holds it
        std::vector<RelatedRow> related;
        MergeNames names;
    };

    WordMergeForm(Workstation& station, const char* caption, const Table<MergeSetUp>& setUp, Subject subject);

private:
    Item templatePage(int number);
    void chooseTemplate(int number);
    void buildExpression(int number, int row);
    void merge(int number, WordMerge kind);

    Cursor<MergeSetUp> setUp_;
    Subject subject_;
};

/// `empldocs`, "Employee Merge Documents".
class EmployeeDocumentsForm : public WordMergeForm {
public:
    EmployeeDocumentsForm(Workstation& station, screens::EmployeeRef employee);
};

/// `clidocs`, "Client Merge Documents".
class ClientDocumentsForm : public WordMergeForm {
public:
    ClientDocumentsForm(Workstation& station, Picked client);
};

} // namespace talvs::documents
