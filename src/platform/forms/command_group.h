#pragma once

#include "platform/forms/layout.h"

namespace talvs {

/// A card of equally wide buttons, for the command bar of a hub form.
inline Group commandGroup(const char* title, Items buttons)
{
    const int across = static_cast<int>(buttons.size());
    return Group{title, Tiles{across, std::move(buttons)}};
}

} // namespace talvs
