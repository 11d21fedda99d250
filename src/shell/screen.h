#pragma once

#include "platform/forms/kit.h"
#include "shell/workstation.h"

namespace talvs {

/// A window of the agency: a form that knows its workstation. A page holds the Screen& that it lies in.
/// It converts to Workstation&, so the shared dialogs take it as it is: datepick(*this, day).
class Screen : public Form {
public:
    Screen(Workstation& station, LiveText title) : Form(station.db(), std::move(title)), station_(station) {}

    Workstation& station() const { return station_; }
    operator Workstation&() const { return station_; }

    Date today() const { return station_.today(); }
    bool can(Right right) const { return station_.can(right); }
    /// Throws the common refusal when the user lacks the right.
    void require(Right right) const { station_.require(right); }
    bool permits(int right) const override;
    void demand(int right) const override;

    /// Asks for the target and prints there; several reports go out as one job.
    PrintOutcome print(Report report);
    PrintOutcome print(std::vector<Report> reports);
    PrintTarget askPrintTarget() { return station_.askPrintTarget(); }
    PrintOutcome printTo(const PrintTarget& target, Report report) const;
    PrintOutcome printTo(const PrintTarget& target, std::vector<Report> reports) const;

    /// Gives up this window's row locks and opens another screen. With a continuation this window waits, blocked,
    /// until that screen has closed, even one that is otherwise modeless.
    ///
    ///     open(screens::employee, {line->emp_number});
    ///     open(screens::upptd, {}, [this](const screens::PayPeriod& chosen) { ... });
    template <class Args, class Result>
    void open(ScreenKey<Args, Result> key, std::type_identity_t<Args> args = {},
              std::type_identity_t<Continuation<Result>> then = {})
    {
        open(ScreenCall::to(key, std::move(args), std::move(then)));
    }
    void open(ScreenCall call);

    /// For a key that is registered as a function, such as another area's picker: runs it and returns its result.
    template <class Args, class Result>
    Result call(ScreenKey<Args, Result> key, std::type_identity_t<Args> args = {})
    {
        unlockRows();
        return station_.call(key, std::move(args));
    }

    /// Opens a modal window of the same area, which needs no key: openModal<RatesForm>(jobno).
    template <class Window, class... Args>
    Window& openModal(Args&&... args)
    {
        unlockRows();
        auto* window = new Window(station_, std::forward<Args>(args)...);
        window->openOver(this);
        return *window;
    }

private:
    Workstation& station_;
};

} // namespace talvs
