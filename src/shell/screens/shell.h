#pragma once

#include "shell/picked.h"
#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> clogdata{"clogdata"}; // the log-in, once more
inline constexpr ScreenKey<> about{"about"};
inline constexpr ScreenKey<> report_editor{"report_editor"};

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

} // namespace talvs::screens
