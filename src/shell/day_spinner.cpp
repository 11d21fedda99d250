/*
 * Builds a pair of arrow buttons that move a date by one day through a pointer to it. Each click
 * runs as a command of the form, under the name that is also its tooltip.
 */
#include "shell/day_spinner.h"

#include "platform/forms/form.h"

#include <QBoxLayout>
#include <QToolButton>

namespace talvs {
namespace {

constexpr QSize arrowSize{20, 14};

QToolButton* arrowButton(Form& form, Qt::ArrowType arrow, const std::string& name, Action step)
{
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    // Holding an arrow down repeats the click, and each repeat is a command of its own.
    button->setAutoRepeat(true);
    button->setFixedSize(arrowSize);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(toQt(name));
    button->setToolTip(toQt(name));
    QObject::connect(button, &QToolButton::clicked, &form, [&form, name, step] { form.command(name, step); });
    return button;
}

} // namespace

QWidget* DaySpinner::build(Form& form) const
{
    auto* spinner = new QWidget;
    spinner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(spinner);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // Copies the pointer and the action instead of keeping this, since the spinner is usually a
    // temporary that is gone before the first click. The date itself must outlive the buttons.
    const auto step = [day = date, after = after](int days) {
        return [day, after, days] {
            *day += days;
            if (after)
                after();
        };
    };
    layout->addWidget(arrowButton(form, Qt::UpArrow, "A day earlier", step(-1)));
    layout->addWidget(arrowButton(form, Qt::DownArrow, "A day later", step(1)));
    return spinner;
}

} // namespace talvs
