/*
 * Maps lower-cased screen names to entries and starts the screens behind them. open() serves both
 * kinds of entry, running a function on the spot or making and showing a window, while call()
 * serves functions only, as it must return the result at once. Both go through find(), which
 * refuses an unknown name.
 */
#include "shell/registry.h"

#include "platform/core/text.h"

namespace talvs {

bool ScreenRegistry::has(std::string_view name) const
{
    return entries_.contains(lower(name));
}

std::vector<std::string> ScreenRegistry::names() const
{
    const auto keys = std::views::keys(entries_);
    return {keys.begin(), keys.end()};
}

bool ScreenRegistry::isOpen(std::string_view name)
{
    // Compares with the object name that open() gives a window, so a screen registered as a
    // function is not found here.
    return std::ranges::any_of(Form::openForms(),
                               [sought = toQt(lower(name))](const Form* form) { return form->objectName() == sought; });
}

void ScreenRegistry::open(Workstation& station, ScreenCall call) const
{
    const Entry& entry = find(call.name);
    if (entry.run) {
        const std::any result = entry.run(station, call.args);
        if (call.then)
            call.then(result);
        return;
    }

    Form* window = entry.make(station, call.args);
    window->setObjectName(toQt(lower(call.name)));
    QWidget* caller = call.caller ? call.caller : station.mainWindow;
    if (call.then) {
        // The window may be gone by the time its caller goes on.
        const auto result = std::make_shared<std::any>();
        // The result is copied out while the window still exists, into storage that both lambdas
        // share.
        window->onClose([window, result, resultOf = entry.resultOf] { *result = resultOf(*window); });
        // A continuation outranks the modality: even a modeless screen opens over its caller.
        window->openOver(caller, [result, then = std::move(call.then)] { then(*result); });
    } else if (entry.modality == Modality::Modal) {
        window->openOver(caller);
    } else {
        window->openModeless();
    }
}

std::any ScreenRegistry::call(Workstation& station, const ScreenCall& call) const
{
    const Entry& entry = find(call.name);
    if (!entry.run)
        throw Error("The screen " + call.name + " is a window, which answers through a continuation.");
    return entry.run(station, call.args);
}

void ScreenRegistry::add(std::string_view name, Entry entry)
{
    // On a duplicate the first entry stays; names that differ only in case count as duplicates.
    if (!entries_.try_emplace(lower(name), std::move(entry)).second)
        throw Error("The screen " + std::string(name) + " is registered twice.");
}

const ScreenRegistry::Entry& ScreenRegistry::find(std::string_view name) const
{
    const auto found = entries_.find(lower(name));
    if (found == entries_.end())
        throw Refusal("This screen is not available in this version of TALVS: " + std::string(name), "Not Available");
    return found->second;
}

} // namespace talvs
