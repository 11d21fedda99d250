#pragma once

#include <concepts>
#include <functional>
#include <string>

namespace talvs {

/// The arguments of a screen that takes none, or the result of one that gives none.
struct Nothing {};

/// The name of a screen with the types that go in and come out. Keys are declared in shell/screens/<area>.h, so that
/// any area can open the screen, and registered by the area that builds it. Both types need a default value.
template <class Args = Nothing, class Result = Nothing>
struct ScreenKey {
    const char* name;
};

/// What a caller does once a screen has closed: a function of the screen's result, or of nothing.
template <class Result>
struct Continuation {
    Continuation() = default;
    template <class Step>
    requires std::invocable<Step, const Result&> || std::invocable<Step> Continuation(Step step)
    {
        if constexpr (std::invocable<Step, const Result&>)
            run = std::move(step);
        else
            run = [step = std::move(step)](const Result&) mutable { step(); };
    }

    std::function<void(const Result&)> run;
};

} // namespace talvs
