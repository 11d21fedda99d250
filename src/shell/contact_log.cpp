/*
 * Shows and edits the contact entries of one owner through a single cursor, `entries_`, to which
 * both the grid and the card below it are bound. The constructor opens the cursor, and the
 * subclass's call to layOut() then builds the controls. The column references in `columns_` let
 * the same code serve tables with different fields. The subclass supplies the stamped new entry
 * and the texts of an appointment; the rest acts on the current entry.
 */
#include "shell/contact_log.h"

#include "platform/core/text.h"
#include "shell/appointment.h"
#include "shell/dates.h"
#include "shell/documents.h"
#include "shell/prompts.h"

namespace talvs {

namespace {
constexpr int longestCellNote = 7000;
constexpr auto enlargeHint = "a larger window";
} // namespace

// `entries_` is declared before `columns_` and so is initialised first, while `columns` is still
// whole. Declaring them the other way round would make it read references that were already moved
// away. `AsEntered` passes an empty order.
ContactLog::ContactLog(Workstation& station, std::string title, const TableInfo& table, Columns columns,
                       const std::string& owner, Listed listed)
    : Screen(station, std::move(title)),
      entries_(*this, db(), table, listed == Listed::ByDate ? Order{col(columns.date), col(columns.time)} : Order{},
               col(columns.owner) == owner),
      columns_(std::move(columns))
{
    // The last row in date and time order is the latest contact.
    entries_.last();
}

void ContactLog::layOut(Extras extras)
{
    Items top{Label{extras.heading}.heading(), Stretch{}};
    top.insert(top.end(), extras.beside.begin(), extras.beside.end());

    // A navigator given by the subclass replaces the default one.
    Items bottom{extras.navigator.value_or(Navigator{entries_}), Stretch{}};
    bottom.insert(bottom.end(), extras.commands.begin(), extras.commands.end());
    bottom.push_back(Button{"Delete Comment", [this] { deleteComment(); }}.tip(extras.tips.remove).needsRow(entries_));
    bottom.push_back(Button{"Add Comment", [this] { addComment(); }}
                         .tip(extras.tips.add)
                         .onRightClick("appointment", [this] { proposeAppointment(); })
                         .primary()
                         .as(add_));

    Items rows{Row{top}};
    // Without actions the row is left out altogether, rather than added empty.
    if (!extras.actions.empty())
        rows.push_back(Row{extras.actions});
    rows.insert(rows.end(), {grid(extras.columns), entryCard(extras), Row{bottom}});
    setContents(Column{rows});
    setOpeningSize(900, 640);
    // Not on the controls beside the heading, in which an arrow key stores a choice at once.
    onOpen([this] { (entries_.hasRow() ? grid_ : add_).focus(); });
}

// The entry must carry this log's owner, because `entries_` is filtered on that column.
void ContactLog::add(const Record& entry)
{
    entries_.appendRecord(entry);
    notes_.focus();
}

Item ContactLog::grid(const GridColumns& extra)
{
    // An entry that names a document has its note cell washed in the alert tone, so it can be
    // spotted without opening the card.
    const auto documentWash = [type = &entries_.type(), document = columns_.document](const Record& entry) {
        return (*type)[document].get(entry).empty() ? Tone::Normal : Tone::Alert;
    };
    // With `notesSort` off, the heading is given an empty order.
    GridColumn notes = column(columns_.notesHeading, columns_.notes)
                           .lines(2)
                           .sortedBy(columns_.notesSort ? Order{col(columns_.notes)} : Order{})
                           .wash(documentWash);
    // A note of a given width fits its box, and has no larger window.
    if (columns_.notesWidth > 0)
        notes.limit(columns_.notesWidth);
    else
        notes.acceptChange([this](Value& note) { return cutLongNote(note); }).onRightClick(enlargeHint, [this] {
            enlargeNotes();
        });
    // The date heading sorts by time as well, which keeps several contacts of one day in sequence.
    GridColumns columns{
        dateColumn("Date", columns_.date).sortedBy({col(columns_.date), col(columns_.time)}),
        column("Time", columns_.time),
        notes,
        column(columns_.initialsHeading, columns_.initials)
            .readOnly()
            .sortedBy({upper(col(columns_.initials))})
            .onRightClick("place your initials", [this] { placeInitials(); }),
        dateColumn("Callback", columns_.callback),
    };
    columns.insert(columns.end(), extra.begin(), extra.end());
    // A new sort puts the cursor on the last row of the new order, as the constructor does for the
    // first one.
    return Grid{entries_, columns}.as(grid_).editable().rows(4).whenEmpty("No contacts yet").afterSort([this] {
        entries_.last();
    });
}

GridColumn ContactLog::dateColumn(const char* heading, const ColumnRef& date)
{
    // `date` is captured by value because the click comes after this call has returned, when a
    // reference to the parameter might no longer be valid.
    return column(heading, date).onRightClick("choose a date", [this, date] {
        entries_.set(date, datepick(*this, entries_.get(date).date()));
    });
}

Item ContactLog::entryCard(const Extras& extras)
{
    const Tips& tips = extras.tips;
    Items lines{Row{
        Fields{
            {"Date", dateField(*this, field(entries_, columns_.date).tip(tips.date))},
            {"Time", field(entries_, columns_.time).tip(tips.time)},
            {"Initial", field(entries_, columns_.initials)
                            .tip(tips.initials)
                            .onRightClick("place your initials", [this] { placeInitials(); })},
            {extras.callbackLabel, dateField(*this, field(entries_, columns_.callback))},
        }
            .across(4),
        Stretch{},
    }};
    lines.insert(lines.end(), extras.details.begin(), extras.details.end());
    Field notes = field(entries_, columns_.notes).named("Comment").lines(4).as(notes_);
    // The same width rule as in the grid: a fixed width limits the box, and otherwise a right
    // click offers the large window.
    if (columns_.notesWidth > 0)
        notes.limit(columns_.notesWidth);
    else
        notes.onRightClick(enlargeHint, [this] { enlargeNotes(); });
    lines.push_back(notes);
    lines.push_back(documentRow(extras.unnamedDocument));
    return Group{"", Column{lines}};
}

Item ContactLog::documentRow(const std::string& unnamedDocument)
{
    constexpr int boxWidth = 30;
    // The button keeps its own copy of the fallback name. The name is read at the click, so it
    // belongs to the entry that is current then.
    const auto view = [this, unnamedDocument] {
        const std::string name = entries_.get(columns_.document).text();
        viewDocument(*this, isBlank(name) ? unnamedDocument : name);
    };
    return Row{
        Fields{
            {"File", documentField(field(entries_, columns_.document))
                         .characters(boxWidth)
                         .onRightClick("choose a document", [this] { chooseDocument(); })},
            {"Desc", field(entries_, columns_.description).characters(boxWidth)},
        }
            .across(2),
        Button{"View", view}.tip("Open the document, or start a new one of that name"),
    }
        .shares({1, 0});
}

/// A longer note that was stored through the large box stays whole while the cell does not change it.
bool ContactLog::cutLongNote(Value& note) const
{
    // A note of exactly 7000 characters passes untouched; one of 7200 loses its last 200.
    // Returning true accepts the shortened text instead of rejecting the change.
    if (length(note.text()) > longestCellNote) {
        note = left(note.text(), longestCellNote);
        complain("Length has exceeded 7000 characters, Truncating", "Error");
    }
    return true;
}

void ContactLog::enlargeNotes()
{
    // The right click can come while the log is empty, and then there is no note to show.
    if (!entries_.hasRow())
        return;
    Form window("Notes -- Maximum 7000 characters!");
    window.setContents(Column{field(entries_, columns_.notes).named("Comment").characters(80).lines(20),
                              Row{Stretch{}, CloseButton{}}});
    // exec() returns only when the window is closed, so the local `window` lives as long as it is
    // shown. Its box is bound to the same entry and needs no copying back.
    window.exec();
}

void ContactLog::placeInitials()
{
    // Initials already in the entry are replaced.
    entries_.set(columns_.initials, station().initials);
}

void ContactLog::chooseDocument()
{
    const auto file =
        chooseFile({.title = "File", .start = station().documentsFolder, .filter = "Word documents (*.doc)"});
    // Only the file's name is stored, without its folder. A cancelled pick leaves the entry as it
    // was.
    if (file)
        entries_.set(columns_.document, file->filename().string());
}

void ContactLog::deleteComment()
{
    if (!confirmErase("Erase A Record?"))
        return;
    // After the removal the cursor moves to the last remaining entry, and the controls are
    // refreshed before the notes take the focus. When the final entry is gone there is nothing to
    // type into, so the focus is left alone.
    entries_.remove();
    entries_.last();
    refresh();
    if (entries_.hasRow())
        notes_.focus();
}

void ContactLog::proposeAppointment()
{
    const Date callback = entries_.get(columns_.callback).date();
    // With a callback date the appointment falls on that day, otherwise on today; either way it
    // starts at 8:00 and lasts 60 minutes. The entry's notes become the subject, and the subclass
    // fills the body and the category.
    Appointment appointment =
        morningAppointment(callback.empty() ? today() : callback, entries_.get(columns_.notes).text(),
                           appointmentBody(), appointmentCategory());
    appointment.location = "HERE";
    outlook_appt(*this, appointment);
}

} // namespace talvs
