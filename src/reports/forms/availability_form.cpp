/*
 * Lets the user tick kinds of work and a contact period, then prints the matching availability
 * list. The ticks live in one set that the fields read and write directly, so the buttons need
 * only change the set. START remembers the choices, gathers the contacts, marks them and prints.
 */
#include "reports/forms/availability_form.h"

#include "data/skill_screens.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "reports/availability.h"
#include "shell/dates.h"
#include "shell/filters.h"

namespace talvs::reports {
namespace {

// The field keeps a reference to the set, which must outlive it, but its own copy of the type,
// since the caller's string may be gone by then.
Field typeTick(CodeSet& ticked, const std::string& type, LiveText caption)
{
    return field([&ticked, type] { return Value(ticked.contains(type)); },
                 [&ticked, type](const Value& on) {
                     if (on.flag())
                         ticked.insert(type);
                     else
                         ticked.erase(type);
                 })
        .caption(std::move(caption));
}

} // namespace

AvailabilityForm::AvailabilityForm(Workstation& station) : Screen(station, "Available Skill Titles")
{
    ticked_ = rememberedSkillTypes(station);
    // Seven days counting today: on the 10th, the period runs from the 4th to the 10th.
    dates_ = {today() - 6, today()};

    Items letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string type(1, letter);
        // The captions follow the screens' titles each time the window refreshes.
        letters.push_back(typeTick(ticked_, type, [this, type] {
            const auto title = titles_.find(type);
            return title == titles_.end() ? type + " -" : type + " - " + title->second;
        }));
    }
    letters.push_back(typeTick(ticked_, "1", [] { return std::string("1 - CLERICAL"); }));
    letters.push_back(typeTick(ticked_, "2", [] { return std::string("2 - INDUSTRIAL"); }));
    const auto readTitles = [this] {
        // Cleared first, so that a deleted screen loses its title. If two screens share a letter,
        // the first one read gives the caption.
        titles_.clear();
        this->station().db().from(jskill).each(
            [&](const Jskill& screen) { titles_.try_emplace(screen.wskill, trimmed(screen.title)); });
    };
    readTitles();
    onRefresh(readTitles);

    setContents(Column{Group{"", Tiles{4, std::move(letters)}.downwards()},
                       Row{Button{"Select All", [this] { selectAll(); }},
                           Button{"Select None", [this] { ticked_.clear(); }}, Stretch{}},
                       Row{Label{"Employees contacted from:"}, dateField(*this, field(dates_.first)).named("From"),
                           Label{"To"}, dateField(*this, field(dates_.last)).named("To"), Stretch{},
                           Button{"START", [this] { start(); }}.primary()}});
}

void AvailabilityForm::selectAll()
{
    // Starts afresh, so a letter without a skill screen ends up unticked even if it was ticked
    // before.
    ticked_ = {"1", "2"};
    station().db().from(jskill).each([&](const Jskill& screen) { ticked_.insert(trimmed(screen.wskill)); });
}

void AvailabilityForm::start()
{
    // The ticks and dates are stored before any work starts, so they are kept for the next report.
    rememberSkillTypes(station(), ticked_);
    station().reportDates = dates_;
    std::vector<Econtac> contacts;
    {
        // The inner scope destroys the progress window before the print target is asked for.
        ProgressWindow progress;
        progress.phase("Show Report -- Phase I", 1);
        contacts = periodContacts(station().db(), dates_);
    }
    const PrintTarget target = askPrintTarget();
    {
        ProgressWindow progress;
        // The contacts are marked while this method still holds them; the list below takes them
        // over.
        markSoughtWork(station().db(), contacts, ticked_, progress);
    }
    printTo(target, availabilityList(std::move(contacts), dates_));
    close();
}

} // namespace talvs::reports
