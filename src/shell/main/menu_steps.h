#pragma once

#include "platform/store/table.h"
#include "shell/main/menu.h"

// What the menu's entries are made of: the entries, and the steps that are more than a right, a switch or a screen.
namespace talvs::menu_steps {

/// A dividing line.
inline const MenuEntry separator;

/// An entry whose steps run in the order given.
template <class... Steps>
MenuEntry entry(const char* caption, Steps... steps)
{
    return {.caption = caption, .steps = {MenuStep(steps)...}};
}

/// A drop-down within a drop-down. One given no entries is filled by the runs that name it (MenuTable).
MenuEntry popup(const char* caption, std::vector<MenuEntry> entries = {});

/// The entry with the letter of its caption that Alt opens it by.
MenuEntry withKey(char accessKey, MenuEntry keyed);

/// Ends the entry without a word when the right is missing.
MenuStep quietly(Right right);
/// A question before the screen, which is not put while the screen is not available.
MenuStep asking(std::function<bool(Workstation&)> ask);
/// OK and Cancel.
MenuStep confirmed(const char* question, const char* title);
/// Refuses when the table is empty.
MenuStep anyRowIn(const TableInfo& table);

/// For an entry that needs no numbered right.
bool loggedIn(Workstation& station);

} // namespace talvs::menu_steps
