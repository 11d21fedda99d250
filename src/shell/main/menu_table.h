#pragma once

#include "shell/main/menu_steps.h"

#include <map>

namespace talvs {

/// The menu bar as the shell and the areas bring it, each from its own file in src/shell/menus/: runs of entries, each
/// at a numbered place of a drop-down. The runs of a drop-down follow each other in the order of their places,
/// whichever file brings them; places go in tens, so that a new run finds room between two without moving either.
///
///     menu.put({"AP"}, 20, {entry("Checking Accounts", Right::CheckingAccounts, Module::Payables,
///     screens::checking)});
class MenuTable {
public:
    /// A drop-down by the captions that lead to it from the menu bar, which is {}.
    using Path = std::vector<std::string>;

    /// Puts `entries` at `place` of the drop-down `menu`. A pop-up among them that is given no entries is a drop-down
    /// that further runs fill. Throws std::logic_error when another run holds the place.
    void put(const Path& menu, int place, std::vector<MenuEntry> entries);

    /// The menu bar with every run in its place. Throws std::logic_error when a run is put in a drop-down that no run
    /// brings empty, or a drop-down brought empty is left so.
    std::vector<MenuEntry> assembled() const;

private:
    std::vector<MenuEntry> assemble(const Path& menu, std::set<Path>& filled) const;

    std::map<Path, std::map<int, std::vector<MenuEntry>>> runs_;
};

} // namespace talvs
