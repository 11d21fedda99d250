/*
 * Fills two lists from a link table, what the record could still take and what it holds, and lets
 * the user move values between them. The chosen side goes back through names_ only when Update
 * Data is pressed.
 */
#include "shell/main/link_editor.h"

#include "shell/main/table_name.h"

namespace talvs {

// lists_ is built from names_, so names_ has to stay declared first.
LinkEditor::LinkEditor(Workstation& station, const screens::LinkArgs& link)
    : Screen(station, "Employee Additional Titles"),
      names_(db(),
             {tableNamed(db(), link.linkTable), link.keyColumn, link.valueColumn, tableNamed(db(), link.codeTable),
              link.codeColumn},
             link.key),
      lists_{names_.offered(), names_.held()}
{
    // With an empty key there is no record to link values to, so the button stays disabled.
    setContents(Column{
        Mover{lists_},
        Row{Stretch{},
            Button{"&Update Data", [this] { update(); }}
                .primary()
                .tip("Update Data From List On Right")
                .enabledIf([hasRecord = !link.key.empty()] { return hasRecord; }),
            CloseButton{}},
    });
}

void LinkEditor::update()
{
    names_.assign(lists_.chosen);
    notify("The list has been updated.");
}

} // namespace talvs
