#include "quarterly/forms/screens.h"

#include "quarterly/forms/large_employer_form.h"
#include "quarterly/forms/prompts.h"
#include "quarterly/forms/quarter_form.h"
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
    registry.function(screens::get_qapc, [](Workstation& station, const std::optional<Database>& db) {
        return get_qapc(db.value_or(station.db()));
    });
}

} // namespace talvs::quarterly
