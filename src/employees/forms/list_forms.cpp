/*
 * Edits lists of an employee's skills, where each name is picked from a code table. NameGridForm
 * supplies the cursor, kept to the employee's number, and the Add and Del buttons; each derived
 * form passes layOut its grid, its list and its picker.
 */
#include "employees/forms/list_forms.h"

#include "employees/widgets/pickers.h"
#include "employees/widgets/skill_panels.h"
#include "shell/dates.h"

namespace talvs::employees {

NameGridForm::NameGridForm(Workstation& station, const char* title, const TableInfo& table, ColumnRef name,
                           const std::string& number)
    : Screen(station, title), rows_(*this, db(), table, {col(name)}, col("emp_number") == number), name_(name)
{
}

void NameGridForm::layOut(Grid grid, const NameList& list, PickName pick)
{
    // The list and picker are copied into the action, which runs long after layOut has returned.
    const auto add = [this, list, pick] {
        // A cancelled pick and a blank name both come out empty and add nothing.
        const std::string name = trimmed(pick(db()).value_or(""));
        if (name.empty())
            return;
        list.add(name);
        // Moves to the row just added, trimming the stored name so that padding does not prevent
        // the match.
        rows_.find(trimmed(col(name_)) == name);
    };
    setContents(Column{
        grid.rows(10),
        Row{Button{"Add", add}, Button{"Del", [this] { rows_.remove(); }}.needsRow(rows_), Stretch{}, CloseButton{}},
    });
}

TestingSkillsForm::TestingSkillsForm(Workstation& station, const std::string& number)
    : NameGridForm(station, "Testing Skills", prsoftsk, &Prsoftsk::softname, number)
{
    layOut(testScoresGrid(rows_, "Name"), testingSkillsOf(db(), number), locsoft);
}

OptionalSkillsForm::OptionalSkillsForm(Workstation& station, const std::string& number)
    : NameGridForm(station, "Optional Skills", pradskl, &Pradskl::sname, number)
{
    const auto pickExpiry = [this] { rows_.set(&Pradskl::date, datepick(*this, rows_.get(&Pradskl::date).date())); };
    layOut(Grid{rows_,
                {column("Optional Skills", &Pradskl::sname).characters(30),
                 column("Exp. Date", &Pradskl::date).editable().onRightClick("choose a date", pickExpiry)}}
               .whenEmpty("No optional skills"),
           optionalSkillsOf(db(), number), locaddsk);
}

} // namespace talvs::employees
