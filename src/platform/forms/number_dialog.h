#pragma once

#include "platform/forms/field.h"
#include "platform/forms/form.h"

namespace talvs {

/// Asks for one number, an account or a Social Security number, in a box over Ok. The caller's box carries its own
/// rule on leaving and on Enter; `isClosing()` lets that rule stand aside while the window is being closed, so that
/// closing it tests nothing.
///
///     NumberDialog dialog{"Bank Account Number", "Enter a Bank Account Number:"};
///     dialog.ask(field(number).characters(10).limit(10).onLeave(test).onReturn(finish));
class NumberDialog : public Form {
public:
    NumberDialog(const std::string& title, std::string label);

    /// Shows the box and waits. True for Ok.
    bool ask(Field box);
    bool isClosing() const { return closing_; }

private:
    void closeEvent(QCloseEvent* event) override;

    std::string label_;
    bool closing_ = false;
};

} // namespace talvs
