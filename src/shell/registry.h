#pragma once

#include "platform/forms/form.h"
#include "shell/workstation.h"

namespace talvs {

/// Which window or function answers to each screen key. An area fills it in its registerScreens(), a line a screen:
///
///     registry.modeless<EmployeeForm>(screens::employee);      // EmployeeForm(Workstation&, screens::EmployeeArgs)
///     registry.modeless<CodeGrid>(screens::apcode, apCodes);   // CodeGrid(Workstation&, CodeList)
///     registry.modal<TotalsForm>(screens::upptd);              // answers with TotalsForm::result()
///     registry.function(screens::brwemp, brwemp);              // Result brwemp(Workstation&, Args)
///
/// Arguments that are Nothing are not passed, and a result that is Nothing is not asked for. A constructor that
/// throws Refusal opens nothing.
class ScreenRegistry {
public:
    /// `extras` follow the arguments into the constructor; they tell twins apart.
    template <class Window, class Args, class Result, class... Extras>
    void modeless(ScreenKey<Args, Result> key, Extras... extras)
    {
        addWindow<Window, Args, Result>(key.name, Modality::Modeless, std::move(extras)...);
    }
    template <class Window, class Args, class Result, class... Extras>
    void modal(ScreenKey<Args, Result> key, Extras... extras)
    {
        addWindow<Window, Args, Result>(key.name, Modality::Modal, std::move(extras)...);
    }
    /// A prompt, a picker or an action such as a report: it has finished when it returns.
    template <class Args, class Result, class Function>
    void function(ScreenKey<Args, Result> key, Function run)
    {
        add(key.name, {.run = [run](Workstation& station, const std::any& args) -> std::any {
                if constexpr (std::same_as<Result, Nothing>)
                    return withArguments<Args>(run, station, args), Nothing{};
                else
                    return Result(withArguments<Args>(run, station, args));
            }});
    }

    /// Names match whatever their case.
    bool has(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> names() const;
    /// Whether a window that was opened under the name is still open.
    static bool isOpen(std::string_view name);

    /// Each throws Refusal, saying that the screen is not available, when nothing is registered under the name.
    void open(Workstation& station, ScreenCall call) const;
    std::any call(Workstation& station, const ScreenCall& call) const;

private:
    enum class Modality { Modeless, Modal };

    struct Entry {
        std::function<std::any(Workstation&, const std::any& args)> run;
        std::function<Form*(Workstation&, const std::any& args)> make;
        std::any (*resultOf)(Form&) = nullptr;
        Modality modality = Modality::Modal;
    };

    template <class Args, class Function>
    static decltype(auto) withArguments(const Function& function, Workstation& station, const std::any& args)
    {
        if constexpr (std::same_as<Args, Nothing>)
            return function(station);
        else
            // Opened by its name alone, as the menu does, a screen gets its default arguments.
            return function(station,
                            args.has_value() && args.type() != typeid(Nothing) ? std::any_cast<Args>(args) : Args{});
    }

    template <class Window, class Args, class Result, class... Extras>
    void addWindow(const char* name, Modality modality, Extras... extras)
    {
        const auto construct = [extras...](auto&&... given) -> Form* { return new Window(given..., extras...); };
        const auto make = [construct](Workstation& station, const std::any& args) {
            return withArguments<Args>(construct, station, args);
        };
        const auto resultOf = []([[maybe_unused]] Form& window) -> std::any {
            if constexpr (std::same_as<Result, Nothing>)
                return Nothing{};
            else
                return Result(static_cast<Window&>(window).result());
        };
        add(name, {.make = make, .resultOf = resultOf, .modality = modality});
    }

    void add(std::string_view name, Entry entry);
    const Entry& find(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace talvs
