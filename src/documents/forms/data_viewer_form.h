#pragma once

#include "documents/forms/result_rows.h"
#include "documents/merge_notes.h"
#include "shell/screen.h"
#include "shell/screens/documents.h"

namespace talvs::documents {

/// `mailgrid`, "Talvs Mail Merge Data Viewer": the current result in an editable grid, whose ticks, edits, new rows
/// and filter stay with the caller. On the mail merge's data sets it adds "MRG" notes to the contact logs.
class DataViewerForm : public Screen {
public:
    DataViewerForm(Workstation& station, screens::CurrentResult current);

private:
    ResultFile& result() { return **current_.result; }
    void tickAll(bool ticked);
    void showTicked(bool only);
    void addNotes(NoteKind kind);

    screens::CurrentResult current_;
    NoteButtons buttons_;
    std::unique_ptr<ResultCursor> rows_;
};

} // namespace talvs::documents
