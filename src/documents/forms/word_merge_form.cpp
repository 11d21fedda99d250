/*
 * Shows the shared template set-up, a page for each template, and merges one employee or client
 * record into the template the user picks. The derived forms load the record first and pack it
 * with its related rows and merge names into a Subject. The pages edit a single set-up row that
 * holds the columns of all the templates. A merge hands that row and a scope made from the Subject
 * to mergeDocument, then opens the copy it returns.
 */
#include "documents/forms/word_merge_form.h"

#include "data/clients.h"
#include "data/employees.h"
#include "documents/tables.h"
#include "platform/core/text.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/sort_bar.h"

namespace talvs::documents {

WordMergeForm::WordMergeForm(Workstation& station, const char* caption, const Table<MergeSetUp>& setUp, Subject subject)
    : Screen(station, caption), setUp_(*this, setUp), subject_(std::move(subject))
{
    // An empty table gets a blank row, so that the fields on the pages have a record to work on.
    if (!setUp_.hasRow())
        setUp_.appendBlank();
    std::vector<Page> pages;
    // Template numbers start at 1, and the same number goes through the page's callbacks to pick
    // the columns.
    for (int number = 1; number <= mergeTemplates; ++number)
        pages.push_back(Page{"Page" + std::to_string(number), templatePage(number)});
    std::vector<Labelled> foot{{"Propname", field(subject_.names.propname, Unstored::MergeName).characters(30)}};
    if (subject_.side == MergeSide::Employee)
        foot.push_back({"Myzip", field(subject_.names.myzip, Unstored::MergeName).characters(10)});
    foot.push_back({"Fname", field(subject_.names.fname, Unstored::MergeName).characters(20)});
    // The size is read before foot is moved away below: 3 boxes for an employee, 2 for a client,
    // who has no Myzip.
    const int across = static_cast<int>(foot.size());
    setContents(Column{Pages{std::move(pages)}, Fields(std::move(foot)).across(across)});
    setOpeningSize(900, 0);
}

Item WordMergeForm::templatePage(int number)
{
    const MergeTemplateColumns& columns = mergeTemplate(number);
    // The callbacks outlive this call, so they capture the number by value and look the columns up
    // again.
    Field path = field(setUp_, columns.path).characters(60).onRightClick("Choose the template", [this, number] {
        chooseTemplate(number);
    });
    if (number == 1)
        path.tip("Right click to attach a document name");
    std::vector<Labelled> bookmarks;
    std::vector<Labelled> expressions;
    // Columns are indexed from 0 but labelled from 1, so row 0 shows as 1. A bookmark and the
    // expression that fills it share the same row.
    for (int row = 0; row < mergeBookmarks; ++row) {
        bookmarks.push_back({std::to_string(row + 1), field(setUp_, columns.bookmarks[static_cast<std::size_t>(row)])
                                                          .named("Book Mark Name " + std::to_string(row + 1))});
        expressions.push_back(
            {"", field(setUp_, columns.expressions[static_cast<std::size_t>(row)])
                     .named("Field Name " + std::to_string(row + 1))
                     .onRightClick("Build the expression", [this, number, row] { buildExpression(number, row); })});
    }
    // The first button does two jobs, Word 95 on a left click and Word 97 on a right click; Word
    // 2007 has its own.
    return Column{Fields{{"Document Name", std::move(path)}},
                  Row{Column{Label{"Book Mark Name"}.bold(), Fields(std::move(bookmarks))},
                      Column{Label{"Field Name"}.bold(), Fields(std::move(expressions))},
                      Column{Button{"W", [this, number] { merge(number, WordMerge::Word95); }}
                                 .named("Word merge")
                                 .tip("Left click for Word 95 -- Right click for Word 97")
                                 .onRightClick("Word 97 merge", [this, number] { merge(number, WordMerge::Word97); }),
                             Row{Button{"W", [this, number] { merge(number, WordMerge::Word2007); }}
                                     .named("Word 2007 merge")
                                     .tip("Left click for Word 2007"),
                                 Label{"2007"}},
                             Stretch{}}}};
}

void WordMergeForm::chooseTemplate(int number)
{
    const auto file = chooseFile({.kind = FileQuestion::Kind::Open,
                                  .title = "Choose Template File",
                                  .start = station().documentsFolder,
                                  .filter = "Word documents (*.docx *.DOCX)"});
    // A dialog closed without a choice leaves the stored path as it was.
    if (file)
        setUp_.set(mergeTemplate(number).path, file->string());
}

void WordMergeForm::buildExpression(int number, int row)
{
    // The call below needs its talvs qualifier: without it, the name would find this two-argument
    // method and not compile.
    const auto column = mergeTemplate(number).expressions[static_cast<std::size_t>(row)];
    // The expression is stored from inside the builder, so that a refusal leaves it open with what was typed.
    talvs::buildExpression("Create Information For Document Bookmark", subject_.table->type(),
                           trimmed(setUp_.get(column).text()), setUp_.type()[column],
                           [this, column](const std::string& text) {
                               // The temporary exists only to parse the text, and one that cannot
                               // be parsed throws before anything is stored. Blank text skips the
                               // test, which lets the user clear an expression.
                               if (!isBlank(text))
                                   Expression{text};
                               setUp_.set(column, trimmed(text));
                           });
}

void WordMergeForm::merge(int number, WordMerge kind)
{
    // These names can be used in the template expressions beside the record's own columns.
    std::map<std::string, Value, std::less<>> values{{"sdate", station().reportDates.first},
                                                     {"fdate", station().reportDates.last},
                                                     {"linitial", station().initials},
                                                     {"uname", station().user}};
    // The boxes at the foot of the form edit subject_.names directly, so the scope takes what the
    // user last typed there.
    const MergeScope scope(subject_.table->type(), *subject_.record, subject_.related, subject_.names,
                           std::move(values));
    const auto copy =
        mergeDocument(static_cast<const MergeSetUp&>(setUp_.record()), number, kind, scope, subject_.name);
    // The copy has been made by this point, so a failure to open it only brings a message.
    if (!openDocument(copy))
        showMessage({.text = notFoundMessage(kind, subject_.side), .title = "Cannot Execute Word", .icon = Icon::Stop});
}

namespace {

// Finds one row by its key or refuses with the given message. The copy is shared as a plain Record
// so that one Subject type can hold either table's row; the callers cast it back to the type they
// asked for.
template <class R>
std::shared_ptr<const Record> rowOf(const Database& db, const Table<R>& table, std::string R::*key,
                                    const std::string& value, const char* missing)
{
    const auto row = db.from(table).where(key, value).first();
    if (!row)
        throw Refusal(missing, "Error");
    return std::make_shared<R>(*row);
}

} // namespace

// The lambda runs while the base class's arguments are worked out, so an employee who is not found
// is refused before any of the form exists.
EmployeeDocumentsForm::EmployeeDocumentsForm(Workstation& station, screens::EmployeeRef employee)
    : WordMergeForm(station, "Employee Merge Documents", empdoc, [&] {
          const auto record =
              rowOf(station.db(), premploy, &Premploy::emp_number, employee.emp_number, "Master Record Not Found!");
          const auto& row = static_cast<const Premploy&>(*record);
          return Subject{MergeSide::Employee,
                         &premploy,
                         record,
                         row.emp_name,
                         employeeRows(station.db(), row.emp_number),
                         employeeNames(row.emp_name, row.emp_zip)};
      }())
{
}

ClientDocumentsForm::ClientDocumentsForm(Workstation& station, Picked client)
    : WordMergeForm(station, "Client Merge Documents", clidoc, [&] {
          const auto record =
              rowOf(station.db(), arcustmr, &Arcustmr::number, client.number, "Master Record Not Found!");
          const auto& row = static_cast<const Arcustmr&>(*record);
          // Related rows are looked up by the client's type here, where the employee form uses the
          // employee number.
          return Subject{MergeSide::Client,
                         &arcustmr,
                         record,
                         row.name,
                         clientRows(station.db(), row.type),
                         clientNames(row.name, row.cname1)};
      }())
{
}

} // namespace talvs::documents
