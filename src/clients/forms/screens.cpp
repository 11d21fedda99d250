/*
 * Enters the client screens in the registry, each under the name that opens it, as a modal form, a
 * modeless form or a plain function.
 */
#include "clients/forms/screens.h"

#include "clients/forms/activity_form.h"
#include "clients/forms/client_form.h"
#include "clients/forms/departments_form.h"
#include "clients/forms/directions_form.h"
#include "clients/forms/reverse_search_form.h"
#include "clients/widgets/client_log.h"
#include "clients/widgets/pickers.h"
#include "employees/widgets/name_mover.h"
#include "shell/registry.h"

namespace talvs::clients {

void registerScreens(ScreenRegistry& registry)
{
    registry.modal<ClientForm>(screens::clientad);
    registry.modeless<SalesLog>(screens::arcontac);
    registry.modal<DepartmentsForm>(screens::clidept);
    registry.modeless<ActivityForm>(screens::cliemp);
    // The form comes from the employee screens; the caption and titlesOf make it edit a client's
    // titles.
    registry.modal<employees::NameMoverForm>(screens::aradskl, employees::MovedList{"Titles", titlesOf});
    registry.modeless<ReverseSearchForm>(screens::srchcli);
    registry.modal<DirectionsForm>(screens::dirc);
    // brwcli is a function that returns a pick, not a screen class.
    registry.function(screens::brwcli, brwcli);
}

} // namespace talvs::clients
