/*
 * Ties six screen names to the single class AccrualForm; the arguments given here decide which
 * calculator a name opens.
 */
#include "benefits/forms/screens.h"

#include "benefits/forms/accrual_form.h"
#include "shell/registry.h"
#include "shell/screens/benefits.h"

namespace talvs::benefits {

void registerScreens(ScreenRegistry& registry)
{
    registry.modal<AccrualForm>(screens::figvac, Kind::Vacation, Reach::Everyone);
    registry.modal<AccrualForm>(screens::figsick, Kind::SickPay, Reach::Everyone);
    registry.modal<AccrualForm>(screens::payfigvac, Kind::Vacation, Reach::Batch);
    registry.modal<AccrualForm>(screens::payfigsick, Kind::SickPay, Reach::Batch);
    // Only the kind is fixed for these two: the employee number must come from whoever opens the
    // screen.
    registry.modal<AccrualForm>(screens::epayfigvac, Kind::Vacation);
    registry.modal<AccrualForm>(screens::epayfigsick, Kind::SickPay);
}

} // namespace talvs::benefits
