#pragma once

#include "platform/forms/form.h"

#include <QEventLoop>

#include <deque>

namespace talvs {

/// The private side of Form, which form.cpp (its life), form_actions.cpp and form_focus.cpp share.
struct Form::State {
    struct Refresher {
        QPointer<QObject> dependent;
        Action action;
    };

    /// Whether a cursor whose row has gone takes the next one. While the user or an action is still dealing with that
    /// row it must not, or what was meant for the one would be done to the other.
    enum class OnLoss { Stay, MoveOn };

    explicit State(Form& owner) : form(owner) {}

    Form& form;
    std::optional<Database> db;
    LiveText title;
    QPointer<QWidget> contents;
    QSize openingSize;
    std::vector<AnyCursor*> cursors;

    // Life
    std::vector<Action> openActions, closeActions, activateActions, deactivateActions;
    std::vector<Condition> closeConditions;
    QPointer<QWidget> caller; // gets the focus back, and runs `continuation`
    Action continuation;
    QEventLoop* loop = nullptr;
    bool opened = false;
    bool accepted = false;
    bool cancelling = false;
    bool abandonsOnEscape = false;
    bool closing = false;
    bool closed = false;
    bool finished = false;
    bool blocked = false;

    // Actions
    std::deque<Refresher> refreshers;
    int runningActions = 0;
    bool refreshing = false;
    bool refreshQueued = false;
    bool failing = false; // work of its own accord has failed, and waits for the user's next action

    // Focus
    std::map<QWidget*, Editor*> editors;
    QPointer<QWidget> active; // the editor that has been entered and not left
    bool leaving = false;
    bool focusWasMoved = false;
    int interruptions = 0; // counts the boxes and prompts that have opened over the form

    void present();
    void place();
    bool mayClose();
    /// The modal forms that were opened over this one.
    std::vector<Form*> children() const;
    void takeFocusFromCaller();
    void finishWhenIdle();
    void finish();
    void dismantle();

    /// True when a cursor has been put on another row.
    bool catchUp(OnLoss onLoss, bool everything = false);
    /// Throws Stale when the row that the user sees has gone since the form last looked.
    void requireRowsAsShown();
    void poll();
    void refreshControls();
    void settleLayouts();
    /// Work that nobody asked for: activation, polling, a queued refresh. It gives way to everything else.
    void inBackground(const Action& work);

    QWidget* editorAround(QWidget* widget) const;
    void enter(QWidget* editor);
    void focusCameTo(QWidget* widget);
    /// False when the press must not reach its widget.
    bool beforeMousePress(QWidget* target);
};

} // namespace talvs
