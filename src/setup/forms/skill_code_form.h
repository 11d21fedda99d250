#pragma once

#include "data/code_tables.h"
#include "setup/widgets/code_grid.h"

namespace talvs::setup {

/// `skilcode`: the skill codes, each with its workers-compensation code.
class SkillCodeForm : public CodeGrid {
public:
    explicit SkillCodeForm(Workstation& station);

private:
    void search() override;
    void printList() override;
    bool add() override;
    void chooseCompCode();
    void readCompCodes();
    Wkcodes compCodeOf(const Prskill& skill) const;

    std::map<std::string, Wkcodes, std::less<>> compCodes_;
};

} // namespace talvs::setup
