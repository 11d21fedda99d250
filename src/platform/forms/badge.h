#pragma once

#include "platform/forms/buttons.h"

namespace talvs {

/// A label on the pale ground of a tone, as a grid's cell has it: a warning, or the key to a grid's colours.
/// With Tone::Normal it stands on white.
struct Badge {
    Label label;
    std::function<Tone()> ground;

    QWidget* build(Form& form) const;
};

} // namespace talvs
