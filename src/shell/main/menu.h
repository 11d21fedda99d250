#pragma once

#include "data/company.h"
#include "data/rights.h"
#include "shell/screen_key.h"

class QMenuBar;

namespace talvs {

class Workstation;

/// One step of a menu entry. A step that throws Refusal or answers false ends the entry.
struct MenuStep {
    /// Tests a right.
    MenuStep(Right right);
    /// Tests a module switch of the company record.
    MenuStep(Module module);
    /// Opens a screen by its name, or says that it is not available.
    MenuStep(const char* screen);
    template <class Args, class Result>
    MenuStep(ScreenKey<Args, Result> key) : MenuStep(key.name)
    {
    }
    template <std::predicate<Workstation&> Step>
    MenuStep(Step step) : run(std::move(step))
    {
    }

    std::function<bool(Workstation&)> run;
    std::string screen; // the one that it opens, if any
    bool asks = false;  // a question before the screen, not put while the screen is not available
};

/// An entry with steps, a pop-up with entries, or a dividing line, which has no caption.
struct MenuEntry {
    std::string caption;
    std::vector<MenuStep> steps;
    std::vector<MenuEntry> entries;
    char accessKey = 0;
};

/// The pads from Employees to Maintenance. No entry is ever greyed: its tests run when it is chosen.
const std::vector<MenuEntry>& mainMenu();

void addMenuEntries(QMenuBar& bar, const std::vector<MenuEntry>& pads, Workstation& station);

} // namespace talvs
