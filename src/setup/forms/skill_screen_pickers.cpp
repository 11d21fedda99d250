/*
 * Offers the dialogs that yield the letter of a skill screen: one for a letter still free, two for
 * an existing screen, which share screenList and so the same order by title.
 */
#include "setup/forms/skill_screen_pickers.h"

#include "data/skill_screens.h"
#include "platform/forms/kit.h"

namespace talvs::setup {
namespace {

/// The 26 letters, of which those without a screen can be chosen. Only EXIT and a double click close it.
class LetterChooser : public Form {
public:
    explicit LetterChooser(const Database& db) : Form("Select a Skill Type")
    {
        const auto screens = db.from(jskill).byKey(&Jskill::wskill);
        Items options;
        for (char capital = 'A'; capital <= 'Z'; ++capital) {
            const std::string letter(1, capital);
            const auto screen = screens.find(letter);
            const bool free = screen == screens.end();
            // The first free letter is preselected: with A and B taken it is C, and EXIT without a
            // choice returns C. With all 26 taken letter_ stays empty and letter() gives nothing.
            if (free && letter_.empty())
                letter_ = letter;
            // The condition copies free, which belongs to this pass of the loop, while the radio
            // boxes of all letters share the one letter_.
            options.push_back(field(letter_, Unstored::Search)
                                  .radios({Choice{letter, free ? letter : letter + " - " + screen->second.title}})
                                  .enabledIf([free] { return free; })
                                  .onDoubleClick([this] { accept(); }));
        }
        setContents(Column{Group{"", Tiles{2, options}.downwards()}, Row{Stretch{}, OkButton{"EXIT"}}});
        setOpeningSize(420, 0);
        closeOnlyIf([this] { return wasAccepted(); });
    }

    std::optional<std::string> letter() const { return letter_.empty() ? std::nullopt : std::optional(letter_); }

private:
    std::string letter_;
};

Picker<Jskill> screenList(const char* title, const Database& db)
{
    return Picker{title, db, jskill, {column("Title", &Jskill::title), column("Code", &Jskill::wskill)}}.orderBy(
        {&Jskill::title});
}

} // namespace

std::optional<std::string> addjtype(const Database& db)
{
    LetterChooser chooser(db);
    // The result of exec can be ignored, because the form closes only once accepted.
    chooser.exec();
    return chooser.letter();
}

std::optional<std::string> getskill(const Database& db)
{
    return screenList("Skills List", db).closingCancels().pick(&Jskill::wskill);
}

Pick afjobskil(Workstation& station, const std::string& current)
{
    const auto screen = screenList("Select A Skill Screen", station.db()).startAt(&Jskill::wskill, current).pick();
    return screen ? Pick({screen->wskill, screen->title}) : std::nullopt;
}

} // namespace talvs::setup
