/*
 * Runs one dialog over two rows of the same employee, the main record and the extra facts, with
 * the boxes bound to a cursor on each.
 */
#include "assignments/widgets/placement.h"

#include "data/employees.h"
#include "shell/screen.h"

namespace talvs::assignments {

void get_mail(Workstation& station, const std::string& emp_number)
{
    Screen form(station, "Placement Verification");
    // The extra facts are found first, because the second cursor picks its row by row id and not
    // by employee number.
    const RowId factsRow = extraFacts(form.db(), emp_number).rowId;
    Cursor<Premploy> employee{form, premploy, {}, col(&Premploy::emp_number) == emp_number};
    Cursor<AddEmpInfo> facts{form, add_emp_info, {}, rowId() == factsRow};

    form.setContents(Column{
        Fields{{"Enter the mail code for this employee:", field(employee, &Premploy::mail).upperCase()}},
        Group{"Verified",
              Row{Column{tick("W4", employee, &Premploy::wfour).tip("Employee Has A W4"),
                         tick("I9", employee, &Premploy::inine).tip("Employee Has An I9"),
                         tick("References", employee, &Premploy::refcheck).tip("Employee References Are Checked"),
                         tick("E-Verify", facts, &AddEmpInfo::log4).tip("Employee Has Been E-Verified ")},
                  Stretch{},
                  Label{"A missing check mark,\nindicates information\nhas not been verified."}.tone(Tone::Muted)}},
        Row{Stretch{}, OkButton{"Ok"}},
    });
    // The controls work on the two local cursors, so the dialog must be over before this function
    // returns and destroys them.
    form.exec();
}

} // namespace talvs::assignments
