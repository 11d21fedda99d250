/*
 * Creates a custom skill screen under its letter, and reshapes a stored one for its two ways out.
 * The printed list needs the flat item array cut into sections, while the mail carries the whole
 * row as a table file.
 */
#include "setup/custom_screens.h"

#include "data/company.h"
#include "data/settings.h"
#include "platform/core/files.h"
#include "platform/core/markup.h"
#include "platform/core/text.h"
#include "platform/desktop/dbf.h"
#include "platform/store/query.h"

namespace talvs::setup {
namespace {

// One row of the printed list: a caption with the items that belong to it.
struct Section : Record {
    RECORD(Section);
    COLUMN(caption, Text<30>);
    COLUMNS(item, skillItemsPerSection, Text<20>);
};

std::string exportName(const std::string& branch, const Jskill& screen)
{
    // Trimming comes before the spaces are replaced, or padding would turn into underscores.
    // Branch "North" and title "Health care" end the name in "North_Health_care.dbf".
    const std::string name = "ZentrafolioApp_" + trimmed(branch) + "_" + trimmed(screen.title) + ".dbf";
    return safeFileName(replaced(name, " ", "_"));
}

void writeTableFile(const std::filesystem::path& file, const Jskill& screen)
{
    std::vector<DbfColumn> columns;
    std::vector<Value> values;
    // The columns come from the table's own description, so a new column reaches the file without
    // a change here. Names and values are gathered in the same order.
    for (const ColumnInfo& column : jskill.type().columns()) {
        columns.push_back({.name = column.name, .width = column.width});
        values.push_back(column.get(screen));
    }
    writeDbf(file, columns, {values});
}

} // namespace

Jskill addCustomScreen(const Database& db, const std::string& letter)
{
    Jskill screen{.wskill = letter};
    // The look-up and the insert share a transaction, so the letter is checked at the moment it is
    // taken.
    db.transaction([&] {
        if (db.find(jskill, &Jskill::wskill, letter))
            throw Refusal("Another user has just taken the letter " + letter + ". Choose another.", "Add a New Record");
        screen = db.insert(jskill, screen);
    });
    return screen;
}

Report checkList(const Jskill& screen)
{
    std::vector<Section> sections;
    for (int index = 0; index < skillSectionCount; ++index) {
        Section section{.caption = screen.s[index]};
        // Section 2 begins at item 2 * skillItemsPerSection.
        std::copy_n(screen.t.begin() + index * skillItemsPerSection, skillItemsPerSection, section.item.begin());
        // A section equal to a default one has nothing to print and is dropped.
        if (!differences(section, Section{}).empty())
            sections.push_back(section);
    }
    return Report{"nEQUERY", sections}.with("screen", screen);
}

MailDraft applicationRequest(const Database& db, const Jskill& screen, const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / exportName(readCompany(db).l_name, screen);
    // The draft refers to this file by its path, so it is written first and must stay until the
    // mail has gone. The letter and title are escaped because the body is HTML.
    writeTableFile(file, screen);
    return {.to = {db.get(maker::applicationMailbox)},
            .subject = "Zentrafolio Application Request",
            .body = "We would like the attached \"Additional Skill Screen\" formatted as an Online Application:<br><br>"
                    "Standard App ,  Wskill: " +
                    htmlEscaped(screen.wskill) + " ,  Title: " + htmlEscaped(trimmed(screen.title)) + "<br>",
            .html = true,
            .attachments = {file}};
}

} // namespace talvs::setup
