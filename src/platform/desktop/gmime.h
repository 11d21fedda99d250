#pragma once

#include <memory>

// GLib has members of this name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

namespace talvs {

struct ReleaseGObject {
    void operator()(void* object) const { g_object_unref(object); }
};

/// One reference to an object of GMime.
template <class T>
using Owned = std::unique_ptr<T, ReleaseGObject>;

inline void startGMime()
{
    [[maybe_unused]] static const bool started = (g_mime_init(), true);
}

} // namespace talvs
