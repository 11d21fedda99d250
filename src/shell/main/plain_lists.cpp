/*
 * Offers three simple choosers that answer with a key and its name, or with nothing. Two are lists
 * read from a table in order of name; the third is a form of buttons built from the skill types.
 */
#include "shell/main/plain_lists.h"

#include "data/clients.h"
#include "data/employees.h"
#include "data/skill_screens.h"
#include "platform/forms/kit.h"
#include "shell/workstation.h"

namespace talvs {

Pick inqempl(Workstation& station)
{
    Picker list{"Employee List", station.db(), premploy, {column("Name", &Premploy::emp_name)}};
    const std::optional<Premploy> row = list.where(visibleEmployees(false)).orderBy({&Premploy::emp_name}).pick();
    return row ? Pick({row->emp_number, row->emp_name}) : std::nullopt;
}

Pick gcust(Workstation& station)
{
    Picker list{"Client List", station.db(), arcustmr, {column("Name", &Arcustmr::name)}};
    // Which clients are listed depends on the user's right to view staff, tested at each opening.
    list.where(visibleClients(station.can(Right::ViewStaff))).orderBy({&Arcustmr::name});
    const std::optional<Arcustmr> row = list.pick();
    return row ? Pick({row->number, row->name}) : std::nullopt;
}

Pick gettypes(Workstation& station, const std::string& current)
{
    // The two fixed types are set after the stored names are read, so their titles replace any
    // stored under the same keys.
    auto titles = skillTypeNames(station.db());
    titles[skill_type::clerical] = "Clerical";
    titles[skill_type::industrial] = "Industrial";

    std::string chosen = current;
    Form dialog("Select a Skill Type");
    // The type is copied into both handlers because the parameter is gone once the button is made.
    // The other names are references to locals that last until exec() has returned.
    const auto buttonFor = [&](const std::string& type, const std::string& caption) {
        const auto choose = [&, type] {
            chosen = type;
            dialog.accept();
        };
        return Button{[caption] { return caption; }, choose}.enabledIf([&, type] { return titles.contains(type); });
    };
    Items letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string type(1, letter);
        // With a title, B reads "B - Nursing"; without one, it reads "B" and its button is
        // disabled.
        letters.push_back(buttonFor(type, titles.contains(type) ? type + " - " + titles[type] : type));
    }
    dialog.setContents(Column{
        Tiles{2, {buttonFor(skill_type::clerical, "CLERICAL"), buttonFor(skill_type::industrial, "INDUSTRIAL")}},
        Group{"Custom skill screens", Tiles{3, letters}.downwards()},
    });
    dialog.exec();
    // Closing the form leaves `current` chosen, but a type without a title still gives no answer.
    return titles.contains(chosen) ? Pick({chosen, titles[chosen]}) : std::nullopt;
}

} // namespace talvs
