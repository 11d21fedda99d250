#include "platform/forms/prompt.h"

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/layout.h"

#include <QKeyEvent>

namespace talvs {
namespace {

/// Tab confirms, as Enter does: there is nowhere else to go. What confirms runs `store` first; when that refuses, the
/// prompt stays open with what was typed.
class Prompt : public Form {
public:
    Prompt(const std::string& title, Action store) : Form(title), store_(std::move(store)) {}

    void confirm()
    {
        if (store_)
            store_();
        accept();
    }

protected:
    bool focusNextPrevChild(bool) override
    {
        command("OK", [this] { confirm(); });
        return true;
    }

private:
    Action store_;
};

} // namespace

bool prompt(const std::string& title, const std::string& label, Field value, PromptCancel cancel)
{
    return prompt(title, label, std::move(value), {}, cancel);
}

bool prompt(const std::string& title, const std::string& label, Field value, Action store, PromptCancel cancel)
{
    Prompt form(title, std::move(store));
    value.named(label.empty() ? title : label).onReturn([&] { form.confirm(); });
    const Item box = label.empty() ? Item(value) : Item(Fields{{label, value}});
    Items buttons{Stretch{}, Button{"OK", [&] { form.confirm(); }}.primary()};
    // Escape is the Cancel of a prompt that offers one; without one, it closes the prompt as its close box does.
    if (cancel == PromptCancel::Offered) {
        buttons.push_back(CancelButton{});
        form.abandonsOnEscape();
    }
    form.setContents(Column{box, Row(std::move(buttons))});
    form.setOpeningSize(340, 0);
    return form.exec();
}

bool dialog(const std::string& title, const Item& contents, const std::string& okCaption)
{
    Form form(title);
    form.abandonsOnEscape();
    form.setContents(Column{contents, Row{Stretch{}, OkButton{okCaption}, CancelButton{}}});
    form.setOpeningSize(340, 0);
    return form.exec();
}

} // namespace talvs
