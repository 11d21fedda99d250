#pragma once

#include "platform/desktop/desktop.h"
#include "shell/screen.h"

namespace talvs {

/// The window of every contact log: the entries of one employee or client, opened on the latest. A subclass says how
/// an entry is stamped and what its appointment holds, and calls layOut() with whatever else it shows.
class ContactLog : public Screen {
protected:
    /// Where a log's table keeps what every log has.
    struct Columns {
        ColumnRef owner, date, time, initials, notes, callback, document, description;
        const char* notesHeading;
        const char* initialsHeading;
        bool notesSort = false; // whether a click on the notes heading orders the entries by their notes
        int notesWidth = 0;     // the most characters that a note takes, in its box and its cell; 0 for no width
    };

    struct Tips {
        std::string date, time;
        std::string initials = "Right Click To Place Your Initials";
        std::string add = "Right Click To Add Outlook Appt";
        std::string remove;
    };

    /// What one log has beyond the others.
    struct Extras {
        std::string heading;
        Items beside;        // the heading
        Items actions;       // in a row of their own, above the grid
        GridColumns columns; // after the grid's own
        Items details;       // of the current entry, above its notes
        Items commands;      // in the bottom row
        std::optional<Navigator> navigator;
        Tips tips;
        std::string unnamedDocument; // what View opens for an entry that names none; when blank, it refuses
        std::string callbackLabel = "Callback";
    };

    enum class Listed { ByDate, AsEntered };

    ContactLog(Workstation& station, std::string title, const TableInfo& table, Columns columns,
               const std::string& owner, Listed listed = Listed::ByDate);

    void layOut(Extras extras);
    /// Stores a row of the log's table, makes it current and puts the cursor into its notes.
    void add(const Record& entry);

    /// "Add Comment": add() with a stamped, empty entry.
    virtual void addComment() = 0;
    /// The lines of an appointment's body, which tell whom it is with and how to reach them.
    virtual std::vector<std::string> appointmentBody() const = 0;
    virtual std::string appointmentCategory() const = 0;
    /// The right click on "Add Comment": by default a window in which the user amends the proposed appointment.
    virtual void proposeAppointment();

    AnyCursor entries_;

private:
    Item grid(const GridColumns& extra);
    GridColumn dateColumn(const char* heading, const ColumnRef& date);
    Item entryCard(const Extras& extras);
    Item documentRow(const std::string& unnamedDocument);

    bool cutLongNote(Value& note) const;
    void enlargeNotes();
    void placeInitials();
    void chooseDocument();
    void deleteComment();

    Columns columns_;
    Handle grid_, notes_, add_;
};

} // namespace talvs
