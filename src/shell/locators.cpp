/*
 * Runs the shell's pick lists and turns the chosen row into a number and a name. A locator builds
 * a Picker from a table and its columns and adds a filter where the user's rights or the kind of
 * record call for one; most then pass it to locate, which sorts, positions and runs it. When no
 * row is picked, the answer is nullopt. The two button builders at the end put such searches on a
 * form.
 */
#include "shell/locators.h"

#include "data/banking.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/employees.h"
#include "data/payables.h"
#include "data/skill_screens.h"
#include "platform/forms/one_empty_row.h"
#include "shell/workstation.h"

namespace talvs {
namespace {

/// Runs a picker in the order asked for, and answers with the number and name of one row.
template <class R>
Pick locate(Picker<R> picker, std::string R::*number, std::string R::*name, const std::string& current,
            By by = By::Name)
{
    // Only the sort follows `by`; the start is found by number in both orders. By name, employees
    // are sorted on emp_name, yet the list opens on the row whose emp_number is current.
    const std::optional<R> row = picker.orderBy({by == By::Name ? name : number}).startAt(number, current).pick();
    return row ? Pick({(*row).*number, (*row).*name}) : std::nullopt;
}

/// The twins by number show their last column, the number, first.
GridColumns arranged(GridColumns columns, By by)
{
    // Name, Location, Number becomes Number, Name, Location. The list must hold at least one
    // column, since end() - 1 becomes the new front.
    if (by == By::Number)
        std::rotate(columns.begin(), columns.end() - 1, columns.end());
    return columns;
}

template <class R>
Pick locateEmployee(const Database& db, const Table<R>& table, const Term& visible, const std::string& current, By by)
{
    Picker picker{"Locate An Employee", db, table, {column("Name", &R::emp_name), column("Number", &R::emp_number)}};
    return locate(picker.where(visible), &R::emp_number, &R::emp_name, current, by);
}

} // namespace

Pick locemp(Workstation& station, const std::string& current, By by)
{
    const Database& db = station.db();
    const bool seesStaff = station.can(Right::ViewStaff);
    // The two orders read different tables. The condition on premploy applies to its own rows,
    // while pradmin is filtered through its emp_number, so a change to who is visible has to reach
    // both terms.
    if (by == By::Number)
        return locateEmployee(db, premploy, visibleEmployees(seesStaff), current, by);
    return locateEmployee(db, pradmin, ofVisibleEmployee(db, &Pradmin::emp_number, seesStaff), current, by);
}

Pick locclient(Workstation& station, const std::string& current, By by)
{
    const GridColumns columns{column("Name", &Arcustmr::name), column("Location", &Arcustmr::location),
                              column("Number", &Arcustmr::number)};
    // One term serves both the test for existence and the list, so the two cannot disagree on
    // which clients count.
    const Term shown = visibleClients(station.can(Right::ViewStaff));
    // With no client to show, the twin by number lists one empty row; the twin by name an empty list.
    if (by == By::Number && !station.db().from(arcustmr).where(shown).exists())
        return showOneEmptyRow<Arcustmr>("Locate A Client", arranged(columns, by));
    Picker picker{"Locate A Client", station.db(), arcustmr, arranged(columns, by)};
    picker.where(shown);
    return locate(picker, &Arcustmr::number, &Arcustmr::name, current, by);
}

Pick locskill(Workstation& station, const std::string& current, By by)
{
    const GridColumns columns{column("Skill", &Prskill::skill_text), column("Code", &Prskill::skill_code)};
    return locate(Picker{"Locate An Employee Skill", station.db(), prskill, columns}, &Prskill::skill_code,
                  &Prskill::skill_text, current, by);
}

Pick locjobtype(Workstation& station, const std::string& current)
{
    const GridColumns columns{column("Skill Screen", &Jskill::title), column("Letter", &Jskill::wskill)};
    Picker picker{"Select A Skill", station.db(), jskill, columns};
    // These buttons carry rows built here, not read from jskill. They fill wskill and title
    // because those are the two fields that locate reads from the result.
    picker.button("Clerical", Jskill{.wskill = skill_type::clerical, .title = "Clerical"})
        .button("Industrial", Jskill{.wskill = skill_type::industrial, .title = "Industrial"});
    return locate(picker, &Jskill::wskill, &Jskill::title, current);
}

Pick locap(Workstation& station, const std::string& current)
{
    const GridColumns columns{column("Name", &Apcustmr::name), column("Number", &Apcustmr::number)};
    Picker picker{"Find An Account Payable", station.db(), apcustmr, columns};
    // The stored code is raised to upper case first, so its own case does not matter;
    // payeekind::bankTwin has to be upper case to match.
    picker.where(upper(col(&Apcustmr::code)) != payeekind::bankTwin);
    return locate(picker, &Apcustmr::number, &Apcustmr::name, current);
}

Pick locbank(Workstation& station, const std::string& current, By by)
{
    const GridColumns columns{column("Name", &Cacct::name), column("Number", &Cacct::number)};
    return locate(Picker{"Find A Bank", station.db(), cacct, arranged(columns, by)}, &Cacct::number, &Cacct::name,
                  current, by);
}

Pick locgl(Workstation& station, const std::string& current, const AccountType& type)
{
    const GridColumns columns{column("Name", &Gl::name), column("Number", &Gl::glno),
                              column("Type", &Gl::gltype).characters(22)};
    Picker picker{"Find A GL Acct", station.db(), gl, columns};
    return locate(picker.where(type.holds(&Gl::glno)), &Gl::glno, &Gl::name, current);
}

Pick locgltyp(Workstation& station, const std::string& current)
{
    const GridColumns columns{column("Type", &Gl::gltype).characters(26), column("Name", &Gl::name),
                              column("Number", &Gl::glno)};
    Picker picker{"Find A GL Acct", station.db(), gl, columns};
    // locate sorts on one column, so this list, sorted by type and then name, runs its own picker.
    // The account number is text, and val makes the range numeric: compared as text, "10000" would
    // fall between "0" and "9999".
    const std::optional<Gl> row = picker.orderBy({&Gl::gltype, &Gl::name})
                                      .startAt(&Gl::glno, current)
                                      .where(val(col(&Gl::glno)).between(0, 9999))
                                      .pick();
    return row ? Pick({row->glno, row->name}) : std::nullopt;
}

std::optional<BankChoice> locb(Workstation& station, const std::string& except)
{
    const GridColumns columns{column("Name", &Cacct::name), column("Number", &Cacct::number)};
    Picker picker{"Find A GL Acct", station.db(), cacct, columns};
    // A blank `except` adds no condition, so all checking accounts are listed.
    if (!isBlank(except))
        picker.where(col(&Cacct::number) != except);
    const std::optional<Cacct> row = picker.orderBy({&Cacct::name}).pick();
    if (!row)
        return std::nullopt;
    return BankChoice{{row->number, row->name}, {row->lednum, row->ledname}};
}

Pick getnapcd(Workstation& station, const Table<TransactionCode>& codes, CodeRange range, const std::string& current)
{
    const GridColumns columns{column("Code", &TransactionCode::code), column("Text", &TransactionCode::text)};
    Picker picker{"Choose A Transaction Code", station.db(), codes, columns};
    const std::optional<TransactionCode> row = picker.where(range.holds(&TransactionCode::code))
                                                   .orderBy({&TransactionCode::text})
                                                   .startAt(&TransactionCode::code, current)
                                                   .pick();
    return row ? Pick({row->code, row->text}) : std::nullopt;
}

Button searchButton(const std::string& caption, std::function<void(By)> search)
{
    Button button{caption, [search] { search(By::Name); }};
    if (caption == "?")
        button.compact();
    return button.tip("Left Click by Name -- Right Click By Number").onRightClick("By Number", [search] {
        search(By::Number);
    });
}

Button pairButton(AnyCursor& cursor, const ColumnRef& number, const ColumnRef& name,
                  std::function<Pick(const std::string& current)> locate, PairCaption shows)
{
    constexpr int usualCharacters = 36;
    // The caption is computed from the cursor's current row when asked for. Number 1200 and name
    // Cash give "1200 -- Cash", or just "Cash" with PairCaption::Name. The cursor is held by
    // reference and must outlive the button.
    const auto caption = [&cursor, number, name, shows] {
        const std::string text =
            (shows == PairCaption::Name ? "" : cursor.get(number).text() + " -- ") + cursor.get(name).text();
        return shows == PairCaption::InProperCase ? proper(text) : text;
    };
    // Both columns are set in one edit of the record, so a number is not stored without its name.
    const auto store = [&cursor, number, name](const Picked& pair) {
        cursor.editRecord([&](Record& row) {
            cursor.type()[number].set(row, pair.number);
            cursor.type()[name].set(row, pair.name);
        });
    };
    // Here `locate` is the caller's function, which hides the template above. If it returns
    // nothing, the record stays as it was.
    const auto choose = [&cursor, number, locate, store] {
        if (const Pick pair = locate(cursor.get(number).text()))
            store(*pair);
    };
    // Clearing goes through the same store with an empty pair. Captions and edits both work on the
    // current row, hence needsRow.
    return Button{caption, choose}.characters(usualCharacters).needsRow(cursor).onRightClick("Clear", [store] {
        store({});
    });
}

} // namespace talvs
