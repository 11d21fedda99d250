#pragma once

#include "data/ledger.h"
#include "platform/store/database.h"
#include "shell/screen_key.h"

#include <optional>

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

    // The direct transaction editors are this editor on one fixed table:
    std::vector<std::pair<std::string, std::string>> columns; // heading and column of each; all columns when empty
    bool headingSorts = false;                                // a click on a heading orders the rows by its column
    bool search = true;                                       // the Search button
    bool findCard = false;                                    // Search is the timecard finder `get_mcar`
    bool payDates = false;                                    // Print hands the layout the pay cycle's saved dates
    bool tips = false;                                        // the buttons carry tool tips
    std::string employee;                                     // only that employee's rows, until the filter is cleared
    const AccountType* ledgerAccounts = nullptr;              // a right-click on `lednum` picks an account of this type
};
/// The modal grid editor `puscreen`. Its result is `acancel`: true when it was left by CANCEL.
inline constexpr ScreenKey<GridEditorArgs, bool> puscreen{"puscreen"};
/// The same editor, modeless and on its own handle, without CANCEL.
inline constexpr ScreenKey<GridEditorArgs> vdscreen{"vdscreen"};

/// Change Employee SSN#: locks every table that holds an employee number, asks for the old and the new, and rewrites.
inline constexpr ScreenKey<> chgssn{"chgssn"};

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
/// Applicant Purge: rebuilds every employee's paid flag, then purges the idle applicants.
inline constexpr ScreenKey<> purgenew{"purgenew"};

/// Edit Transaction Menu: the door to the direct transaction editors.
inline constexpr ScreenKey<> voidit{"voidit"};
/// The bank register's editor.
inline constexpr ScreenKey<> banklist{"banklist"};
/// The payables ledger's editor.
inline constexpr ScreenKey<> apaclist{"apaclist"};
/// The receivables ledger's editor.
inline constexpr ScreenKey<> araclist{"araclist"};
/// The deductions' editor: those of the open pay cycle, or their history.
inline constexpr ScreenKey<bool> dedulist{"dedulist"};
/// AP Check to Checking Account Reconciliation: the payables payments and their bank entries.
inline constexpr ScreenKey<> diffapck{"diffapck"};
/// Check to AP Reconciliation: the bank entries and their payables payments.
inline constexpr ScreenKey<> diffckap{"diffckap"};

} // namespace talvs::screens
