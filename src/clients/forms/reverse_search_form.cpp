/*
 * Keeps a list of job titles and prints the clients that have any of them, as a report or as
 * mailing labels. The list is in `home_`, and the grid's cursor `criteria_` works on the same
 * table, so titles() reads what was added or erased there. Both print commands go through
 * search(), which reads the titles afresh at each click.
 */
#include "clients/forms/reverse_search_form.h"

#include "employees/widgets/pickers.h"
#include "platform/core/text.h"
#include "platform/printing/report.h"

namespace talvs::clients {

// `criteria_` is built from `home_`, so `home_` must stay declared before it in the class.
ReverseSearchForm::ReverseSearchForm(Workstation& station, std::string alocation)
    : Screen(station, "Reverse Search Criteria"), home_(station.home.asNewOwner()), criteria_(*this, home_, arsrch)
{
    const auto printReport = [this, alocation] { print(Report{"srchcli", search()}.set("alocation", alocation)); };
    const auto printLabels = [this, alocation] {
        print(Report{"revsearch", labelsFor(search())}.set("alocation", alocation));
    };
    setContents(Column{
        Label{"Finds the clients that employ any of these titles."}.tone(Tone::Muted),
        Grid{criteria_, {column("Include In Search", &Arsrch::sname)}}.rows(10).whenEmpty("Add a title to look for"),
        Row{Button{"Add", [this] { add(); }},
            Button{"Del", [this] { erase(); }}.onRightClick("erase all", [this] { eraseAll(); }).needsRow(criteria_),
            Stretch{}, Button{"Search/Print", printReport}.onRightClick("mailing labels", printLabels).primary()},
    });
}

std::set<std::string> ReverseSearchForm::titles() const
{
    std::set<std::string> titles;
    home_.from(arsrch).each([&](const Arsrch& criterion) { titles.insert(trimmed(criterion.sname)); });
    return titles;
}

void ReverseSearchForm::add()
{
    // A picker left without a choice gives an empty title, which is dropped like one that is
    // already listed.
    const std::string title = trimmed(employees::locaddsk(db()).value_or(""));
    if (!title.empty() && !titles().contains(title))
        criteria_.append({.sname = title});
}

void ReverseSearchForm::erase()
{
    // Declared outside the try block so that the row stays locked while the question is open and
    // until the removal is done.
    Lock held;
    try {
        held = home_.lockRow(arsrch, criteria_.key());
    } catch (const InUse&) {
        throw Refusal("This record could not be locked!!!?", "Record Not Erased?");
    }
    if (askYesNo("Are your sure you want to erase this record?", "Erase a record?"))
        criteria_.remove();
}

void ReverseSearchForm::eraseAll()
{
    if (askYesNo("Are your sure you want to erase all the records?", "Erase All?"))
        home_.from(arsrch).remove();
}

std::vector<Srchcli> ReverseSearchForm::search() const
{
    return clientsWithTitles(db(), titles(), can(Right::ViewStaff));
}

} // namespace talvs::clients
