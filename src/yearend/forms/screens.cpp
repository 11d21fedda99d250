#include "yearend/forms/screens.h"

#include "shell/screens/yearend.h"
#include "yearend/forms/history_form.h"
#include "yearend/forms/year_end_form.h"

namespace talvs::yearend {

void registerScreens(ScreenRegistry& registry)
{
    registry.modal<YearEndForm>(screens::yearend1);
    registry.modal<HistoryForm>(screens::create_prhistory_file);
}

} // namespace talvs::yearend
