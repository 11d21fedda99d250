/*
 * Opens two modal windows over the lines of a card table, one showing which lines pass their
 * checks, the other an employee's hours and rates for correction. Both put a cursor of their own
 * on the table, so the caller's cursor does not move with them. showValidity() hands back the line
 * it ended on for the caller to go to, while showotdt() returns nothing and its edits go into the
 * lines themselves.
 */
#include "timecards/widgets/line_lists.h"

#include "shell/screen.h"
#include "timecards/overtime.h"
#include "timecards/reports.h"
#include "timecards/widgets/line_hours.h"

namespace talvs::timecards {

RowId showValidity(Workstation& station, const CardTable& cards, const Order& order, RowId current)
{
    Screen window(station, "Transaction Validity");
    AnyCursor lines(window, window.db(), cards.table, order);
    lines.goTo(current);

    GridColumns columns{column("Client", cards.clientName).characters(32),
                        column("Emp #", &TimecardLine::employee),
                        column("Name", &TimecardLine::emplname).characters(24),
                        column("Emp", cards.validEmployee),
                        column("Cust", cards.validClient),
                        column("Skill", cards.validSkill),
                        column("Code", cards.validCode),
                        column("Rec", cards.validRecord)};
    // Compares addresses, so it asks whether this is the postempt table itself. The two columns
    // are members of Postempt and must not be applied to rows of another table.
    if (&cards.table == &postempt) {
        columns.push_back(column("Pay", &Postempt::prprocess).editable());
        columns.push_back(column("Bill", &Postempt::arprocess).editable());
    }
    const auto tone = [&cards](const Record& line) {
        return cards.table.type()[cards.validRecord].get(line).flag() ? Tone::Normal : Tone::Alert;
    };
    window.setContents(Column{
        Grid{lines, columns}.rows(16).rowTone(tone).whenEmpty("No cards").onDoubleClick([&window] { window.accept(); }),
        Row{Stretch{}, CloseButton{}},
    });
    // Returns once the window is closed. How it was closed is not looked at, so a double click and
    // the close button both hand back the line the cursor stands on.
    window.exec();
    return lines.key();
}

void showotdt(Workstation& station, const CardTable& cards, const std::string& employee)
{
    Screen window(station, "Employee May Require Overtime");
    AnyCursor lines(window, window.db(), cards.table, {&TimecardLine::employee});
    // The cursor is ordered by employee number, so this employee's lines stand together and the
    // grid opens at the first of them. The others remain in the list.
    lines.find(col(&TimecardLine::employee) == employee);

    const AnyQuery worked = workedLines(window.db(), cards, employee);
    // Name and number are the same on the employee's lines, so the largest value serves to get one
    // text out of many rows.
    const auto summary = [&worked](std::string TimecardLine::*text) {
        return shownValue([&worked, text] { return worked.largest(text); });
    };
    const GridColumns columns{column("Company", cards.clientName).characters(26).readOnly(),
                              column("Reference", &TimecardLine::reference).characters(14).readOnly(),
                              column("Weekend", &TimecardLine::wkenddate).readOnly(),
                              column("Code", &TimecardLine::transcode).trimmed().upperCase(),
                              // The units go into the line as typed, so they take what the line's HOURS take.
                              lineHours(column("Units", &TimecardLine::units)).characters(7),
                              column("Payrate", &TimecardLine::payrate).withSign().characters(9),
                              column("Billrate", &TimecardLine::billrate).withSign().characters(9)};
    // The grid shows no names, so the lines of other employees are set apart.
    const auto tone = [&employee](const TimecardLine& line) {
        return line.employee == employee ? Tone::Normal : Tone::Muted;
    };
    // Declared before the contents, which bind it to the grid through as(). The cursor can be put
    // there only once the window opens, hence the onOpen handler below.
    Handle grid;
    window.setContents(Column{
        Fields{{"NAME:", summary(&TimecardLine::emplname).characters(26)},
               {"SSN", summary(&TimecardLine::employee).characters(9)},
               {"UNITS", shown([&worked] { return worked.sum(&TimecardLine::units); }).blankZero().characters(6)}}
            .across(3),
        Grid{lines, columns}.editable().unsorted().rows(10).rowTone(tone).as(grid),
        Row{Button{"&PRINT", [&] { window.print(overtimeSummary(window.db(), cards, employee)); }}, Stretch{},
            CloseButton{}},
    });
    window.onOpen([&grid] { grid.focus(); });
    window.exec();
}

} // namespace talvs::timecards
