// The paycards' entries of the menu.
#include "shell/screens/directdeposit.h"

#include "shell/main/menu_table.h"
#include "shell/workstation.h"

namespace talvs::menus {
namespace {

using namespace menu_steps;

/// Opens the paycard upload with `lvar`: the layout of card account numbers, or of card numbers.
MenuStep paycardUpload(bool lvar)
{
    MenuStep step([lvar](Workstation& station) { return station.open(screens::paycard_cardsend, lvar), true; });
    step.screen = screens::paycard_cardsend.name;
    return step;
}

} // namespace

void directdeposit(MenuTable& menu)
{
    constexpr Right paycards = Right::PayrollDirectDeposit;
    menu.put({"Integrated Solutions"}, 30,
             {
                 separator,
                 entry("Paycard Verification", paycards, screens::paycard_verify),
                 entry("Upload Paycard Data", paycards, paycardUpload(false)),
                 entry("Upload Account # Paycard Data", paycards, paycardUpload(true)),
                 // A program that is not part of the system, which the entry says is not available.
                 entry("Upload Paycard W2 Data", paycards, "w2upload"),
             });
}

} // namespace talvs::menus
