/*
 * Builds three skill screens over one shared base, which keeps a cursor on the employee's
 * check-list row and waits for that row before a derived constructor lays out its contents. The
 * industrial and clerical screens draw cards from the skill catalogue, bound to that cursor. The
 * custom screen shows the employee's copies of skill screens through a second cursor, and adds or
 * erases them. Buttons open other windows for test scores and optional skills.
 */
#include "employees/forms/skill_forms.h"

#include "employees/skill_rows.h"
#include "employees/widgets/pickers.h"
#include "employees/widgets/skill_panels.h"
#include "shell/prompts.h"
#include "shell/screens/setup.h"

namespace talvs::employees {

namespace {

constexpr auto optionalSkillsTip = "Add optional skills to employee's record./Right Click to Batch Add";

// The first group with the caption wins. The result refers into `sections`, so that vector must
// outlive it, and an unknown caption throws.
const SkillGroup& groupOf(const std::vector<SkillSection>& sections, std::string_view caption)
{
    for (const SkillSection& section : sections) {
        for (const SkillGroup& group : section.groups) {
            if (group.caption == caption)
                return group;
        }
    }
    throw Error("The skill catalogue has no group " + std::string(caption));
}

} // namespace

SkillScreen::SkillScreen(Workstation& station, const std::string& caption, const screens::EmployeeRef& employee)
    : EmployeeScreen(station, caption, employee), skills_(*this, pallskill, {}, own())
{
    returnToFirstBoxWhenHeld(skills_);
    if (skills_.hasRow())
        return;
    ProgressWindow progress;
    // Throws Refusal if the row never turns up, which abandons the opening of the screen. Once it
    // is there, the cursor must be queried again, since its own result was read without the row.
    awaitSkillRow(db(), number(), progress);
    skills_.requery();
    skills_.first();
}

Item SkillScreen::card(const std::vector<SkillSection>& sections, std::string_view caption, int across)
{
    // The old value of the flag decides: false on the first call, which hands out `&firstBox_`,
    // and true afterwards, which gives null. The order of the card() calls therefore picks the
    // box, from GENERAL on the industrial screen and TEST RESULTS on the clerical one.
    Handle* first = std::exchange(firstCardMade_, true) ? nullptr : &firstBox_;
    return Group{std::string(caption),
                 skillControls(skills_, groupOf(sections, caption), across, &SkillItem::caption, first)};
}

void SkillScreen::returnToFirstBoxWhenHeld(AnyCursor& rows)
{
    rows.onHeldElsewhere([this] { firstBox_.focus(); });
}

Button SkillScreen::optionalSkillsButton(std::string tip)
{
    return Button{"Optional Skills", [this] { open(screens::pradskl, number()); }}
        .tip(std::move(tip))
        .onRightClick("batch add", [this] { open(screens::pradsklwin, number()); });
}

IndustrialSkillsForm::IndustrialSkillsForm(Workstation& station, const screens::EmployeeRef& employee)
    : SkillScreen(station, "Industrial Skills", employee)
{
    const auto& sections = industrialSections();
    // Made without card(), since the license field joins the skill controls in one group. Being
    // built first, it would otherwise claim the screen's first box.
    const Item driving =
        Group{"", skillControls(skills_, groupOf(sections, "")),
              field(skills_, &Pallskill::licnum).named("License number").tip("Driver's license number").characters(16)};
    setContents(Column{
        Tiles{2, {card(sections, "GENERAL", 3), Tiles{2, {card(sections, "FACTORY"), card(sections, "MAINTENANCE")}}}},
        Tiles{
            4,
            {card(sections, "EQUIPMENT"), card(sections, "WAREHOUSE"), card(sections, "SUPPLIES AVAILABLE"), driving}},
        Row{optionalSkillsButton("Add optional skills to employee's record/Right Click to Batch Add"), Stretch{}},
    });
    setOpeningSize(820, 0);
}

ClericalSkillsForm::ClericalSkillsForm(Workstation& station, const screens::EmployeeRef& employee)
    : SkillScreen(station, "Clerical Skills", employee), tests_(*this, prsoftsk, {}, own())
{
    returnToFirstBoxWhenHeld(tests_);
    const auto group = [this](const char* caption, int across) { return card(clericalSections(), caption, across); };
    setContents(Row{
        Column{group("TEST RESULTS", 1), Row{group("CLERICAL # WRONG", 2), group("SPELLING", 1)},
               testScoresGrid(tests_, "Testing").rows(4),
               Row{Button{"Testing", [this] { open(screens::softcler, number()); }}
                       .tip("Add testing scores to employee's record/Right Click to Batch Add")
                       .onRightClick("batch add", [this] { open(screens::softclerwin, number()); }),
                   optionalSkillsButton(optionalSkillsTip), Stretch{}}},
        Column{group("TYPING EQUIP", 2), group("DATA ENTRY", 2), group("RECEPTIONIST", 2),
               group("BUSINESS MACHINES", 2), group("COMPUTER", 4)},
        Column{group("CLERICAL", 2), group("BOOKKEEPING", 2), group("STENOGRAPHIC", 2), group("FOREIGN LANGUAGES", 3)},
    });
}

CustomSkillsForm::CustomSkillsForm(Workstation& station, const screens::EmployeeRef& employee)
    : SkillScreen(station, "", employee), answers_(*this, equery, {}, own())
{
    // Read through a function, because the title follows whichever row `answers_` stands on.
    setTitle([this] { return titled(answers_->title); });
    Items sections;
    for (int section = 0; section < skillSectionCount; ++section)
        sections.push_back(Group{customSectionCaption(answers_, section), customSectionItems(answers_, section)});

    const auto heading = [this] { return answers_.hasRow() ? answers_->title : "No skill screens yet"; };
    setContents(Column{
        Label{heading}.heading(),
        Tiles{2, sections},
        Row{customScreenNavigator(answers_),
            searchButton("Find", [this](By by) { findSkillScreen(answers_, by); }).tip("Find A Skill Screen"),
            Button{"Add", [this] { add(); }}.tip("Add A New Record").needs(Right::EmployeeSkills),
            Button{"Del", [this] { erase(); }}.tip("Delete This Record"), Stretch{},
            optionalSkillsButton(optionalSkillsTip)},
    });
}

void CustomSkillsForm::add()
{
    if (!confirm("Are you sure you want to add a skill?", "Add A Skill?"))
        return;
    const Pick screen = call(screens::afjobskil);
    if (!screen)
        return;
    // An employee who already holds that screen gets no second copy, and the find below then moves
    // to the existing one.
    addCustomScreen(db(), number(), screen->number);
    answers_.find(col(&Equery::wskill) == screen->number);
}

void CustomSkillsForm::erase()
{
    // Declared outside the try block, so that the lock on the employee's check-list row lasts
    // through the question and the removal.
    Lock checkLists;
    try {
        checkLists = db().lockRow(pallskill, skills_.key());
    } catch (const InUse&) {
        throw Refusal("This query record could not be locked!!!?", "Record Not Erased?");
    }
    if (!confirmErase("Erase a record?"))
        return;
    answers_.remove();
    answers_.first();
}

} // namespace talvs::employees
