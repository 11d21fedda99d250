#pragma once

#include "shell/screen_key.h"

#include <any>

class QWidget;

namespace talvs {

/// One opening of a screen, with its types put aside for the way through the registry.
struct ScreenCall {
    std::string name;
    std::any args;                             // empty for the default ones
    std::function<void(const std::any&)> then; // empty when the caller does not wait
    QWidget* caller = nullptr;                 // the main window when null

    template <class Args, class Result>
    static ScreenCall to(ScreenKey<Args, Result> key, Args args, Continuation<Result> next)
    {
        ScreenCall call{key.name, std::move(args)};
        if (next.run)
            call.then = [run = std::move(next.run)](const std::any& result) { run(std::any_cast<Result>(result)); };
        return call;
    }
};

} // namespace talvs
