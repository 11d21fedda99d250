#include "platform/forms/prompt.h"

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/layout.h"

#include <QKeyEvent>

namespace talvs {
namespace {

/// Tab confirms, as Enter does: there is nowhere else to go.
class Prompt : public Form {
public:
    using Form::Form;

protected:
    bool focusNextPrevChild(bool) override
    {
        accept();
        return true;
    }
};

} // namespace

bool prompt(const std::string& title, const std::string& label, Field value)
{
    Prompt form(title);
    value.named(label.empty() ? title : label).onReturn([&] { form.accept(); });
    const Item box = label.empty() ? Item(value) : Item(Fields{{label, value}});
    form.setContents(Column{box, Row{Stretch{}, OkButton{}, CancelButton{}}});
    form.setOpeningSize(340, 0);
    return form.exec();
}

bool dialog(const std::string& title, const Item& contents, const std::string& okCaption)
{
    Form form(title);
    form.setContents(Column{contents, Row{Stretch{}, OkButton{okCaption}, CancelButton{}}});
    form.setOpeningSize(340, 0);
    return form.exec();
}

} // namespace talvs
