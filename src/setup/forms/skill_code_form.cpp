/*
 * Edits the table of skill codes in a grid and shows beside each the text and rate of its
 * compensation code. Those two columns are computed from compCodes_, a map read from the other
 * table, so the map is filled before the grid is laid out and read again whenever codes may have
 * changed.
 */
#include "setup/forms/skill_code_form.h"

#include "setup/forms/unique_key.h"
#include "shell/locators.h"

namespace talvs::setup {
namespace {

/// Picks a workers-compensation code.
std::optional<std::string> locwc(const Database& db, const std::string& current)
{
    return Picker{
        "Locate A Workers Comp Code", db, wkcodes, {column("Text", &Wkcodes::wctext), column("Code", &Wkcodes::wccode)}}
        .orderBy({&Wkcodes::wctext})
        .startAt(&Wkcodes::wccode, current)
        .closingCancels()
        .pick(&Wkcodes::wccode);
}

} // namespace

SkillCodeForm::SkillCodeForm(Workstation& station)
    : CodeGrid(station, "Skill Code Table", prskill, {&Prskill::skill_text})
{
    readCompCodes();
    // Codes may have been edited in another window meanwhile.
    onActivate([this] { readCompCodes(); });
    layOut({
        column("Code", &Prskill::skill_code)
            .accept(uniqueKey(db(), rows_, &Prskill::skill_code, LetterCase::Counts, "Change or Delete Skill Code")),
        column("Skill Text", &Prskill::skill_text),
        column("WC Code", &Prskill::wccode)
            .readOnly()
            .unsorted()
            .onRightClick("Choose the code", [this] { chooseCompCode(); }),
        column("WC Text", [this](const Prskill& skill) { return compCodeOf(skill).wctext; }).characters(30),
        column("WC Rate", [this](const Prskill& skill) { return compCodeOf(skill).wcrate; }).places(4).blankZero(),
    });
}

void SkillCodeForm::search()
{
    // Closing the finder without a choice still seeks, with the number of a default Picked.
    rows_.seek(col(&Prskill::skill_code) == locskill(*this).value_or(Picked{}).number);
}

void SkillCodeForm::printList()
{
    print(Report{"skcode", rows_.records()}.relate("wc", compCodes_, &Wkcodes::wccode, "wccode"));
    rows_.first();
}

/// Unlike the other code tables, no cell is made the current one: the grid takes the focus where it stands.
bool SkillCodeForm::add()
{
    const bool added = appendRow();
    focusGrid();
    return added;
}

void SkillCodeForm::chooseCompCode()
{
    if (const auto code = locwc(db(), rows_.get(&Prskill::wccode).text())) {
        rows_.set(&Prskill::wccode, *code);
        // The picker reads the table itself, so the chosen code may be newer than the map.
        readCompCodes();
    }
}

void SkillCodeForm::readCompCodes()
{
    compCodes_ = db().from(wkcodes).where(!col(&Wkcodes::wccode).empty()).byKey(&Wkcodes::wccode);
}

Wkcodes SkillCodeForm::compCodeOf(const Prskill& skill) const
{
    // A blank or unknown code is not in the map and yields a default Wkcodes instead of an error;
    // readCompCodes keeps blank codes out.
    const auto found = compCodes_.find(skill.wccode);
    return found == compCodes_.end() ? Wkcodes{} : found->second;
}

} // namespace talvs::setup
