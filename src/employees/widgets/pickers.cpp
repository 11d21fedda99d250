/*
 * Opens the pick lists of the employee screens and turns the picked row into a number and name, a
 * single text, or a cursor move. The employee lists run through pickEmployee, which adds the staff
 * restriction to whatever condition its caller gives; the phone list passes the same right to
 * findByPhone instead. The code tables share pickName. A cancelled list generally comes back as an
 * empty optional, whereas getstat returns the status it was given and findSkillScreen leaves its
 * cursor alone.
 */
#include "employees/widgets/pickers.h"

#include "data/carriers.h"
#include "data/checks.h"
#include "data/code_tables.h"
#include "data/statuses.h"
#include "employees/lookups.h"
#include "platform/forms/kit.h"
#include "platform/forms/one_empty_row.h"
#include "shell/workstation.h"

namespace talvs::employees {

namespace {

GridColumn nameColumn()
{
    return column("Name", &Pradmin::emp_name);
}

GridColumn numberColumn()
{
    return column("Number", &Pradmin::emp_number);
}

enum class WhenNone { ShowsNoRow, ShowsOneEmptyRow };

// The order and the column layout are independent: locempNameFirst shows the name first but still
// sorts by number. The empty default condition leaves the staff restriction as the one filter.
Pick pickEmployee(Workstation& station, GridColumns columns, Order order, const std::string& current,
                  const Term& condition = {}, WhenNone none = WhenNone::ShowsNoRow)
{
    constexpr auto title = "Locate An Employee";
    const Database& db = station.db();
    // The caller's condition comes first, so that the engine looks for staff only among the rows that meet it.
    const Term shown = condition && ofVisibleEmployee(db, &Pradmin::emp_number, station.can(Right::ViewStaff));
    // The test uses the full condition, so a fragment that matches just staff whom this user may
    // not see counts as no match and opens the one-row list too.
    if (none == WhenNone::ShowsOneEmptyRow && !db.from(pradmin).where(shown).exists())
        return showOneEmptyRow<Pradmin>(title, std::move(columns));
    const auto picked = Picker{title, db, pradmin, std::move(columns)}
                            .where(shown)
                            .orderBy(std::move(order))
                            .startAt(&Pradmin::emp_number, current)
                            .pick();
    // The number goes first and the name second, whatever the order of the columns on the screen.
    return picked ? Pick({picked->emp_number, picked->emp_name}) : std::nullopt;
}

template <class R>
std::optional<std::string> pickName(const Database& db, const Table<R>& table, std::string R::*name,
                                    const std::string& heading)
{
    return Picker{"Select Item", db, table, {column(heading, name)}}.orderBy({name}).pick(name);
}

} // namespace

Pick brwemp(Workstation& station, const std::string& fragment, const std::string& current)
{
    return pickEmployee(station, {nameColumn(), numberColumn()}, {&Pradmin::emp_name}, current, nameContains(fragment),
                        WhenNone::ShowsOneEmptyRow);
}

Pick locempNumberFirst(Workstation& station, const std::string& current)
{
    return pickEmployee(station, {numberColumn(), nameColumn()}, {&Pradmin::emp_number}, current);
}

Pick locempNameFirst(Workstation& station, const std::string& current)
{
    return pickEmployee(station, {nameColumn(), numberColumn()}, {&Pradmin::emp_number}, current);
}

Pick locempmnum(Workstation& station, const std::string& current)
{
    // Holds for an employee whose emp_number occurs as snp_number in prsnapc. It becomes the first
    // half of the filter in pickEmployee, so the staff restriction still applies.
    const Term hasCheck = station.db().from(prsnapc).holds(&Check::snp_number, &Pradmin::emp_number);
    return pickEmployee(station, {numberColumn(), nameColumn()}, {&Pradmin::emp_number}, current, hasCheck);
}

Pick locateByPhone(Workstation& station)
{
    std::string digits;
    // The prompt has no Cancel: however it closes, the list shows the numbers that hold the digits its box holds, and
    // none when it holds none.
    prompt("Enter Phone Number", "Any part of the number", field(digits, Unstored::Search).digitsOnly().limit(10),
           PromptCancel::None);
    const auto picked = Picker{"Locate A Phone Number",
                               findByPhone(station.db(), digits, station.can(Right::ViewStaff)),
                               {column("Phone", &PhoneMatch::contact), column("Name", &PhoneMatch::name),
                                column("Number", &PhoneMatch::emp_number)}}
                            .closingSelects()
                            .pick();
    return picked ? Pick({picked->emp_number, picked->name}) : std::nullopt;
}

std::string getstat(const std::string& current)
{
    // Starting from the present status means that closing the form without a click hands it back
    // unchanged.
    std::string chosen = current;
    Form form("Select A Status");
    Handle pressed;
    Items buttons;
    for (const Status& status : statuses) {
        // The status is captured by copy because the loop variable is gone when the button is
        // clicked; chosen and form can be captured by reference because they live until exec
        // returns.
        Button button(status.code, [&, status] {
            chosen = status.code;
            form.accept();
        });
        // The handle is attached just to the button of the present status. When current matches no
        // code, it has no widget, and the form opens without moving the focus.
        if (current == status.code)
            button.primary().as(pressed);
        buttons.push_back(button);
    }
    form.setContents(Tiles{4, buttons});
    if (pressed.widget())
        form.onOpen([&] { pressed.focus(); });
    form.exec();
    return chosen;
}

std::optional<std::string> pickCarrier(const Database& db, const std::string& current)
{
    return Picker{"Cell Phone Carrier for Text Messages", db, cellphone, {column("Carrier", &Cellphone::carrier)}}
        .startAt(&Cellphone::carrier, current)
        .pick(&Cellphone::carrier);
}

std::optional<std::string> locsoft(const Database& db)
{
    return pickName(db, softskil, &Softskil::so_applica, "Testing Skill");
}

std::optional<std::string> locaddsk(const Database& db)
{
    return pickName(db, addskill, &Addskill::sname, "Optional Skill");
}

std::optional<std::string> loccity(const Database& db)
{
    return pickName(db, prcities, &Prcities::city, "Location");
}

void findSkillScreen(AnyCursor& screens, By by, const std::string& jobno)
{
    // The list works on copies of the records, so browsing it does not move the cursor that the
    // calling screen is showing.
    std::vector<Jskill> held;
    for (const AnyRecord& screen : screens.records())
        held.push_back(screen.as<Jskill>());
    GridColumns columns{column("Title", &Jskill::title), column("Letter", &Jskill::wskill)};
    // The job number is the same on each row, so the column ignores the record. The text is
    // captured by copy and does not depend on the caller's string.
    if (!jobno.empty())
        columns.push_back(column("Job Number", [jobno](const Jskill&) { return jobno; }));
    // The letter is picked even when the list is sorted by title, because it is the key by which
    // the cursor is searched afterwards.
    const auto letter = Picker{"Locate A Skill Screen", held, columns}
                            .orderBy({by == By::Name ? &Jskill::title : &Jskill::wskill})
                            .startAt(&Jskill::wskill, screens.get(&Jskill::wskill).text())
                            .pick(&Jskill::wskill);
    if (letter)
        screens.find(col(&Jskill::wskill) == *letter);
}

} // namespace talvs::employees
