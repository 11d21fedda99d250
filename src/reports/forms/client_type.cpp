/*
 * Asks for client types in a dialog whose boxes write straight into the answer, so the way exec()
 * ends is not looked at.
 */
#include "reports/forms/client_type.h"

#include "platform/forms/kit.h"

namespace talvs::reports {

ClientTypes askClientTypes(MailingsBox mailings)
{
    ClientTypes types;
    Items boxes{tick("Prospect", types.prospect), tick("Active", types.active)};
    // When the box is left out, mailings keeps its default.
    if (mailings == MailingsBox::Shown)
        boxes.push_back(tick("Mailings", types.mailings));
    Form dialog("Client Type");
    dialog.setContents(Column{Group{"", Column(std::move(boxes))}, Row{Stretch{}, OkButton{"Ok"}}});
    dialog.setOpeningSize(260, 0);
    dialog.exec();
    return types;
}

} // namespace talvs::reports
