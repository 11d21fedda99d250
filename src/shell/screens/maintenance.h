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

} // namespace talvs::screens
