#pragma once

#include "platform/store/database.h"
#include "shell/screen_key.h"

namespace talvs::screens {

struct TimelistArgs {
    bool history = false;   // the lines of `postback`
    std::string emp_number; // everybody's lines when blank
};
/// The timecard editor.
inline constexpr ScreenKey<TimelistArgs> timelist{"timelist"};

/// Pack Data: packs the tables, purges dated rows and mends `pallskill`. The purges open it when they have done.
inline constexpr ScreenKey<> vpackdat{"vpackdat"};
/// Checks and mends one table of the data directory.
inline constexpr ScreenKey<> repair{"repair"};
/// Free Disk Space: deletes the program's own leftovers in the workstation folder.
inline constexpr ScreenKey<> deletemp{"deletemp"};
/// Moves the data fields of a layout by an eighth of an inch.
inline constexpr ScreenKey<> report_adj{"report_adj"};
/// Run Alternate Program: the statement window.
inline constexpr ScreenKey<> runprog{"runprog"};

/// What the grid editor shows.
struct GridEditorArgs {
    std::string table;              // `whdata`
    std::string order;              // `whorder`: column names with commas between; the row id when blank
    std::string caption;            // `whcap`
    std::string report;             // `whreport`: the layout that Print prints; none when blank
    int width = 500;                // `whgwidth`, the grid's width in pixels
    std::string heading2;           // `whhd2`: the second column's heading, when not blank
    std::string heading3;           // `whh3`: the third's, which also makes the caption the report's title
    Term restriction;               // the caller's filter
    std::optional<Database> within; // the caller's handle, whose table locks the editor then shares
    bool readOnly = false;          // Add, Del and Edit stay disabled
};
/// The modal grid editor `puscreen`. Its result is `acancel`: true when it was left by CANCEL.
inline constexpr ScreenKey<GridEditorArgs, bool> puscreen{"puscreen"};
/// The same editor, modeless and on its own handle, without CANCEL.
inline constexpr ScreenKey<GridEditorArgs> vdscreen{"vdscreen"};

/// What the purge criteria form `purge` shows and gives back. The defaults are those of the applicant purge.
struct PurgeCriteria {
    int purgedays = 180; // the entry must be more than this many days old
    int lastcon = 14;    // a contact fewer than this many days old keeps the person
    // An assignment with the status keeps the person: CON always, the others while their date is recent enough.
    bool consta = true;
    bool accsta = false, intsta = false, lpmsta = false, pensta = false, avlsta = false, rejsta = false, nersta = false,
         inasta = false; // by the start date
    int accday = 0, intday = 0, lpmday = 0, penday = 0, avlday = 0, rejday = 0, nerday = 0, inaday = 0;
    bool thsta = true, finsta = true; // by the end date
    int thday = 30, finday = 30;
    // A person whose own status is ticked is spared.
    bool conemp = true;
    bool accemp = false, intemp = false, lpmemp = false, penemp = false, avlemp = false, themp = false, finemp = false,
         rejemp = false, neremp = false, inaemp = false;
    bool waswork = true; // "If employee was paid during the year do not delete:"
};
/// The criteria form: the caller's values, and what the user left; nothing when it was left by Cancel.
inline constexpr ScreenKey<PurgeCriteria, std::optional<PurgeCriteria>> purge{"purge"};

} // namespace talvs::screens
