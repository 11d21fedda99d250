#pragma once

#include "platform/forms/item.h"

namespace talvs {

/// Two small arrows beside a date box. As down a calendar's page, the lower one leads to the later day.
struct DaySpinner {
    Date* date;
    Action after = {}; // runs after each step

    QWidget* build(Form& form) const;
};

} // namespace talvs
