/*
 * Ties each assignment screen's key to the class that shows it; the month calendar is modal, the
 * other two are modeless.
 */
#include "assignments/forms/screens.h"

#include "assignments/forms/assignment_form.h"
#include "assignments/forms/assignment_list.h"
#include "assignments/forms/month_view.h"
#include "shell/registry.h"

namespace talvs::assignments {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<AssignmentForm>(screens::assign);
    registry.modeless<AssignmentList>(screens::assignb);
    registry.modal<MonthView>(screens::month_view);
}

} // namespace talvs::assignments
