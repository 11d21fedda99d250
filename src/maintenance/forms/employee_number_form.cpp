/*
 * Asks for an old and a new employee number and carries out the change under locks taken
 * beforehand.
 */
#include "maintenance/forms/employee_number_form.h"

#include "data/employees.h"
#include "maintenance/employee_number.h"
#include "platform/forms/buttons.h"
#include "platform/forms/field.h"
#include "platform/forms/form.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"

namespace talvs::maintenance {
namespace {

struct Numbers {
    // Nine blanks stand for no entry. A new number left that way is refused by
    // renumberingRefusal(), which is how the dialog is abandoned.
    std::string oldnumber = std::string(9, ' ');
    std::string newnumber = std::string(9, ' ');
};

/// `getnssn`: the two numbers. It has no Cancel: leaving the new number empty abandons the change.
Numbers askNumbers()
{
    Numbers numbers;
    Form dialog("Social Security Number");
    dialog.setContents(Column{
        Fields{{"Enter Old SSN#", field(numbers.oldnumber, &Premploy::emp_number).upperCase()},
               {"Enter New SSN#", field(numbers.newnumber, &Premploy::emp_number).digitsOnly()}},
        Row{Stretch{}, Button{"Ok", [&dialog] { dialog.accept(); }}.primary()},
    });
    dialog.exec();
    return numbers;
}

} // namespace

void changeEmployeeNumber(Workstation& station)
{
    const Database db = station.db().asNewOwner();
    // Held until the function returns, so the locks cover the dialog, the test and the rewriting.
    const std::vector<Lock> locks = lockForRenumbering(db);
    const Numbers numbers = askNumbers();
    // Asked here so that a refusal appears as a wait message; the same reason found inside
    // renumber() would come as an exception.
    if (const auto refusal = renumberingRefusal(db, numbers.oldnumber, numbers.newnumber)) {
        waitMessage(*refusal);
        return;
    }
    renumber(db, numbers.oldnumber, numbers.newnumber);
}

} // namespace talvs::maintenance
