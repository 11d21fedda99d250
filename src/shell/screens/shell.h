#pragma once

#include "shell/picked.h"
#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> clogdata{"clogdata"}; // the log-in, once more
inline constexpr ScreenKey<> about{"about"};
inline constexpr ScreenKey<> report_editor{"report_editor"};
/// The Report Editor, on the layout of that name.
inline constexpr ScreenKey<std::string> report_editor_on{"report_editor_on"};

/// The error log or, given its name, a table of the data directory.
inline constexpr ScreenKey<std::string> errorgrid{"errorgrid"};

/// One record's rows of a link table, and the code table that their values come from.
struct LinkArgs {
    std::string key;
    std::string linkTable = "pradskl";
    std::string keyColumn = "emp_number";
    std::string valueColumn = "sname";
    std::string codeTable = "addskill";
    std::string codeColumn = "sname";
};
/// Edits those rows with two lists.
inline constexpr ScreenKey<LinkArgs> mover_update{"mover_update"};

// Pick lists that are only opened by name. Each is a function.
inline constexpr ScreenKey<Nothing, Pick> inqempl{"inqempl"};       // the temporary employees
inline constexpr ScreenKey<Nothing, Pick> gcust{"gcust"};           // the clients
inline constexpr ScreenKey<std::string, Pick> gettypes{"gettypes"}; // the skill types, starting on one

/// Whose contacts a report lists.
struct SalespersonAndClient {
    Pick salesperson;   // nothing for all
    std::string client; // blank for all
};
/// Whose callbacks a report lists: one staff member's, or else those of one or all salespeople.
struct CallbackScope {
    std::optional<std::string> initials;
    bool allsales = false;
    bool justjobs = false; // only the contacts that concern a job order
};

// The questions of report_by.h. Each is a function.
inline constexpr ScreenKey<Nothing, Pick> getsman{"getsman"};
inline constexpr ScreenKey<Nothing, SalespersonAndClient> ch_getsman{"ch_getsman"};
inline constexpr ScreenKey<Nothing, bool> saledate{"saledate"};
inline constexpr ScreenKey<Nothing, CallbackScope> getsdate{"getsdate"};
inline constexpr ScreenKey<Nothing, std::optional<std::string>> getapdate{"getapdate"};

} // namespace talvs::screens
