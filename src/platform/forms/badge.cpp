/*
 * Builds a label whose background follows a tone that is asked for at each refresh.
 */
#include "platform/forms/badge.h"

#include "platform/forms/form.h"

namespace talvs {

QWidget* Badge::build(Form& form) const
{
    QWidget* widget = label.build(form);
    widget->setAutoFillBackground(true);
    widget->setContentsMargins(5, 1, 5, 1);
    // The tone function is copied, so the refresh does not depend on this Badge still existing.
    form.onRefresh(
        [widget, ground = ground] {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, washOf(ground()));
            widget->setPalette(palette);
        },
        widget);
    return widget;
}

} // namespace talvs
