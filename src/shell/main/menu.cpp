/*
 * Turns the tree of MenuEntry values into Qt menus and runs an entry's steps when it is chosen.
 * The steps run in order until one throws or answers false, so tests placed before a screen
 * protect it.
 */
#include "shell/main/menu.h"

#include "platform/forms/kit.h"
#include "shell/registry.h"
#include "shell/workstation.h"

#include <QMenu>
#include <QMenuBar>

namespace talvs {
namespace {

QString labelOf(const MenuEntry& entry)
{
    // Qt reads a single ampersand as the access key mark, so "Time & Pay" has to become "Time &&
    // Pay".
    std::string label = replaced(entry.caption, "&", "&&");
    // The mark goes before the first match: 'x' turns "Exit" into "E&xit". The letter must occur
    // in the caption in the same case.
    if (entry.accessKey)
        label.insert(label.find(entry.accessKey), "&");
    return toQt(label);
}

/// An entry whose screen this build lacks still tests its right, and then says so without asking its question first.
void choose(const MenuEntry& entry, Workstation& station)
{
    guard("Menu: " + entry.caption, [&] {
        const bool available = std::ranges::all_of(entry.steps, [&station](const MenuStep& step) {
            return step.screen.empty() || station.screens.has(step.screen);
        });
        for (const MenuStep& step : entry.steps) {
            if (step.asks && !available)
                continue;
            if (!step.run(station))
                return;
        }
    });
}

template <class Menu>
void fill(Menu& menu, const std::vector<MenuEntry>& entries, Workstation& station)
{
    // Each action keeps a reference to its entry, so the entries must outlive the menu; mainMenu()
    // holds them in a static.
    for (const MenuEntry& entry : entries) {
        if (entry.caption.empty())
            menu.addSeparator();
        else if (entry.entries.empty())
            menu.addAction(labelOf(entry), &menu, [&entry, &station] { choose(entry, station); });
        else
            fill(*menu.addMenu(labelOf(entry)), entry.entries, station);
    }
}

} // namespace

// The result of require() is dropped and the step answers true, so it can stop an entry only by
// throwing.
MenuStep::MenuStep(Right right) : run([right](Workstation& station) { return station.require(right), true; }) {}

MenuStep::MenuStep(Module module)
    : run([module](Workstation& station) { return requireModule(station.db(), module), true; })
{
}

// The name is also kept in screen, where choose() looks to see whether the screen is available.
MenuStep::MenuStep(const char* name)
    : run([name](Workstation& station) { return station.open({name}), true; }), screen(name)
{
}

void addMenuEntries(QMenuBar& bar, const std::vector<MenuEntry>& pads, Workstation& station)
{
    fill(bar, pads, station);
}

} // namespace talvs
