#pragma once

#include "shell/registry.h"
#include "shell/workstation.h"
#include "support/temp_folder.h"

#include <QApplication>

#include <functional>
#include <optional>

namespace talvs {

/// What a benchmark of real windows stands on: a Qt application on the off-screen platform, and a workstation with
/// some screens registered, working on `db`. Make the window driver after it, so that its windows go first.
class ScreenBench {
public:
    ScreenBench(const Database& db, const std::function<void(ScreenRegistry&)>& registerScreens,
                std::optional<Rights> rights = {})
        : station(home_.path(), registered(registerScreens))
    {
        station.useData(db);
        if (rights)
            station.rights = *rights;
    }

private:
    /// Comes before the application, which reads it.
    struct Platform {
        Platform()
        {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("QT_NO_GLIB", "1");
        }
    };

    const ScreenRegistry& registered(const std::function<void(ScreenRegistry&)>& registerScreens)
    {
        registerScreens(registry_);
        return registry_;
    }

    Platform platform_;
    int argumentCount_ = 0;
    QApplication application_{argumentCount_, nullptr};
    TempFolder home_;
    ScreenRegistry registry_;

public:
    Workstation station;
};

/// The harder case for the lists: an administrator who may not see the agency's own staff, so that every list is
/// filtered.
inline Rights withoutStaff()
{
    return Rights::administrator().without(Right::ViewStaff);
}

} // namespace talvs
