#pragma once

#include "maintenance/statements.h"
#include "shell/screen.h"
#include "shell/screens/documents.h"

namespace talvs::maintenance {

/// `runprog`: the administrator's statement window. Up to 21 lines are run in turn against the data, with scratch
/// variables that the window shows, and tools around them to open, view, filter, print and save.
class RunProgramForm : public Screen {
public:
    explicit RunProgramForm(Workstation& station);

private:
    void arrange();
    Item codePage();
    Item advancedPage();
    Item sideBar();
    Item numbers();
    Dataset* currentData();
    /// Puts the current data behind a cursor of its own, and lays the window out again around it.
    void showCurrent();
    /// After statements: the cursor catches up with the data.
    void catchUp();
    Workspace workspace();

    void runLines();
    void clearSheet();
    void view();
    void openData();
    void sqlData();
    void runQueryFile();
    void closeData();
    void saveSheetFile();
    void restoreSheetFile();
    void onlyOk(bool on);
    void report();
    void limitFields(bool on);
    void printRecord();
    /// Writes a rejected statement to the error log and shows its message.
    void reject(std::size_t line, const std::string& statement, const Refusal& refusal);

    Sheet sheet_;
    std::map<std::string, Dataset> open_;
    std::string current_;
    /// The result of the query builder that SQL Data opens, kept while this window is open.
    screens::CurrentResult query_;
    std::unique_ptr<AnyCursor> rows_;
    bool onlyOk_ = false;
    std::vector<std::unique_ptr<AnyCursor>> retired_; // behind widgets that are still being taken down
};

} // namespace talvs::maintenance
