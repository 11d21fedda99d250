/*
 * Ties the screen keys to the code that answers them, so that other screens can open or call these
 * by key without including their classes. Forms are registered as modeless or modal, and prompts
 * as functions that return their answer straight to the caller. Some classes serve more than one
 * key.
 */
#include "quarterly/forms/screens.h"

#include "quarterly/forms/large_employer_form.h"
#include "quarterly/forms/prompts.h"
#include "quarterly/forms/quarter_form.h"
#include "quarterly/forms/state_lists_forms.h"
#include "quarterly/forms/state_media_forms.h"
#include "shell/registry.h"

namespace talvs::quarterly {

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<QuarterForm>(screens::quarter);
    registry.modeless<LargeEmployerForm>(screens::aca_large_employer);
    registry.function(screens::get_var, [](Workstation&, const screens::VarPrompt& asked) { return get_var(asked); });
    registry.function(screens::getlocal, [](Workstation&, const std::string& code) { return getlocal(code); });
    registry.function(screens::getlocalcdi,
                      [](Workstation&, const screens::LocalLimit& asked) { return getlocalcdi(asked); });
    registry.function(screens::gsname, [](Workstation&, const std::string& state) { return gsname(state); });
    registry.function(screens::getpayment,
                      [](Workstation&, const screens::Remittance& asked) { return getpayment(asked); });
    // A caller may name a database to pick payees from; without one, the station's own is used.
    registry.function(screens::get_qapc, [](Workstation& station, const std::optional<Database>& db) {
        return get_qapc(db.value_or(station.db()));
    });

    // The state quarterly wage files
    registry.modal<ChooseMagMediaForm>(screens::choose_mag_media);
    // Two keys lead to the same form, so a change to it affects both.
    registry.modal<NevadaForm>(screens::magqtr99NV);
    registry.modal<NevadaForm>(screens::magqtr03nv);
    registry.modal<MagMediaForm>(screens::magqtr99CA);
    registry.modal<MagStateInfoForm>(screens::magstateinfo);
    registry.function(screens::statelist, [](Workstation&, const std::string& held) { return statelist(held); });
    registry.modal<ErrStateForm>(screens::errstate);
    registry.function(screens::geqstate,
                      [](Workstation&, const screens::StateQuestion& asked) { return geqstate(asked); });
    registry.function(screens::sqpaths, [](Workstation& station) { return sqpaths(station); });
    // The flag goes to the form as beforeMerge. This key opens the editable list, while sqpaths
    // above builds the same class with true.
    registry.modal<DataDirectoriesForm>(screens::w2paths, false);
    // One class under two keys, told apart only by the flag handed to its constructor.
    registry.modal<StateReconciliationForm>(screens::qrecscrs, false);
    registry.modal<StateReconciliationForm>(screens::qrecscrsu, true);
    registry.modeless<NewHireForm>(screens::gamag);
}

} // namespace talvs::quarterly
