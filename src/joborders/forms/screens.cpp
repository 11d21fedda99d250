/*
 * Ties each job order screen key to the form or function that serves it, and settles whether a
 * form opens modeless or modal.
 */
#include "joborders/forms/screens.h"

#include "joborders/forms/follow_up_form.h"
#include "joborders/forms/job_order_form.h"
#include "joborders/forms/listing_form.h"
#include "joborders/forms/pricing_forms.h"
#include "shell/registry.h"

namespace talvs::joborders {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<JobOrderForm>(screens::joborder);
    registry.modal<FollowUpForm>(screens::followup);
    registry.modal<FollowUpDaysForm>(screens::foldate);
    registry.modeless<ListingForm>(screens::getordst);
    registry.function(screens::getjobstatus, getjobstatus);

    // One class serves both keys, and the argument type, client defaults or a row id, selects the
    // constructor.
    registry.modeless<DefaultRatesForm>(screens::gmwork);
    registry.modal<DefaultRatesForm>(screens::gmworkjob);
    registry.modal<MarginForm>(screens::gmcalc);
}

} // namespace talvs::joborders
