#pragma once

#include "platform/forms/cursor.h"

namespace talvs {

/// A change refused because another window or workstation holds the row of a cursor whose screen deals with that
/// itself (AnyCursor::onHeldElsewhere). The box or cell drops what was typed, so that the screen shows the stored row
/// again; the action that meets it tells the refusal and then runs the screen's own actions.
class HeldElsewhere : public InUse {
public:
    HeldElsewhere(const InUse& refusal, std::vector<Action> actions)
        : InUse(refusal.what(), refusal.title(), refusal.where()), actions_(std::move(actions))
    {
    }

    const std::vector<Action>& actions() const { return actions_; }

private:
    std::vector<Action> actions_;
};

} // namespace talvs
