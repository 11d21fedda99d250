#pragma once

#include "data/settings.h"
#include "platform/forms/layout.h"

#include <set>

// The prompts that narrow a report or a list. They have no Cancel: closing one takes what it shows.
namespace talvs {

class Workstation;

/// Status codes or skill types: col(&Prassign::status).in(codes).
using CodeSet = std::set<std::string>;

/// "Available Skill Titles": the skill types to include (`clist`), remembered on this workstation. The blank type is
/// always among them.
CodeSet getjtyp(Workstation& station);
/// The ticks that getjtyp remembers (`SKDEFA`), shared with the availability list: letters, "1" and "2".
CodeSet rememberedSkillTypes(const Workstation& station);
void rememberSkillTypes(const Workstation& station, const CodeSet& types);

/// "Employee Status ": the status codes to include (`grsale`), remembered on this workstation. Until then the
/// codes that occur in `preset` are ticked.
CodeSet getsrsta(Workstation& station, std::string_view preset = "AVL");
/// The same dialog under a remembered setting of its own and without buttons: closing it takes the ticks. Until the
/// setting exists only AVL is ticked. Used by the expiration reports (`getdrugstacode`, `getoptskilcode`).
CodeSet statusesRememberedAs(Workstation& station, const Setting<std::string>& setting);

struct StatusReportFilter {
    CodeSet statuses;
    DateRange dates;    // also left in the workstation's reportDates
    std::string client; // blank for all
};
/// Status codes, a period that starts as the last seven days, and one client or all.
StatusReportFilter gettrdat(Workstation& station);
/// The same for a period of ending dates: "Ending Between" one date "and" another. It keeps the same ticks.
StatusReportFilter endassign_gettrdat(Workstation& station);

/// "Report By": the initials of one staff member, or nothing for all of them.
std::optional<std::string> getedate(Workstation& station);
/// The same under other words: the heading of the names, and the button that means all.
std::optional<std::string> oneOrAllStaff(Workstation& station, const char* heading, const char* allCaption);
/// "Select Item": a user's name; the logged-in user's when none was chosen.
std::string locstaff(Workstation& station);

/// "Company #" and its "?", over a client number that outlives the window's contents.
Labelled clientNumberLine(Workstation& station, std::string& number);
/// Where NER stands among the status boxes: after INA in the pickers, before it where a dialog lists the codes
/// in the order of the status list.
enum class StatusBoxes { InaFirst, NerFirst };
/// The eleven status check boxes over a set that outlives the window's contents.
Item statusTicks(CodeSet& chosen, int across = 4, StatusBoxes order = StatusBoxes::InaFirst);

} // namespace talvs
