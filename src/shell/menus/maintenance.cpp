// The maintenance entries of the menu.
#include "shell/screens/maintenance.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void maintenance(MenuTable& menu)
{
    constexpr auto ssnAlert =
        "Please ensure Federal and State form compliance is adhered to prior to modifying the Employee SSN. ";
    // Pack Data, Free Disk Space and Repair A Table share one right, so granting it opens all
    // three. Where an entry has a confirmation, it is listed after the right and ahead of the
    // screen; keep it there, because the question has to come before the screen opens.
    menu.put(
        {"Maintenance"}, 20,
        {
            separator,
            entry("Change Employee SSN#", Right::ChangeSsn, confirmed(ssnAlert, "Alert"), screens::chgssn),
            separator,
            entry("Applicant Purge", Right::Purge, screens::purgenew),
            separator,
            entry("Pack Data", Right::PackData,
                  confirmed("Are your sure you want to pack the talvs data?", "Pack Talvs Data"), screens::vpackdat),
            entry("Free Disk Space", Right::PackData,
                  confirmed("Are your sure you want to Free Disk Space?", "Free Disk Space?"), screens::deletemp),
            entry("Repair A Table", Right::PackData, screens::repair),
            entry("Run Alternate Program", Right::RunAlternateProgram, screens::runprog),
            separator,
            entry("Edit Misc Transactions", Right::EditMiscTransactions, screens::voidit),
        });
    // Shares its right with the Report Editor, which shell() puts into this menu at 40.
    menu.put({"Maintenance"}, 50, {entry("Adjust A Report Layout", Right::ReportEditor, screens::report_adj)});
}

} // namespace talvs::menus
