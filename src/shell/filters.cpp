/*
 * Prompts for what a report or list should include: skill types, status codes, a period, a client
 * or a staff member. The tick dialogs share a pattern: the codes kept on this workstation are read
 * into a set, the check boxes edit that set directly while the dialog runs, and the set is written
 * back when it closes. The boxes hold references to the caller's variables, so these must stay in
 * place until the dialog has ended. The staff prompts are pickers over one common list and
 * remember nothing here.
 */
#include "shell/filters.h"

#include "data/settings.h"
#include "data/skill_screens.h"
#include "data/statuses.h"
#include "data/users.h"
#include "platform/forms/kit.h"
#include "shell/dates.h"
#include "shell/locators.h"
#include "shell/workstation.h"

namespace talvs {
namespace {

constexpr auto statusTitle = "Employee Status ";
constexpr int daysBeforeToday = 6; // a status report opens on the last seven days

/// Ticked codes that a workstation keeps from one run to the next.
struct RememberedCodes {
    const Setting<std::string>& setting;

    // The default counts just while the setting is absent. A user who unticks everything gets an
    // empty set the next time and not the default again.
    CodeSet read(const Workstation& station, CodeSet atFirst) const
    {
        const std::optional<std::string> kept = saved(station.home, setting);
        if (!kept)
            return atFirst;
        CodeSet codes;
        for (std::string& code : split(*kept, ',')) {
            if (!code.empty())
                codes.insert(std::move(code));
        }
        return codes;
    }

    void write(const Workstation& station, const CodeSet& codes) const
    {
        // The codes are joined with commas in the order of the set, which is sorted, so equal
        // ticks give equal text. A code must not contain a comma, or reading would split it in
        // two.
        station.home.set(setting, joined({codes.begin(), codes.end()}, ","));
    }
};

const RememberedCodes keptJobTypes{skdefa};           // of getjtyp
const RememberedCodes keptStatuses{defsstat};         // of getsrsta
const RememberedCodes keptActivityStatuses{defastat}; // of gettrdat

// The set is the only store: the box asks it whether the code is in, and a tick inserts or erases
// the code. That is how buttons such as Select All can change the boxes by assigning the set.
Field codeTick(CodeSet& chosen, const std::string& code, LiveText caption)
{
    const auto set = [&chosen, code](const Value& ticked) {
        if (ticked.flag())
            chosen.insert(code);
        else
            chosen.erase(code);
    };
    return field([&chosen, code] { return Value(chosen.contains(code)); }, set).caption(std::move(caption));
}

/// Runs a dialog that has no OK and no Cancel: it is left by its close box or Escape, and takes what it shows.
void askUntilClosed(const std::string& title, const Item& contents, Items buttons = {})
{
    Form dialog(title);
    if (buttons.empty()) {
        dialog.setContents(contents);
    } else {
        buttons.push_back(Stretch{});
        dialog.setContents(Column{contents, Row(std::move(buttons))});
    }
    dialog.exec();
}

CodeSet statusesNamedIn(std::string_view text)
{
    CodeSet codes;
    for (const Status& known : statuses) {
        // A code counts wherever it occurs in the text, so the preset needs no particular
        // separator or order.
        if (contains(text, known.code))
            codes.insert(known.code);
    }
    // "TH" is taken as a second way to write the temp-to-hire code.
    if (contains(text, "TH"))
        codes.insert(status::tempToHire);
    return codes;
}

// The staff sorted by name, whichever column stands first; the callers add their own columns,
// starting row and buttons.
Picker<Datadict> staffList(const Workstation& station, const std::string& title, GridColumns columns)
{
    return Picker{title, station.db(), datadict, std::move(columns)}.orderBy({&Datadict::name});
}

} // namespace

CodeSet rememberedSkillTypes(const Workstation& station)
{
    return keptJobTypes.read(station, {});
}

void rememberSkillTypes(const Workstation& station, const CodeSet& types)
{
    keptJobTypes.write(station, types);
}

CodeSet getjtyp(Workstation& station)
{
    const auto names = skillTypeNames(station.db());
    CodeSet ticked = keptJobTypes.read(station, {});
    CodeSet existing;
    Items boxes;
    // The order fits two columns filled downwards with 14 boxes each: A to M and "1" on the left,
    // N to Z and "2" on the right.
    for (const char letter : std::string_view("ABCDEFGHIJKLM1NOPQRSTUVWXYZ2")) {
        const std::string type(1, letter);
        const auto name = names.find(type);
        const bool exists = name != names.end();
        if (exists)
            existing.insert(type);
        const std::string caption = exists ? type + " - " + name->second : type;
        // A type without a name in the database still has its place, as a bare letter that cannot
        // be ticked. Both captures are copies because the box outlives this turn of the loop.
        boxes.push_back(codeTick(ticked, type, [caption] { return caption; }).enabledIf([exists] { return exists; }));
    }

    askUntilClosed(
        "Available Skill Titles", Group{"Skill types to include", Tiles{2, boxes}.downwards()},
        {Button{"Select &All", [&] { ticked = existing; }}, Button{"Select &None", [&] { ticked.clear(); }}});
    // Kept before the types without a name are dropped, so that a tick on one of them is still
    // there once it has a name. With "A,C" ticked and only A named, "A,C" is stored and the caller
    // gets A and the blank type.
    keptJobTypes.write(station, ticked);

    std::erase_if(ticked, [&](const std::string& type) { return !existing.contains(type); });
    // Added after the write, so the blank type is part of the answer but not of the remembered
    // ticks.
    ticked.insert("");
    return ticked;
}

CodeSet getsrsta(Workstation& station, std::string_view preset)
{
    // Six days back makes a week with today included: March 7 gives March 1. It is set before the
    // dialog opens and does not depend on the ticks.
    station.workingDate = station.today() - daysBeforeToday;
    // The preset is worked out each time but used only when nothing has been kept yet.
    CodeSet chosen = keptStatuses.read(station, statusesNamedIn(preset));
    askUntilClosed(statusTitle, Group{"",
                                      Label{"Select from the following employee status codes to\n"
                                            "include in the search:"},
                                      statusTicks(chosen)});
    keptStatuses.write(station, chosen);
    return chosen;
}

CodeSet statusesRememberedAs(Workstation& station, const Setting<std::string>& setting)
{
    const RememberedCodes remembered{setting};
    CodeSet chosen = remembered.read(station, {status::available});
    Form dialog(statusTitle);
    dialog.setContents(Group{"",
                             Label{"Select from the following employee status codes to\n"
                                   "include in the search:"},
                             statusTicks(chosen)});
    dialog.exec();
    // Written even when nothing was changed, so the first run turns the default into a kept
    // setting.
    remembered.write(station, chosen);
    return chosen;
}

namespace {

/// The dialog of gettrdat, with the period given as `period` makes it.
StatusReportFilter askStatusesAndPeriod(Workstation& station, StatusBoxes order,
                                        const std::function<Item(DateRange&, std::string&)>& period)
{
    const Date today = station.today();
    StatusReportFilter filter{keptActivityStatuses.read(station, {status::confirmed}),
                              {today - daysBeforeToday, today}};
    // Set before the dialog runs. Choosing a date by right click in one of the period's boxes
    // replaces it with the date chosen there.
    station.workingDate = filter.dates.first;

    // The period's boxes are built over the filter's own dates and client. The filter must
    // therefore stay where it is until the dialog closes, and it needs no copying back afterwards.
    askUntilClosed(statusTitle, Column{Group{"",
                                             Label{"Select from the following employee status codes\n"
                                                   "to include in the report:"},
                                             statusTicks(filter.statuses, 4, order)},
                                       Group{"", period(filter.dates, filter.client)}});
    // Both period dialogs write the same setting, so ticks made in one appear in the other.
    keptActivityStatuses.write(station, filter.statuses);
    station.reportDates = filter.dates;
    return filter;
}

} // namespace

StatusReportFilter gettrdat(Workstation& station)
{
    return askStatusesAndPeriod(station, StatusBoxes::InaFirst, [&](DateRange& dates, std::string& client) -> Item {
        return Fields{
            {"Start Date", dateField(station, field(dates.first), "Choose A Starting Date")},
            {"End Date", dateField(station, field(dates.last), "Choose An Ending Date")},
            clientNumberLine(station, client),
        };
    });
}

StatusReportFilter endassign_gettrdat(Workstation& station)
{
    return askStatusesAndPeriod(station, StatusBoxes::NerFirst, [&](DateRange& dates, std::string& client) -> Item {
        return Fields{
            {"Ending Between", dateField(station, field(dates.first), "Choose A Starting Date"), Label{"and"},
             dateField(station, field(dates.last), "Choose An Ending Date")},
            clientNumberLine(station, client),
        };
    });
}

std::optional<std::string> getedate(Workstation& station)
{
    return oneOrAllStaff(station, "One Staff Member", "All Staff Members");
}

std::optional<std::string> oneOrAllStaff(Workstation& station, const char* heading, const char* allCaption)
{
    // The list opens on the initials of the current session.
    return staffList(station, "Report By", {column("Initials", &Datadict::intial), column(heading, &Datadict::name)})
        .startAt(&Datadict::intial, station.initials)
        .button(allCaption, [] {})
        .closingCancels()
        .pick(&Datadict::intial);
}

std::string locstaff(Workstation& station)
{
    // The name is compared in upper case with the session's user name to find the starting row.
    // The name picked is returned as the table has it.
    return staffList(station, "Select Item", {column("Name", &Datadict::name), column("Initials", &Datadict::intial)})
        .startAt(upper(col(&Datadict::name)) == station.user)
        .pick(&Datadict::name)
        .value_or(station.user);
}

Labelled clientNumberLine(Workstation& station, std::string& number)
{
    // Both captures refer to the caller's objects and not to anything local, so the button still
    // works after this function has returned. When no client is picked the number stays as it was.
    const auto findClient = [&] {
        if (const Pick client = locclient(station, number))
            number = client->number;
    };
    return {"Company #", field(number, Unstored::Search).limit(10).trimmed().tip("Leave it blank for all clients"),
            Button{"?", findClient}.compact().tip("Locate A Client")};
}

Item statusTicks(CodeSet& chosen, int across, StatusBoxes order)
{
    using namespace status;
    const bool inaFirst = order == StatusBoxes::InaFirst;
    Items boxes;
    // The first nine codes keep their places and the order swaps just the last two. Each code is
    // also the caption of its box.
    for (const char* code :
         {confirmed, accepted, interested, leftMessage, pending, available, tempToHire, finished, rejected,
          inaFirst ? inactive : notEligibleForRehire, inaFirst ? notEligibleForRehire : inactive})
        boxes.push_back(codeTick(chosen, code, code));
    return Tiles{across, std::move(boxes)};
}

} // namespace talvs
