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
    bool mayClose();
    void finishWhenIdle();
    void dismantle();

    void catchUp(bool everything);
    void refreshControls();
    /// Work that nobody asked for: activation, polling, a queued refresh. It gives way to everything else.
    void inBackground(const Action& work);

    QWidget* editorAround(QWidget* widget) const;
    void enter(QWidget* editor);
    void focusCameTo(QWidget* widget);
    /// False when the press must not reach its widget.
    bool beforeMousePress(QWidget* target);
};

} // namespace talvs
