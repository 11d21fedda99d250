/*
 * Lays the caller's box over an Ok button and runs the window, noting when a close begins.
 */
#include "platform/forms/number_dialog.h"

#include "platform/forms/buttons.h"
#include "platform/forms/layout.h"

namespace talvs {

NumberDialog::NumberDialog(const std::string& title, std::string label) : Form(title), label_(std::move(label)) {}

bool NumberDialog::ask(Field box)
{
    setContents(Column{
        Fields{{label_, std::move(box)}},
        Row{Stretch{}, OkButton{"Ok"}},
    });
    return exec();
}

void NumberDialog::closeEvent(QCloseEvent* event)
{
    // Set before the base class handles the event, so that a rule run during the close already
    // sees it.
    closing_ = true;
    Form::closeEvent(event);
}

} // namespace talvs
