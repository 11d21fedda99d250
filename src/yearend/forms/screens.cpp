/*
 * Ties the year-end screen keys to the forms and functions that answer them, so a caller needs the
 * key and not the form's header. Forms are registered as modal screens, and the pickers and
 * prompts as functions that return a value.
 */
#include "yearend/forms/screens.h"

#include "shell/screens/yearend.h"
#include "yearend/forms/history_form.h"
#include "yearend/forms/w2_forms.h"
#include "yearend/forms/year_end_form.h"

namespace talvs::yearend {

void registerScreens(ScreenRegistry& registry)
{
    registry.modal<YearEndForm>(screens::yearend1);
    registry.modal<HistoryForm>(screens::create_prhistory_file);

    // W2s
    registry.modal<MagMediaW2Form>(screens::yearend);
    registry.modal<ChooseMagMediaW2Form>(screens::choose_mag_media_w2);
    registry.modal<FederalMagMediaForm>(screens::magw201fd);
    // One form serves two keys: false gives the short W2 page, true the yearly page with
    // initialization and purge.
    registry.modal<W2PrintForm>(screens::year2000w2, false);
    registry.modal<W2PrintForm>(screens::yearmenu, true);
    registry.modal<W2FedForm>(screens::w2fed);
    // The flag chooses between looking up by name and by number.
    registry.function(screens::locempw, [](Workstation& station) { return locempw(station.db(), false); });
    registry.function(screens::locempw_number, [](Workstation& station) { return locempw(station.db(), true); });
    registry.function(screens::locempm, [](Workstation&, const std::vector<Picked>& rows) { return locempm(rows); });
    registry.function(screens::getstate,
                      [](Workstation&, const screens::StateReport& asked) { return getstate(asked); });
    registry.function(screens::locw2fld,
                      [](Workstation&, const screens::W2FieldQuestion& asked) { return locw2fld(asked); });
    registry.function(screens::getw2cd, [](Workstation&) { return getw2cd(); });
}

} // namespace talvs::yearend
