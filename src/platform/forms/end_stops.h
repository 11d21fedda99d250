#pragma once

#include "platform/forms/buttons.h"

namespace talvs {

/// A navigator whose Previous stays on the first row and whose Next stays on the last.
inline Navigator navigatorStoppingAtEnds(AnyCursor& cursor)
{
    return Navigator{cursor}.moving([&cursor](Navigator::Move move) {
        using enum Navigator::Move;
        if (move == First || (move == Previous && cursor.position() <= 0))
            cursor.first();
        else if (move == Last || (move == Next && cursor.position() == cursor.count() - 1))
            cursor.last();
        else
            move == Next ? cursor.next() : cursor.previous();
    });
}

} // namespace talvs
