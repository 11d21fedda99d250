#pragma once

#include "documents/forms/result_rows.h"
#include "documents/results.h"
#include "shell/screen.h"
#include "shell/screens/documents.h"

// What the query builder and the chart merge do alike.
namespace talvs::documents {

/// The report dates sdate and fdate, and the caller's own values.
QueryVariables queryVariables(const Workstation& station, const QueryVariables& handed);

/// Runs a saved query as the builder's Run does, with its messages, and makes its result current. False when it was
/// refused before running; a query that fails to parse throws, and the current result stays as it was.
bool runAsBuilder(Screen& screen, SavedQuery query, const screens::CurrentResult& current);

/// The file dialogs of saved queries and chart files: "Select A File Name For The SQL" and "... For The Chart".
std::optional<std::filesystem::path> askQueryFile(const Workstation& station, bool saving);
std::optional<std::filesystem::path> askChartFile(const Workstation& station, bool saving);

/// Opens a worksheet with the desktop's spreadsheet program, or says that none took it and names the file.
void openSheet(const std::filesystem::path& file);

/// The sort and filter bar over the current result, built again whenever another result becomes current.
class ResultBar {
public:
    ResultBar(Form& form, const screens::CurrentResult& current);
    ~ResultBar();

    QWidget* widget() const { return holder_; }
    /// The cursor over the current result; null while there is none.
    ResultCursor* cursor() const { return cursor_.get(); }

    /// Keeps the bar's filter and order with the result, before something else reads it.
    void keepView();
    /// Drops the bar before the result that it shows is replaced.
    void release();
    /// Shows the current result, with the filter and order that it holds.
    void rebuild();

private:
    void drop();

    Form& form_;
    screens::CurrentResult current_;
    QWidget* holder_;
    QPointer<QWidget> bar_;
    std::unique_ptr<ResultCursor> cursor_;
};

} // namespace talvs::documents
