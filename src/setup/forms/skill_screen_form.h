#pragma once

#include "data/skill_screens.h"
#include "shell/screen.h"

namespace talvs::setup {

/// `nquery`: the editor of the custom skill screens, one screen at a time.
class SkillScreenForm : public Screen {
public:
    explicit SkillScreenForm(Workstation& station);

private:
    Item sections();
    Item section(int index);
    Item commands();
    bool acceptTitle(const std::string& title);
    void add();
    void erase();
    void find();
    void mail();

    Cursor<Jskill> screens_{*this, jskill, {&Jskill::wskill}};
    Handle title_;
};

} // namespace talvs::setup
