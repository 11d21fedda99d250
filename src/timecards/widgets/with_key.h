#pragma once

#include "platform/forms/form.h"

#include <QShortcut>

namespace talvs::timecards {

/// A box with a key of its own, which brings a command beside it within reach of the keyboard.
struct WithKey {
    Item box;
    const char* keys;
    Action action;

    QWidget* build(Form& form) const
    {
        QWidget* widget = box(form);
        const auto run = [&form, widget, self = *this] {
            if (form.prepareCommandOn(widget))
                form.act(self.keys, self.action);
        };
        new QShortcut(QKeySequence(keys), widget, widget, run, Qt::WidgetShortcut);
        return widget;
    }
};

} // namespace talvs::timecards
