// The code tables' entries of the Maintenance menu.
#include "shell/screens/setup.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void setup(MenuTable& menu)
{
    // Three areas fill this submenu: setup() takes 10, 30 and 50, paycalc() 20 and 60, and
    // employees() 40.
    const MenuTable::Path codes{"Maintenance", "Codes & Tables"};
    // The group ends with Deduction Text so that Health Care Deductions, which paycalc() adds at
    // 20, comes next to it. Both use the right for transaction codes.
    menu.put(codes, 10,
             {
                 entry("Optional Skills", Right::CodesAndTables, screens::opskill),
                 entry("Employee Locations", Right::CodesAndTables, screens::emplocat),
                 entry("Testing Skills", Right::CodesAndTables, screens::testing_skills),
                 entry("Referrals", Right::CodesAndTables, screens::referrals),
                 entry("Custom Skill Screens", Right::CodesAndTables, screens::nquery),
                 separator,
                 entry("AR/PR Codes", Right::TransactionCodes, screens::arprcode),
                 entry("Deduction Text", Right::TransactionCodes, screens::dedtxt),
             });
    // The right for transaction codes covers the AP, bank and sales codes here as well as the
    // AR/PR codes above; the last two entries have another.
    menu.put(codes, 30,
             {
                 entry("AP Codes", Right::TransactionCodes, screens::apcode),
                 entry("Bank Trans Codes", Right::TransactionCodes, screens::bkcode),
                 separator,
                 entry("Sales Codes", Right::TransactionCodes, screens::slcode),
                 separator,
                 entry("Work Comp Codes", Right::SkillAndWorkCompCodes, screens::wkcode),
                 entry("Skill Codes", Right::SkillAndWorkCompCodes, screens::skilcode),
             });
    // Opens with a separator because Cell Phone Carriers, from employees() at 40, comes just
    // before. The right for tax tables also covers Benefit Contributions, which follows at 60.
    menu.put(codes, 50,
             {
                 separator,
                 entry("Company Information", Right::SystemAdministrator, screens::prclient),
                 separator,
                 withKey('T', entry("Tax Table", Right::TaxTables, screens::tax_table)),
                 entry("Local Tax Table", Right::TaxTables, screens::local_tax_table),
             });
}

} // namespace talvs::menus
