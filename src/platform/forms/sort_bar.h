#pragma once

#include "platform/forms/field.h"
#include "platform/forms/item.h"

namespace talvs {

/// The sort and filter bar `talvssort`: Sort, Adv, Clr and Filt. A right click on Sort opens the index dialog
/// `indexcrea`. The user's filter lies on top of the cursor's restriction, which Clr does not lift.
class SortBar : public Described<SortBar> {
public:
    explicit SortBar(AnyCursor& cursor) : cursor_(&cursor) {}

    /// Runs when Clr has removed the user's filter, for a screen that then lifts its own as well.
    SortBar& onClear(Action action) { return onClear_ = std::move(action), *this; }

    QWidget* build(Form& form) const;

private:
    AnyCursor* cursor_;
    Action onClear_;
};

/// The expression builder: lets the user compose an expression over the columns of a type, starting from `text`,
/// in a box that takes no more than `feeds` holds. Nothing when cancelled. `check` may throw a Refusal, which keeps
/// the dialog open with what was typed: a caller that stores the expression does so there.
std::optional<std::string> buildExpression(const std::string& title, const RecordType& type, std::string text,
                                           const Feeds& feeds,
                                           const std::function<void(const std::string&)>& check = {});

} // namespace talvs
