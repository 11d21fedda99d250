/*
 * Edits one custom skill screen at a time: a letter, a title and sections of items, all bound to
 * the row on which screens_ stands. The buttons move or change that cursor, and the boxes show its
 * row. Letters for new screens and for searches come from the picker functions; when these answer
 * nothing, the cursor stays where it is.
 */
#include "setup/forms/skill_screen_form.h"

#include "data/settings.h"
#include "setup/custom_screens.h"
#include "setup/forms/record_questions.h"
#include "setup/forms/skill_screen_pickers.h"
#include "setup/keys.h"

namespace talvs::setup {
namespace {

/// What a user who may not mail screens is told.
std::string webAdOffer(const Database& db)
{
    const std::string telephone = db.get(maker::salesTelephone);
    return "Online Job Posting is now available! Web Ads can be automatically uploaded directly to your Staffing "
           "Agency Website."
           " Please contact the TALVS Sales Team" +
           (telephone.empty() ? "" : " at " + telephone) + ".";
}

} // namespace

SkillScreenForm::SkillScreenForm(Workstation& station) : Screen(station, "Custom Skill Screens")
{
    // The rule asks acceptTitle at each check, so it sees the row then current.
    const Acceptance isNew = [this](Value& title) { return acceptTitle(title.text()); };
    setContents(Column{
        Fields{{"Code", field(screens_, &Jskill::wskill).readOnly()},
               {"Title", field(screens_, &Jskill::title).upperCase().trimmed().accept(isNew).as(title_)}}
            .across(2),
        sections(),
        commands(),
    });
}

Item SkillScreenForm::sections()
{
    Items cards;
    for (int index = 0; index < skillSectionCount; ++index)
        cards.push_back(section(index));
    return Row(cards);
}

Item SkillScreenForm::section(int index)
{
    Items items;
    // The items of all sections lie in one array. Were there 10 to a section, index 2 would start
    // at element 20 and name its boxes Item 21 to Item 30.
    for (int item = index * skillItemsPerSection; std::ssize(items) < skillItemsPerSection; ++item)
        items.push_back(field(screens_, element(&Jskill::t, item)).named("Item " + std::to_string(item + 1)));
    const std::string name = "Section " + std::to_string(index + 1);
    return Group{name, field(screens_, element(&Jskill::s, index)).upperCase().characters(20).named(name),
                 Label{"Items"}.tone(Tone::Muted), Column(items)};
}

Item SkillScreenForm::commands()
{
    return Row{
        Navigator{screens_}.needsRow(screens_),
        Button{"&Add", [this] { add(); }},
        Button{"&Del", [this] { erase(); }}.needsRow(screens_),
        Button{"&Find", [this] { find(); }}.needsRow(screens_),
        Button{"&List",
               [this] {
                   print(Report{"JSKILLS", screens_.rows()});
               }}
            .needsRow(screens_)
            .tip("Print the list of all screens"),
        Button{"&Print", [this] { print(checkList(*screens_)); }}.needsRow(screens_).tip("Print this screen"),
        Button{"", [this] { mail(); }}
            .symbol(Symbol::Mail)
            .compact()
            .needsRow(screens_)
            .named("Export")
            .tip("Mail this screen to the online application service"),
        Stretch{},
        CloseButton{},
    };
}

bool SkillScreenForm::acceptTitle(const std::string& title)
{
    // The current row's key is passed along so that a title does not count as a duplicate of
    // itself. Titles that differ only in case do count as duplicates.
    const bool taken = isKeyTaken(db(), jskill, &Jskill::title, title, screens_.key(), LetterCase::Ignored);
    if (taken)
        complain("This is a duplicate entry", "Duplicate Entry Not Allowed");
    return !taken;
}

void SkillScreenForm::add()
{
    if (confirmNewRecord()) {
        if (const auto letter = addjtype(db()))
            screens_.goTo(addCustomScreen(db(), *letter).rowId);
    }
    // The title is focused even when the question was declined or no letter was free.
    title_.focus();
}

void SkillScreenForm::erase()
{
    if (!confirmDeleteRecord())
        return;
    // The removed row cannot stay current, so the cursor goes to the first one left.
    screens_.remove();
    screens_.first();
}

void SkillScreenForm::find()
{
    if (const auto letter = getskill(db()))
        screens_.find(col(&Jskill::wskill) == *letter);
}

void SkillScreenForm::mail()
{
    // The button itself does not depend on the right; a user without it gets the offer, and no
    // draft is made.
    if (!can(Right::DownloadWebApplications))
        return warn(webAdOffer(db()), "Web Ad Approval");
    if (!openMailDraft(applicationRequest(db(), *screens_, station().home.directory())))
        throw Refusal("No mail program could be started.");
}

} // namespace talvs::setup
