#include "platform/forms/form_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

// A box is left *before* the focus goes, on the key or the mouse press, so that its rule may ask questions and refuse.
// The focus going to another window leaves nothing.
namespace talvs {
namespace {

/// The control that a press on this widget would give the focus to. Buttons see to their own commit.
QWidget* takerOfClick(QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (qobject_cast<QTabBar*>(widget) || (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)))
            return widget;
    }
    return nullptr;
}

void bringPageToFront(QWidget* widget)
{
    for (QWidget* around = widget; around && !around->isWindow(); around = around->parentWidget()) {
        auto* pages = qobject_cast<QTabWidget*>(around);
        for (int i = 0; pages && i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(widget) && pages->isTabEnabled(i))
                pages->setCurrentIndex(i);
        }
    }
}

} // namespace

void Form::addEditor(QWidget* widget, Editor* editor)
{
    state_->editors[widget] = editor;
    connect(widget, &QObject::destroyed, this, [this, widget] { state_->editors.erase(widget); });
}

QWidget* Form::State::editorAround(QWidget* widget) const
{
    while (widget && !editors.contains(widget))
        widget = widget == &form ? nullptr : widget->parentWidget();
    return widget;
}

void Form::State::enter(QWidget* editor)
{
    active = editor;
    if (editor)
        editors.at(editor)->enter();
}

void Form::State::focusCameTo(QWidget* widget)
{
    if (closed || leaving || Form::of(widget) != &form || editorAround(widget) == active)
        return;
    // A refresh moves the focus only off a control that it has disabled or hidden.
    if (!refreshing && !form.commit()) {
        QTimer::singleShot(0, &form, [this] { form.moveFocusTo(active); });
        return;
    }
    if (QWidget* editor = editorAround(form.focusWidget()); editor != active)
        enter(editor);
}

bool Form::commit()
{
    State& state = *state_;
    const QPointer<QWidget> left = state.active;
    if (!left || state.leaving || state.closed)
        return true;

    const bool isByUser = state.runningActions == 0;
    bool allowed = false;
    state.focusWasMoved = false;
    {
        const QScopedValueRollback leaving(state.leaving, true);
        act(left->accessibleName().toStdString(), [&] {
            if (isByUser)
                state.requireRowsAsShown();
            allowed = state.editors.at(left)->leave();
        });
    }
    if (state.closed)
        return false;
    if (state.focusWasMoved)
        return allowed && state.active != left;
    if (allowed)
        state.active = nullptr;
    return allowed;
}

bool Form::prepareCommandOn(QWidget* widget)
{
    State& state = *state_;
    if (!state.active || state.editorAround(widget) != state.active)
        return commit();
    const bool isByUser = state.runningActions == 0;
    bool stored = false;
    act(widget->accessibleName().toStdString(), [&] {
        if (isByUser)
            state.requireRowsAsShown();
        stored = state.editors.at(state.active)->store();
    });
    return stored && !state.closed;
}

void Form::moveFocusTo(QWidget* widget)
{
    if (!widget || state_->closed)
        return;
    State& state = *state_;
    {
        const QScopedValueRollback silent(state.leaving, true);
        bringPageToFront(widget);
        if (!widget->isEnabled() || !widget->isVisibleTo(this))
            refresh(); // the action that moves the focus may just have made the control available
        widget->setFocus(Qt::TabFocusReason);
    }
    state.focusWasMoved = true;
    state.enter(state.editorAround(focusWidget()));
}

void Form::moveOn()
{
    focusNextPrevChild(true);
}

bool Form::focusNextPrevChild(bool forward)
{
    State& state = *state_;
    if (state.refreshing || state.closed || state.leaving)
        return QWidget::focusNextPrevChild(forward);

    const QPointer<QWidget> from = focusWidget();
    state.focusWasMoved = false;
    // When the leave rule has placed the focus itself, or has disabled its own box, the focus has moved already.
    if (commit() && !state.focusWasMoved && focusWidget() == from) {
        const QScopedValueRollback silent(state.leaving, true);
        QWidget::focusNextPrevChild(forward);
    }
    if (!state.active && !state.closed)
        state.enter(state.editorAround(focusWidget()));
    return true;
}

bool Form::State::beforeMousePress(QWidget* target)
{
    const QPointer<QWidget> taker = takerOfClick(target);
    if (!active || !taker || editorAround(taker) == active)
        return true;
    const int before = interruptions;
    if (!form.commit())
        return false;
    if (interruptions == before)
        return true;
    // The button was let go over a message box, so this press would never end.
    form.moveFocusTo(taker);
    return false;
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWindowType() && !QApplication::activePopupWidget())
        return !state_->beforeMousePress(childAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
    return QWidget::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        moveOn();
    else if (event->key() == Qt::Key_Escape && isModal() && state_->abandonsOnEscape)
        cancel();
    else if (event->key() == Qt::Key_Escape && isModal())
        close();
    else
        QWidget::keyPressEvent(event);
}

} // namespace talvs
