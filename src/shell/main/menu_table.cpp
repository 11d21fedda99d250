/*
 * Collects runs of entries and joins them into one menu bar. put() files each run under its
 * drop-down and place; assembled() then walks down from the bar, filling every drop-down that was
 * brought empty. Clashes and gaps are mistakes in the menu's own definition, so they throw
 * std::logic_error.
 */
#include "shell/main/menu_table.h"

#include "platform/core/text.h"

#include <stdexcept>

// placeEveryMenuEntry(), which calls the shell's menus::shell() and then each area's menus::<area>().
#include "menu_files.inc"

namespace talvs {
namespace {

std::string named(const MenuTable::Path& menu)
{
    return menu.empty() ? "the menu bar" : joined(menu, " > ");
}

std::string firstCaption(const std::vector<MenuEntry>& run)
{
    const auto captioned = std::ranges::find_if(run, [](const MenuEntry& entry) { return !entry.caption.empty(); });
    return captioned == run.end() ? "a dividing line" : '"' + captioned->caption + '"';
}

// A dividing line has no steps or entries either; only the caption tells the two apart.
bool isEmptyDropDown(const MenuEntry& entry)
{
    return !entry.caption.empty() && entry.steps.empty() && entry.entries.empty();
}

} // namespace

void MenuTable::put(const Path& menu, int place, std::vector<MenuEntry> entries)
{
    auto& runs = runs_[menu];
    if (const auto held = runs.find(place); held != runs.end())
        throw std::logic_error(named(menu) + ": " + firstCaption(entries) + " and " + firstCaption(held->second) +
                               " both claim place " + std::to_string(place));
    runs.emplace(place, std::move(entries));
}

std::vector<MenuEntry> MenuTable::assembled() const
{
    // Gathers each path that the walk reaches. A path in runs_ that is missing from it afterwards
    // belongs to a drop-down that was never brought empty.
    std::set<Path> filled;
    std::vector<MenuEntry> bar = assemble({}, filled);
    for (const auto& [menu, runs] : runs_) {
        if (!filled.contains(menu))
            throw std::logic_error(named(menu) + ", where " + firstCaption(runs.begin()->second) +
                                   " is put, is no drop-down brought empty");
    }
    return bar;
}

std::vector<MenuEntry> MenuTable::assemble(const Path& menu, std::set<Path>& filled) const
{
    // Two empty drop-downs with the same captions lead to the same path, and the second would
    // repeat the runs of the first.
    if (!filled.insert(menu).second)
        throw std::logic_error(named(menu) + " is brought twice");
    std::vector<MenuEntry> entries;
    if (const auto runs = runs_.find(menu); runs != runs_.end()) {
        // The map yields places in ascending order, so runs put at 20, 10 and 30 come out as 10,
        // 20, 30.
        for (const auto& [place, run] : runs->second)
            entries.insert(entries.end(), run.begin(), run.end());
    }
    for (MenuEntry& entry : entries) {
        // An empty "AP" on the bar is filled by assembling the path {"AP"}, and so on downwards. A
        // drop-down that came with entries is left as it is.
        if (isEmptyDropDown(entry)) {
            Path within = menu;
            within.push_back(entry.caption);
            entry.entries = assemble(within, filled);
            if (entry.entries.empty())
                throw std::logic_error(named(within) + " is brought empty and nothing fills it");
        }
    }
    return entries;
}

const std::vector<MenuEntry>& mainMenu()
{
    // Built once, on the first call, and kept to the end of the program, because the menu's
    // actions refer to these entries.
    static const std::vector<MenuEntry> pads = [] {
        MenuTable table;
        placeEveryMenuEntry(table);
        return table.assembled();
    }();
    return pads;
}

} // namespace talvs
