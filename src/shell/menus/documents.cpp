// The documents' entries of the Reports menu: the merges and the mail.
#include "shell/screens/documents.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {

using namespace menu_steps;

void documents(MenuTable& menu)
{
    menu.put({"Reports"}, 60,
             {
                 separator,
                 entry("Mail Merge", Right::MailMerge, screens::mailmrg),
                 entry("Chart Merge", Right::ChartMerge, screens::talvcrht),
                 separator,
                 entry("Email Employees", quietly(Right::MailMerge), screens::email_employees),
                 entry("Email Clients", quietly(Right::MailMerge), screens::email_clients),
             });
}

} // namespace talvs::menus
