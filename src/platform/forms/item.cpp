/*
 * Puts the traits that a layout describes onto a real widget. What is fixed is set once in apply;
 * what depends on conditions, rights or live sources goes into a callback that the form runs at
 * refresh. Right clicks pass through the form, with the rights demanded just before the action.
 */
#include "platform/forms/item.h"

#include "platform/core/text.h"
#include "platform/forms/form.h"
#include "platform/forms/theme.h"

namespace talvs {
namespace {

std::string toolTipOf(const Traits& traits)
{
    const std::string tip = traits.tip();
    // Case and hyphens are evened out first, so a tip with "Right-click to print" counts as
    // telling of it and gets no second line.
    if (!traits.onRightClick || contains(replaced(lower(tip), "-", " "), "right click"))
        return tip;
    return joinedFilled({tip, "Right click: " + traits.rightClickName}, "\n");
}

void setTone(QWidget* widget, Tone tone)
{
    // The property remembers the tone last set, which spares a new palette at every refresh.
    if (widget->property("tone") == static_cast<int>(tone))
        return;
    widget->setProperty("tone", static_cast<int>(tone));
    QPalette palette = widget->palette();
    // The disabled group is left alone, so a disabled widget keeps its own text colour; setWash
    // includes it, so a wash stays visible there.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, inkOf(tone));
    }
    widget->setPalette(palette);
}

/// The style draws a box that has a wash on its palette's base, even where it would draw a read-only box quietly.
void setWash(QWidget* widget, Tone tone)
{
    if (widget->property("wash") == static_cast<int>(tone))
        return;
    widget->setProperty("wash", static_cast<int>(tone));
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, washOf(tone));
    widget->setPalette(palette);
}

} // namespace

void Handle::focus() const
{
    if (Form* form = Form::of(widget_))
        form->moveFocusTo(widget_);
}

Action Traits::permitted(Form& form, Action action) const
{
    // Rights are tested when the action runs, not when it is wrapped. Only an exception from
    // demand keeps the action from running. The form is held by reference and must outlive the
    // result.
    return [&form, rights = needs, action = std::move(action)] {
        for (const int right : rights)
            form.demand(right);
        action();
    };
}

void Traits::apply(Form& form, QWidget* widget) const
{
    if (handle)
        handle->attach(widget);
    if (!name.empty())
        widget->setAccessibleName(toQt(name));
    widget->setToolTip(toQt(toolTipOf(*this)));

    if (onRightClick) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                         [&form, widget, command = rightClickName, action = permitted(form, onRightClick)] {
                             // When the form declines to prepare, neither the rights nor the
                             // action are reached.
                             if (form.prepareCommandOn(widget))
                                 form.act(command, action);
                         });
    }

    if (enabledIf.empty() && enabledWith.empty() && !visibleIf && !tone && !wash && tip.isFixed())
        return;
    // The traits are copied because the callback outlives this call.
    form.onRefresh(
        [&form, widget, traits = *this] {
            const auto holds = [](const Condition& condition) { return condition(); };
            const auto permitted = [&](int right) { return form.permits(right); };
            // Empty lists count as true, so any widget with a callback is enabled again at
            // refresh, whatever other code had set.
            widget->setEnabled(std::ranges::all_of(traits.enabledWith, permitted) &&
                               std::ranges::all_of(traits.enabledIf, holds));
            if (traits.visibleIf)
                widget->setVisible(traits.visibleIf());
            if (traits.tone)
                setTone(widget, traits.tone());
            if (traits.wash)
                setWash(widget, traits.wash());
            if (!traits.tip.isFixed()) {
                const QString tip = toQt(toolTipOf(traits));
                if (tip != widget->toolTip())
                    widget->setToolTip(tip);
            }
        },
        widget);
}

} // namespace talvs
