/*
 * Makes the menu entries and the special steps used in them. A step either answers false, which
 * ends its entry silently, or throws a Refusal that carries a message.
 */
#include "shell/main/menu_steps.h"

#include "platform/forms/messages.h"
#include "shell/prompts.h"
#include "shell/workstation.h"

namespace talvs::menu_steps {

MenuEntry popup(const char* caption, std::vector<MenuEntry> entries)
{
    return {.caption = caption, .entries = std::move(entries)};
}

MenuEntry withKey(char accessKey, MenuEntry keyed)
{
    keyed.accessKey = accessKey;
    return keyed;
}

MenuStep quietly(Right right)
{
    return [right](Workstation& station) { return station.can(right); };
}

// The asks mark lets choose() pass over the question when a screen of the same entry is not
// available.
MenuStep asking(std::function<bool(Workstation&)> ask)
{
    MenuStep step(std::move(ask));
    step.asks = true;
    return step;
}

// Only the pointers are kept, so both texts must live as long as the menu, as literals do.
MenuStep confirmed(const char* question, const char* title)
{
    return asking([question, title](Workstation&) { return confirm(question, title); });
}

MenuStep anyRowIn(const TableInfo& table)
{
    // The table is held by reference and read when the entry is chosen, not when the menu is
    // built.
    return [&table](Workstation& station) {
        if (!AnyQuery(station.db(), {.table = &table}).exists())
            throw Refusal("You have no data in the system at this time!", "No Data");
        return true;
    };
}

bool loggedIn(Workstation& station)
{
    if (!station.loggedIn)
        refuseAccess();
    return true;
}

} // namespace talvs::menu_steps
