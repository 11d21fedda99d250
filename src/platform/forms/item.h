#pragma once

#include "platform/forms/cursor.h"

#include <QPointer>
#include <QWidget>

namespace talvs {

using Condition = std::function<bool()>;

/// The colours that carry meaning, for text and for the ground of boxes and grid cells. Stop is the strong red ground
/// of what must catch the eye at once: a client not to be served, a loss.
enum class Tone { Normal, Muted, Accent, Good, Warning, Alert, Stop };

/// A piece of a window, described as a value and built when the form is laid out.
class Item {
public:
    /// Anything with `QWidget* build(Form&) const`.
    template <class Part>
    requires requires(const Part& part, Form& form) { part.build(form); }
    Item(Part part) : build_([part = std::move(part)](Form& form) -> QWidget* { return part.build(form); }) {}
    /// A widget of one's own; the form takes it over.
    Item(QWidget* widget) : build_([widget](Form&) { return widget; }) {}

    QWidget* operator()(Form& form) const { return build_(form); }

private:
    std::function<QWidget*(Form&)> build_;
};

/// A fixed text, or one that is worked out again whenever the form refreshes.
class LiveText {
public:
    LiveText(std::string text = {}) : fixed_(std::move(text)) {}
    LiveText(const char* text) : fixed_(text) {}
    template <std::invocable Source>
    LiveText(Source source) : source_(std::move(source))
    {
    }

    std::string operator()() const { return source_ ? source_() : fixed_; }
    bool isFixed() const { return !source_; }

private:
    std::string fixed_;
    std::function<std::string()> source_;
};

/// Lets a form's code reach a control that its layout describes: field(...).as(hours_), and later hours_.focus().
class Handle {
public:
    /// Puts the cursor there, turning to its page if need be. The box that loses it does not run its leave rule.
    void focus() const;
    QWidget* widget() const { return widget_; }
    void attach(QWidget* widget) { widget_ = widget; }

private:
    QPointer<QWidget> widget_;
};

/// What every kind of control can be told.
struct Traits {
    std::string name;
    LiveText tip;
    std::vector<Condition> enabledIf;
    Condition visibleIf;
    std::vector<int> needs;
    std::vector<int> enabledWith;
    std::function<Tone()> tone, wash;
    std::string rightClickName;
    Action onRightClick;
    Handle* handle = nullptr;

    /// Gives the widget these traits and keeps them up to date.
    void apply(Form& form, QWidget* widget) const;
    /// An action that runs `action` if the user has the rights in `needs`, and refuses otherwise.
    Action permitted(Form& form, Action action) const;
};

template <class Self>
class Described {
public:
    /// What a screen reader calls a control that has no caption or label of its own.
    Self& named(std::string name) { return traits_.name = std::move(name), self(); }
    /// A tip that is worked out again at every refresh, if it is given as a function.
    Self& tip(LiveText text) { return traits_.tip = std::move(text), self(); }
    /// Conditions add up, and are tested again after every action.
    Self& enabledIf(Condition condition) { return traits_.enabledIf.push_back(std::move(condition)), self(); }
    Self& needsRow(const AnyCursor& cursor)
    {
        return enabledIf([&cursor] { return cursor.hasRow(); });
    }
    Self& visibleIf(Condition condition) { return traits_.visibleIf = std::move(condition), self(); }
    /// Without the right, a click or right click gives the common refusal.
    Self& needs(auto right) { return traits_.needs.push_back(static_cast<int>(right)), self(); }
    /// Without the right, the control is disabled.
    Self& enabledWith(auto right) { return traits_.enabledWith.push_back(static_cast<int>(right)), self(); }
    Self& tone(std::function<Tone()> source) { return traits_.tone = std::move(source), self(); }
    Self& tone(Tone fixed)
    {
        return tone([fixed] { return fixed; });
    }
    /// The ground of a box, read only or not: wash([this] { return isLoss() ? Tone::Stop : Tone::Normal; }).
    Self& wash(std::function<Tone()> source) { return traits_.wash = std::move(source), self(); }
    Self& wash(Tone fixed)
    {
        return wash([fixed] { return fixed; });
    }
    /// The second command, also on the Menu key. Its name goes into the tool tip unless the tip already tells of it.
    Self& onRightClick(std::string name, Action action)
    {
        traits_.rightClickName = std::move(name);
        traits_.onRightClick = std::move(action);
        return self();
    }
    Self& as(Handle& handle) { return traits_.handle = &handle, self(); }

protected:
    Self& self() { return static_cast<Self&>(*this); }

    Traits traits_;
};

inline QString toQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace talvs
