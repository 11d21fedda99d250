/*
 * Carries out the Edit menu's commands on the control that last had the focus outside the main
 * window. Typing commands send key presses to a text control, and pressing commands click the
 * button of the same caption in that control's window. Both look up their target when they run,
 * and the menu does the same as it opens, to gray out what cannot be done.
 */
#include "shell/main/edit_menu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace talvs {
namespace {

bool isTextControl(const QWidget* widget)
{
    // inherits compares class names up the hierarchy, so subclasses of these editors count too. A
    // null widget gives false.
    return widget && widget->isVisible() &&
           (widget->inherits("QLineEdit") || widget->inherits("QPlainTextEdit") || widget->inherits("QTextEdit"));
}

void type(QWidget* control, const QKeySequence& keys)
{
    QKeyEvent press(QEvent::KeyPress, keys[0].key(), keys[0].keyboardModifiers());
    QApplication::sendEvent(control, &press);
}

QAbstractButton* buttonBeside(const QWidget* control, QString label)
{
    if (!control)
        return nullptr;
    // Mnemonic marks are dropped on both sides, so "&Save" also finds a button written "Sa&ve".
    label.remove('&');
    for (QAbstractButton* button : control->window()->findChildren<QAbstractButton*>()) {
        if (button->text().remove('&') == label && button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}

} // namespace

EditMenu::EditMenu(QWidget* mainWindow) : QMenu("E&dit", mainWindow)
{
    connect(qApp, &QApplication::focusChanged, this, [this, mainWindow](QWidget*, QWidget* now) {
        // Losing the focus altogether, or giving it to the main window or a menu, keeps the former
        // control. Otherwise opening this menu would lose the very target it works on.
        if (now && now->window() != mainWindow && !qobject_cast<QMenu*>(now))
            control_ = now;
    });

    addTyping("Copy", QKeySequence::Copy, {QKeySequence::Copy});
    addTyping("Paste", QKeySequence::Paste, {QKeySequence::Paste});
    addTyping("&Undo", QKeySequence::Undo, {QKeySequence::Undo});
    // The one shortcut that text controls do not know themselves.
    addTyping("Re&do", Qt::CTRL | Qt::Key_R, {QKeySequence::Redo})->setShortcutContext(Qt::ApplicationShortcut);
    // The keys are sent in this order: Delete removes what SelectAll has just selected.
    addTyping("Cle&ar", QKeySequence::SelectAll, {QKeySequence::SelectAll, QKeySequence::Delete});
    addPressing("&Save", QKeySequence::Save, "Saves changes to the current file");
    addPressing("Save &As...", {}, "Saves changes to the current file with a new name");

    // Only an open menu shows what is possible; a shortcut finds out for itself.
    connect(this, &QMenu::aboutToHide, this, [this] {
        for (QAction* action : actions())
            action->setEnabled(true);
    });
}

QAction* EditMenu::addTyping(const QString& label, const QKeySequence& shortcut, std::vector<QKeySequence> keys)
{
    QAction* action = addAction(label, shortcut, this, [this, keys] {
        // control_ is a QPointer, which turns null when its widget is destroyed, so this test also
        // covers a window closed in the meantime.
        if (!isTextControl(control_))
            return;
        returnToControl();
        for (const QKeySequence& key : keys)
            type(control_, key);
    });
    connect(this, &QMenu::aboutToShow, action, [this, action] { action->setEnabled(isTextControl(control_)); });
    return action;
}

QAction* EditMenu::addPressing(const QString& label, const QKeySequence& shortcut, const QString& statusText)
{
    QAction* action = addAction(label, shortcut, this, [this, label] {
        if (QAbstractButton* button = buttonBeside(control_, label)) {
            // The control is brought back before the click, since the click may close its window
            // and destroy it.
            returnToControl();
            button->click();
        }
    });
    action->setStatusTip(statusText);
    connect(this, &QMenu::aboutToShow, action,
            [this, action, label] { action->setEnabled(buttonBeside(control_, label) != nullptr); });
    return action;
}

void EditMenu::returnToControl()
{
    // control_ must not be null here; both callers test it first.
    control_->window()->raise();
    control_->activateWindow();
}

} // namespace talvs
