/*
 * Shows the caller's current result in a grid where rows can be edited, ticked and filtered, and
 * adds contact notes from it. rows_ is the grid's cursor, while result() is the table shared with
 * the caller. takeView brings the table's filter and order to the cursor and keepView puts them
 * back, so code that works on the table itself calls keepView first.
 */
#include "documents/forms/data_viewer_form.h"

#include "data/contacts.h"
#include "documents/results.h"
#include "platform/forms/sort_bar.h"
#include "shell/dates.h"
#include "shell/prompts.h"

namespace talvs::documents {
namespace {

// Runs in the constructor's initializer list before anything dereferences the result, so opening
// the viewer without data ends in this refusal.
screens::CurrentResult requireResult(screens::CurrentResult current)
{
    if (!*current.result)
        throw Refusal("You must create data first", "Error");
    return current;
}

// The first two go with the note itself, the last two with the call-back date that is asked for
// after it.
struct NoteWords {
    const char* question;
    const char* caption;
    const char* callback;
    const char* callbackTitle;
};

NoteWords wordsOf(NoteKind kind)
{
    if (kind == NoteKind::Employee)
        return {"Do you want to add a \"MRG\" comment for each selected employee?", "Enter MRG Text",
                "Do you want to add CALLBACK DATE for each selected employee?", "Call Back Employee"};
    return {"Do you want to add a \"MRG\" comment for each selected Client?", "Enter Message Text",
            "Do you want to add CALLBACK DATE for each selected Client?", "Call Back Client"};
}

// showMessage answers with the position of the chosen button, so 0 is OK and 1 is Cancel.
bool askOkCancel(const std::string& question, const std::string& title)
{
    return showMessage({.text = question, .title = title, .icon = Icon::Question, .buttons = {"OK", "Cancel"}}) == 0;
}

} // namespace

// Member order matters: buttons_ and rows_ are made from result(), which reads current_, so
// current_ has to stay declared before them.
DataViewerForm::DataViewerForm(Workstation& station, screens::CurrentResult current)
    : Screen(station, "Talvs Mail Merge Data Viewer"),
      current_(requireResult(std::move(current))),
      buttons_(noteButtonsOf(result().alias())),
      rows_(std::make_unique<ResultCursor>(*this, result()))
{
    // A filter or order that cannot be evaluated is dropped, so that it does not keep the viewer
    // from opening.
    try {
        rows_->takeView();
    } catch (const ExpressionError&) {
        result().filter.clear();
        result().order.clear();
    }
    onClose([this] { rows_->keepView(); });
    // Ticks are kept in the table's ok field; a table without one has both tick buttons disabled.
    const bool hasOk = result().type().find("ok") != nullptr;
    setContents(Column{
        Label{[this] {
            const int count = rows_->count();
            return result().alias() + ": " + std::to_string(count) + (count == 1 ? " row" : " rows") + " in view";
        }}.tone(Tone::Muted),
        Grid{*rows_}.editable().growsAtEnd().rows(16),
        Row{SortBar{*rows_},
            Button{"ALL / NONE", [this] { tickAll(true); }}
                .onRightClick("Untick all", [this] { tickAll(false); })
                .enabledIf([hasOk] { return hasOk; })
                .tip("Tick every row in view; a right click unticks them"),
            Button{"Show OK Records", [this] { showTicked(true); }}
                .onRightClick("Show all records", [this] { showTicked(false); })
                .enabledIf([hasOk] { return hasOk; })
                .tip("Show only the ticked rows; a right click shows them all"),
            Stretch{}, Label{"Comment:"}.visibleIf([this] { return buttons_.comment; }),
            Button{"Client", [this] { addNotes(NoteKind::Client); }}.visibleIf([this] { return buttons_.comment; }),
            Button{"Employee", [this] { addNotes(NoteKind::Employee); }}.visibleIf([this] { return buttons_.comment; }),
            Button{"Create Employee MSG", [this] { addNotes(NoteKind::Employee); }}.visibleIf(
                [this] { return buttons_.employee && !buttons_.comment; }),
            Button{"Create Client MSG", [this] { addNotes(NoteKind::Client); }}.visibleIf(
                [this] { return buttons_.client && !buttons_.comment; }),
            CloseButton{}},
    });
}

// Changes the rows in view, not the whole table: if the filter shows 4 of 10 rows, 4 are written.
void DataViewerForm::tickAll(bool ticked)
{
    rows_->keepView();
    std::vector<AnyRecord> changed;
    for (const AnyRecord* row : rowsWithin(result())) {
        AnyRecord& copy = changed.emplace_back(*row);
        copy.set("ok", ticked);
    }
    // The pointers are gathered in a second pass because emplace_back can move the earlier copies
    // while changed is still growing.
    std::vector<const Record*> written;
    for (const AnyRecord& row : changed)
        written.push_back(&row.record());
    result().write(written, {"ok"});
    // The write went to the table behind the grid, so the cursor has to read again to show the
    // ticks.
    rows_->requery();
}

// Replaces any filter already set instead of narrowing it, and leaves the order alone. The cursor
// goes to the first row because the current one may have left the view.
void DataViewerForm::showTicked(bool only)
{
    result().filter = only ? "ok" : "";
    rows_->takeView();
    rows_->first();
}

// Cancelling the first question stops everything. Cancelling the call-back question still adds the
// notes, with callback left at its default.
void DataViewerForm::addNotes(NoteKind kind)
{
    const NoteWords words = wordsOf(kind);
    if (!askOkCancel(words.question, "Confirm MRG Comment"))
        return;
    // The text begins the note of each contact that is added: an employee's notes, a client's action.
    const Feeds feeds = kind == NoteKind::Employee ? Feeds(&Prcontac::notes) : Feeds(&Arcontac::action);
    const std::string text = getstring(words.caption, "", feeds);
    Date callback;
    // The picker is given a date one week ahead: on the 3rd, the 10th.
    if (askOkCancel(words.callback, words.callbackTitle))
        callback = datepick(station(), today() + 7);
    rows_->keepView();
    addMergeNotes(db(), result(), kind, {text, callback, station().initials, station().clock.now()});
}

} // namespace talvs::documents
