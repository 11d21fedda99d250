/*
 * Shows a tick and a folder box for each history year and starts the rebuild with what they hold.
 * The ticks change years_ directly, while the folders are edited in folders_. The two lists run in
 * parallel and are joined by position when the file is made.
 */
#include "yearend/forms/history_form.h"

namespace talvs::yearend {

HistoryForm::HistoryForm(Workstation& station) : Screen(station, "Create Payroll History File")
{
    years_ = historyYears(db());
    for (const HistoryYear& year : years_)
        folders_.push_back(year.folder.string());

    // Both lists are complete before the boxes are made, because the boxes work on their elements
    // and a growing vector would move them.
    std::vector<Labelled> boxes;
    for (std::size_t at = 0; at < years_.size(); ++at)
        boxes.emplace_back(tick(std::to_string(years_[at].year), years_[at].chosen),
                           field(folders_[at], Unstored::FileName)
                               .named("Folder " + std::to_string(years_[at].year))
                               .tip("The year folder whose check history is added; right click to pick it")
                               .onRightClick("Pick a folder", [this, at] { pickFolder(at); })
                               .characters(48));
    setContents(Column{
        Label{"Each chosen year adds the checks of its folder's history, from the first year down."}.wrapped().tone(
            Tone::Muted),
        Group{"Years", Fields(std::move(boxes))},
        Row{Stretch{}, Button{"Create The History File", [this] { create(); }}.primary()},
    });
    setOpeningSize(640, 0);
}

void HistoryForm::pickFolder(std::size_t year)
{
    const std::optional<std::filesystem::path> chosen =
        chooseFile({.kind = FileQuestion::Kind::Folder, .title = "Year Folder", .start = db().directory()});
    folders_[year] = chosen ? chosen->string() : std::string();
}

void HistoryForm::create()
{
    // The answer is the button's position, so 0 is OK and anything else stops here.
    if (showMessage({.text = "Are you sure?",
                     .title = "Ready To Create Payroll History File",
                     .icon = Icon::Stop,
                     .buttons = {"OK", "Cancel"}}) != 0)
        return;
    // The copy takes the ticks along and receives the typed folders, so years_ keeps the folders
    // first proposed.
    std::vector<HistoryYear> years = years_;
    for (std::size_t at = 0; at < years.size(); ++at)
        years[at].folder = folders_[at];
    buildHistory(db(), years);
}

} // namespace talvs::yearend
