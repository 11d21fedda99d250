#pragma once

#include "data/checks.h"
#include "platform/forms/kit.h"

// What the check windows have in common.
namespace talvs::checkrun {

/// The boxes of a cursor's current check, in the groups that the preview page and the edit screen both show.
class CheckBoxes {
public:
    /// The boxes of the open pay cycle, which can always be changed.
    explicit CheckBoxes(Cursor<Check>& checks) : checks_(checks) {}
    /// Those of the history, which also show the hours.
    CheckBoxes(Cursor<Check>& checks, Condition readOnlyIf)
        : checks_(checks), readOnlyIf_(std::move(readOnlyIf)), isHistory_(true)
    {
    }

    Field box(const ColumnRef& column) const;
    /// Pay, taxes and deductions, side by side. `showDeductions` is the right click of "AD Fed/WH".
    Item amounts(Action showDeductions) const;

private:
    Field amount(const ColumnRef& column) const;
    Item pay() const;
    Item taxes() const;
    Item deductions(Action showDeductions) const;

    Cursor<Check>& checks_;
    Condition readOnlyIf_;
    bool isHistory_ = false;
};

/// The question of both "Net Pay" buttons.
bool confirmNetPay();

} // namespace talvs::checkrun
