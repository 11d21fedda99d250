#pragma once

#include "data/skill_catalogue.h"
#include "employees/forms/employee_screen.h"

namespace talvs::employees {

/// What the three skill screens share. None of them opens for an employee without a check-list row.
class SkillScreen : public EmployeeScreen {
protected:
    SkillScreen(Workstation& station, const std::string& caption, const screens::EmployeeRef& employee);

    /// The group of the catalogue with that caption, as a card. The first card made holds the screen's first box.
    Item card(const std::vector<SkillSection>& sections, std::string_view caption, int across = 1);
    Button optionalSkillsButton(std::string tip);
    /// A change to a row of theirs that is refused because another window or workstation holds it puts the cursor in
    /// the screen's first box.
    void returnToFirstBoxWhenHeld(AnyCursor& rows);

    Cursor<Pallskill> skills_;

private:
    Handle firstBox_; // where a change refused because the row is held elsewhere puts the cursor
    bool firstCardMade_ = false;
};

/// `i_skills`: the industrial check list.
class IndustrialSkillsForm : public SkillScreen {
public:
    IndustrialSkillsForm(Workstation& station, const screens::EmployeeRef& employee);
};

/// `c_skills`: test results and the office-skill check list.
class ClericalSkillsForm : public SkillScreen {
public:
    ClericalSkillsForm(Workstation& station, const screens::EmployeeRef& employee);

private:
    Cursor<Prsoftsk> tests_;
};

/// `eqry`: the employee's answers to the agency's own skill screens.
class CustomSkillsForm : public SkillScreen {
public:
    CustomSkillsForm(Workstation& station, const screens::EmployeeRef& employee);

private:
    void add();
    void erase();

    Cursor<Equery> answers_;
};

} // namespace talvs::employees
