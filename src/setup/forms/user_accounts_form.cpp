/*
 * Builds the rights window from the catalogue instead of a fixed layout. The methods pages and
 * contents call each other down to the pages without subpages, where boxes makes a tick for each
 * right on the users_ cursor.
 */
#include "setup/forms/user_accounts_form.h"

#include "platform/core/text.h"

namespace talvs::setup {

constexpr std::size_t boxesToAColumn = 12;

UserAccountsForm::UserAccountsForm(Workstation& station) : UserScreen(station)
{
    layOut(pages(rightsCatalogue()), {{"Commission", field(users_, &Datadict::commision)}});
    setOpeningSize(940, 0);
}

Item UserAccountsForm::pages(const std::vector<RightsPage>& catalogue)
{
    std::vector<Page> tabs;
    for (const RightsPage& page : catalogue)
        tabs.push_back({page.caption, contents(page)});
    return Pages{tabs};
}

Item UserAccountsForm::contents(const RightsPage& page)
{
    Items items;
    if (!page.heading.empty())
        items.push_back(Label{page.heading}.bold());
    // A page with subpages shows those in place of its own boxes, so boxes listed on it as well
    // would not appear.
    items.push_back(page.subPages.empty() ? boxes(page.boxes) : pages(page.subPages));
    if (!page.footnote.empty())
        items.push_back(Label{page.footnote}.tone(Tone::Muted));
    return Column(items);
}

Item UserAccountsForm::boxes(const std::vector<RightBox>& rights)
{
    Items items;
    for (const RightBox& box : rights) {
        Items line{tick(box.caption, users_, rightColumn(box.right)).tip(box.tip)};
        if (!box.notes.empty())
            line.push_back(Label{joined(box.notes, ", ")}.tone(Tone::Muted));
        items.push_back(Row(line));
    }
    // Twelve boxes stay in one column; a thirteenth makes two, filled downwards.
    return Group{"", Tiles{rights.size() > boxesToAColumn ? 2 : 1, items}.downwards()};
}

} // namespace talvs::setup
