// The driver's steps that read controls.
#include "platform/forms/item.h"
#include "support/driver/desk.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace talvs {
namespace {

// Gives what a user would read on the control. The order of the tests matters where a widget could
// answer in more than one way.
std::string textOf(const QWidget* widget)
{
    // The displayed text, so a password box yields its masking characters and not what was typed.
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->displayText().toStdString();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->toPlainText().toStdString();
    if (const auto* page = qobject_cast<const QTextEdit*>(widget))
        return page->toPlainText().toStdString();
    if (const auto* dropDown = qobject_cast<const QComboBox*>(widget))
        return dropDown->currentText().toStdString();
    if (const auto* list = qobject_cast<const QListView*>(widget))
        return list->currentIndex().data().toString().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return withoutAccessKey(button->text()).toStdString();
    // A group box answers with its title even when it holds radio buttons; only other containers
    // get as far as the ticked button below.
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return withoutAccessKey(group->title()).toStdString();
    for (const QRadioButton* radio : widget->findChildren<QRadioButton*>())
        if (radio->isChecked())
            return textOf(radio);
    return {};
}

} // namespace

QWidget* Driver::widget(const Called& control)
{
    return desk_->find(control);
}

std::string Driver::text(const Called& control)
{
    return textOf(widget(control));
}

// Lists the rows of a drop-down or list, or the texts of the radio buttons inside another control.
// choose() uses the positions as row or button numbers, so nothing may be skipped or sorted here.
Texts Driver::entries(const Called& list)
{
    QWidget* control = widget(list);
    const QAbstractItemModel* model = nullptr;
    if (auto* dropDown = qobject_cast<QComboBox*>(control)) {
        // A list may be filled only when it opens.
        desk_->run([dropDown] { dropDown->showPopup(); });
        // Hiding is a separate run, so that the program can react to the opening first. The model
        // is fetched afterwards in case it was exchanged meanwhile.
        desk_->run([dropDown] { dropDown->hidePopup(); });
        model = dropDown->model();
    } else if (const auto* view = qobject_cast<QListView*>(control)) {
        model = view->model();
    }
    Texts texts;
    for (int row = 0; model && row < model->rowCount(); ++row)
        texts.push_back(model->index(row, 0).data().toString().toStdString());
    for (const QRadioButton* radio : control->findChildren<QRadioButton*>())
        texts.push_back(textOf(radio));
    return texts;
}

std::string Driver::tip(const Called& control)
{
    return widget(control)->toolTip().toStdString();
}

// Looks for the text as a part of each control's own text, with case respected.
bool Driver::shows(const std::string& text)
{
    return std::ranges::any_of(desk_->controls(),
                               [&](const QWidget* control) { return textOf(control).find(text) != std::string::npos; });
}

bool Driver::isEditable(const Called& box)
{
    const QWidget* control = widget(box);
    // A control without a readOnly property, such as a drop-down, yields false for it and is
    // editable whenever it is enabled.
    return control->isEnabled() && !control->property("readOnly").toBool();
}

bool Driver::isTicked(const Called& box)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget(box));
    if (!button || !button->isCheckable())
        desk_->fail('"' + box.name + "\" cannot be ticked.", box.where);
    return button->isChecked();
}

std::string Driver::focused()
{
    // The focus is often on a nameless inner widget, so the search climbs to the nearest parent
    // with a name.
    for (const QWidget* control = QApplication::focusWidget(); control; control = control->parentWidget())
        if (std::string name = nameOf(control); !name.empty())
            return name;
    return {};
}

} // namespace talvs
