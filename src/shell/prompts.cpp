#include "shell/prompts.h"

#include "data/employees.h"
#include "platform/desktop/desktop.h"
#include "shell/screen.h"

namespace talvs {
namespace {

constexpr auto noAccess = "No Access Allowed";
constexpr PromptCancel noCancel = PromptCancel::None;

} // namespace

// The text prompts have no Cancel: Enter or Tab confirms, and the close box or Escape leaves them unconfirmed.

std::string getname()
{
    std::string name;
    const bool confirmed = prompt("Find By Name", "", field(name, Unstored::Search).limit(31).upperCase(), noCancel);
    return confirmed ? name : "";
}

std::string getnumb()
{
    std::string number;
    const bool confirmed = prompt("Find By #", "", field(number, Unstored::Search).limit(9).digitsOnly(), noCancel);
    return confirmed ? number : "";
}

std::string getacode()
{
    std::string code;
    return prompt("Enter A Code", "", field(code, Unstored::Search).limit(25), noCancel) ? code : "";
}

std::string getstring(const std::string& title, const std::string& initial, const Feeds& feeds)
{
    std::string text = initial;
    return trimmed(prompt(title, "", field(text, feeds).characters(60), noCancel) ? text : initial);
}

bool getstring(const std::string& title, const std::string& initial, const Feeds& feeds,
               const std::function<void(const std::string&)>& store)
{
    std::string text = initial;
    const Action confirm = [&] { store(trimmed(text)); };
    return prompt(title, "", field(text, feeds).characters(60), confirm, noCancel);
}

Decimal markup(Decimal percent)
{
    // The box opens on the markup as it stands, outside the range or with more places than it shows: only what is
    // typed is held to the range, and what nobody typed comes back as it went in.
    Decimal typed = percent;
    // Wide enough for a markup far beyond the range, such as 499,900.00 on a bill rate of 5,000.00 over 1.00.
    const Field box = field(typed).limit(5).range(0, 999).spinner(0.5_d).characters(12);
    // Like the text prompts it has no Cancel: however it closes, the markup is what the box holds once left.
    prompt("Enter Markup %", "Enter the % to markup the payrate:  ", box, noCancel);
    return typed;
}

Decimal markedUpRate(Decimal payRate, Decimal billRate)
{
    const bool hasMarkup = payRate > 0 && billRate > 0;
    const Decimal implied = hasMarkup ? (billRate / payRate - 1) * 100 : Decimal();
    const Decimal chosen = markup(implied);
    // The markup as it opened leaves the rate as it is, and does not move it by what its division lost.
    if (hasMarkup && chosen == implied)
        return billRate;
    return payRate * (chosen / 100 + 1);
}

std::string getjobno(const std::vector<std::string>& jobNumbers, const std::string& current)
{
    return pickText("Which Joborder", "Job Order", jobNumbers, current).value_or(current);
}

void browgrid(Workstation& station, const TableInfo& table)
{
    Screen viewer(station, "Talvs Mail Merge Data Viewer");
    AnyCursor rows(viewer, viewer.db(), table);
    viewer.setContents(Column{
        Grid{rows}.editable(),
        Row{Button{"&Add Blank", [&rows] { rows.appendBlank(); }}, Stretch{}, CloseButton{}},
    });
    viewer.setOpeningSize(900, 560);
    viewer.exec();
}

Field mailField(Workstation&, Field box)
{
    return box.mailLink([](const std::string& address) {
        if (!openMailDraft({.to = {address}}))
            throw Refusal("No mail program is set up on this workstation.", "Error");
    });
}

bool confirmAdd(const std::string& title)
{
    return confirm("Are your sure you want to add a record?", title);
}

bool confirmErase(const std::string& title)
{
    return confirm("Are your sure you want to erase this record?", title);
}

void refuseAccess()
{
    throw Refusal("You are not authorized entry into this area", noAccess);
}

void requireVisibleEmployee(const Workstation& station, const std::string& emp_number)
{
    if (station.can(Right::ViewStaff))
        return;
    if (const std::optional<Premploy> employee = findEmployee(station.db(), emp_number); employee && isStaff(*employee))
        throw Refusal("You are not authorized to view staff records!", noAccess);
}

} // namespace talvs
