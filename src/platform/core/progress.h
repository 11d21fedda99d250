#pragma once

#include <cstddef>
#include <string>

namespace talvs {

/// How long work says how far it is. This base class tells nobody; the progress window derives from it.
class Progress {
public:
    virtual ~Progress() = default;

    /// Starts a phase of `steps` steps; 0 when their number is not known.
    virtual void phase([[maybe_unused]] const std::string& caption, [[maybe_unused]] std::size_t steps = 0) {}
    /// Cheap enough to call for every row.
    virtual void step() {}
};

} // namespace talvs
