#pragma once

#include "data/job_criteria.h"
#include "data/job_orders.h"
#include "data/name_list.h"
#include "shell/screen.h"
#include "shell/screens/matching.h"

namespace talvs::matching {

/// `vjobsearch`: what a candidate must have for one job order, on five pages. The search starts from any of them.
class CriteriaForm : public Screen {
public:
    CriteriaForm(Workstation& station, const screens::JobSearchArgs& job);

private:
    using NamePicker = std::optional<std::string> (*)(const Database&);

    // criteria_pages.cpp
    Item industrialPage();
    Item clericalPage();
    Item customPage();
    Item resumePage();
    Item miscPage();
    Item testingCard();
    Item zipCard();
    Item optionalSkillsCard();
    Item locationsCard();

    /// Search and Close, with which every page ends.
    Item pageCommands();
    /// Add and Del for one of the three lists of names.
    Item listButtons(AnyCursor& rows, const NameList::Columns& columns, NamePicker pick);

    void search(const std::set<std::string>& statusCodes);
    void printCriteria();
    void addCustomScreen();
    /// Asks, while holding the current row of `guard`, and erases that of `rows`. True when it did.
    bool erase(AnyCursor& rows, AnyCursor& guard);

    const std::string jobno_;
    Cursor<Joborder> order_;
    Cursor<Cquery> fixed_;
    Cursor<Jresume> switches_;
    Cursor<Jquery> screens_;
    Cursor<Jsoft> tests_;
    Cursor<Jtitle> optionalSkills_;
    Cursor<Jcity> locations_;
};

} // namespace talvs::matching
