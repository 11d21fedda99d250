/*
 * Takes a window from construction through opening to deletion. The three ways to open differ in
 * caller and modality, then share State::present(), which fills, places and shows the form.
 * Closing runs through closeEvent(), where mayClose() decides, and then finishWhenIdle(), which
 * puts off the end until running actions and child forms are done. The flags opened, closed and
 * finished in State mark these stages, and much of the code turns on them. A form run by exec() is
 * taken apart there instead of deleting itself.
 */
#include "platform/forms/form_state.h"
#include "platform/forms/messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace talvs {
namespace {

/// How often a window looks for other workstations' changes.
constexpr std::chrono::milliseconds pollInterval{500};
constexpr QPoint cascadeStep{18, 14};

std::vector<Form*>& livingForms()
{
    // Kept in order of construction, which openForms() and closeAll() rely on.
    static std::vector<Form*> forms;
    return forms;
}

void runAll(const std::vector<Action>& actions)
{
    // Loops over a copy, so an action may register another without invalidating the loop. The
    // newcomer waits for the next run.
    for (const Action& action : std::vector(actions))
        action();
}

} // namespace

const Database& databaseOf(const Form& form)
{
    return form.db();
}

Form::Form(LiveText title) : state_(std::make_unique<State>(*this))
{
    state_->title = std::move(title);
    livingForms().push_back(this);
    (new QVBoxLayout(this))->setContentsMargins(12, 12, 12, 12);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { state_->focusCameTo(now); });
}

Form::Form(const Database& db, LiveText title) : Form(std::move(title))
{
    state_->db = db.asNewOwner();
}

Form::~Form()
{
    // QObject would cut this connection only after state_ is gone, and deleting the controls below
    // can still shift the focus.
    disconnect(qApp, nullptr, this, nullptr);
    std::erase(livingForms(), this);
    state_->dismantle();
}

const Database& Form::db() const
{
    if (!state_->db)
        throw Error("The window \"" + state_->title() + "\" has no database");
    return *state_->db;
}

void Form::setContents(const Item& contents)
{
    if (state_->contents) {
        // Deletion is deferred because a control inside the old contents may be running the action
        // that replaces them. Hiding takes them off the screen at once.
        state_->contents->hide();
        state_->contents->deleteLater();
    }
    state_->contents = contents(*this);
    layout()->addWidget(state_->contents);
    refreshSoon();
}

void Form::setTitle(LiveText title)
{
    state_->title = std::move(title);
    refreshSoon();
}

void Form::setOpeningSize(int width, int height)
{
    state_->openingSize = {width, height};
}

/// In the middle of the screen or, when modal, of its caller; but never exactly over another window.
void Form::State::place()
{
    const QRect room = (caller ? caller->screen() : form.screen())->availableGeometry();
    const QSize frame(16, 48);
    form.ensurePolished();
    // The larger of hint and opening size wins in each direction: a hint of 400x300 and an opening
    // size of 800x200 give 800x300, which is then cut to the screen.
    form.resize(form.sizeHint().expandedTo(openingSize).boundedTo(room.size() - frame));
    const QPoint centre = form.isModal() && caller ? caller->frameGeometry().center() : room.center();
    const QSize outer = form.size() + frame;
    const QPoint corner = centre - QPoint(outer.width() / 2, outer.height() / 2);
    // Left and top are applied last, so a window too big for the screen still shows its upper left
    // corner.
    form.move(std::max(room.left(), std::min(corner.x(), room.right() - outer.width())),
              std::max(room.top(), std::min(corner.y(), room.bottom() - outer.height())));

    const auto isCovered = [this](const Form* other) { return other != &form && other->pos() == form.pos(); };
    // Ends because each step goes further right and down past a finite list. With others at
    // (100,100) and (118,114), a form placed at (100,100) ends at (136,128).
    while (!form.isModal() && std::ranges::any_of(openForms(), isCovered))
        form.move(form.pos() + cascadeStep);
}

void Form::State::present()
{
    // The new window may write the rows that the others were editing.
    for (Form* other : openForms())
        other->unlockRows();
    // Must come before the refresh, which does nothing for an unopened form. The refresh in turn
    // precedes place(), so the size hint reflects filled controls.
    opened = true;
    form.refresh();

    place();

    // Forces the native window into being, as windowHandle() is null until then. The filter on it
    // sees mouse presses before the controls do.
    form.winId();
    form.windowHandle()->installEventFilter(&form);
    if (loop && caller)
        form.windowHandle()->setTransientParent(caller->windowHandle());
    form.show();
    settleLayouts();
    form.activateWindow();

    auto* timer = new QTimer(&form);
    connect(timer, &QTimer::timeout, &form, [this] { poll(); });
    timer->start(pollInterval);
    // Waits for the event loop, so that under exec() an opening action that closes the form quits
    // a loop already running.
    QTimer::singleShot(0, &form, [this] {
        if (!openActions.empty() && !closed)
            form.act("opening", [this] { runAll(openActions); });
    });
}

void Form::openModeless()
{
    state_->caller = QApplication::activeWindow();
    state_->present();
}

void Form::openOver(QWidget* caller, Action then)
{
    state_->caller = caller ? caller->window() : nullptr;
    state_->continuation = std::move(then);
    if (caller) {
        setParent(caller->window(), Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        setWindowModality(Qt::WindowModal);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { state_->takeFocusFromCaller(); });
    }
    state_->present();
}

/// A window manager may give the keyboard to a blocked window that is clicked, where every key would be lost.
void Form::State::takeFocusFromCaller()
{
    // Stops once this form is itself blocked, leaving the keyboard to the modal form above it.
    for (QWidget* around = form.parentWidget(); around && !closed && !blocked; around = around->parentWidget()) {
        if (around->windowHandle() && around->windowHandle() == QGuiApplication::focusWindow())
            form.activateWindow();
    }
}

bool Form::exec()
{
    const DialogPause pause;
    QEventLoop loop;
    state_->loop = &loop;
    state_->caller = pause.interrupted();
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    state_->present();
    // Quitting a loop that has not started has no effect, so a form already closed must not enter
    // it.
    if (!state_->closed)
        loop.exec(QEventLoop::DialogExec);
    state_->loop = nullptr;
    // Keeps finishWhenIdle() from scheduling deleteLater() on a form that lives on the stack.
    state_->finished = true;
    hide();
    state_->dismantle();
    return state_->accepted;
}

void Form::accept()
{
    // Set before closing so that close conditions and actions can read it, and withdrawn if the
    // close is refused. Called from a closing action, it leaves the close under way to go on.
    state_->accepted = true;
    if (!state_->closing && !close())
        state_->accepted = false;
}

void Form::cancel()
{
    state_->cancelling = true;
    close();
    state_->cancelling = false;
}

void Form::abandonsOnEscape()
{
    state_->abandonsOnEscape = true;
}

bool Form::wasAccepted() const
{
    return state_->accepted;
}

bool Form::State::mayClose()
{
    if (!cancelling && !form.commit())
        return false;
    bool allowed = false;
    // Both results count: if the conditions agree but a closing action throws, allowed is true and
    // succeeded false, and the window stays open.
    const bool succeeded = form.act("closing", [&] {
        allowed = std::ranges::all_of(closeConditions, [](const Condition& condition) { return condition(); });
        if (allowed)
            runAll(closeActions);
    });
    return succeeded && allowed;
}

void Form::closeEvent(QCloseEvent* event)
{
    if (state_->closed)
        return;
    state_->closing = true;
    state_->closed = state_->mayClose();
    state_->closing = false;
    event->setAccepted(state_->closed);
    if (!state_->closed)
        return;
    unlockAllRows();
    state_->finishWhenIdle();
}

std::vector<Form*> Form::State::children() const
{
    std::vector<Form*> found;
    std::ranges::copy_if(livingForms(), std::back_inserter(found),
                         [this](const Form* other) { return other->parentWidget() == &form; });
    return found;
}

/// A closed form must outlive its own running actions, and the modal forms that would be deleted with it.
void Form::State::finishWhenIdle()
{
    if (loop)
        loop->quit();
    const bool childIsOpen =
        std::ranges::any_of(children(), [](const Form* child) { return !child->state_->finished; });
    // Returning here loses nothing: act(), inBackground() and a finishing child call this again
    // when they are done.
    if (loop || finished || runningActions > 0 || childIsOpen)
        return;
    finished = true;
    QTimer::singleShot(0, &form, [this] { finish(); });
}

void Form::State::finish()
{
    Form* const callingForm = Form::of(caller);
    const bool callerIsOpen = caller && caller->isVisible();
    // Takes the focus back only if no other window of the program has it, so a window the user has
    // moved to keeps it.
    if (callerIsOpen && (!QApplication::activeWindow() || QApplication::activeWindow() == &form))
        caller->activateWindow();

    // The continuation may delete the caller and this form with it, so what is needed during and
    // after it is held in locals.
    const QPointer<Form> self(&form);
    const std::string name = "after " + form.windowTitle().toStdString();
    const Action then = continuation;
    if (!callingForm) {
        if (then)
            guard(name, then);
    } else if (callerIsOpen) {
        callingForm->act(name, [&] {
            if (then) {
                // Lets the caller's cursors see what the closed form wrote before the continuation
                // reads them, without moving off a row that has gone.
                callingForm->state_->catchUp(OnLoss::Stay);
                then();
            }
        });
    } else if (callingForm->state_->closed) {
        callingForm->state_->finishWhenIdle();
    }
    if (self)
        self->deleteLater();
}

/// Controls refer to the subclass's members, so they go before those do.
void Form::State::dismantle()
{
    // Can run more than once for a form, first on deferred deletion or at the end of exec(), then
    // from the destructor.
    closed = true;
    editors.clear();
    refreshers.clear();
    // children() returns a fresh list, so deleting a child, which erases it from livingForms(),
    // does not disturb the loop.
    for (Form* child : children()) {
        child->state_->dismantle();
        delete child;
    }
    delete contents;
}

bool Form::event(QEvent* event)
{
    switch (event->type()) {
    // This event comes before any destructor, while the subclass's members still exist for the
    // controls to refer to.
    case QEvent::DeferredDelete:
        state_->dismantle();
        break;
    case QEvent::WindowActivate:
        state_->inBackground([this] {
            state_->catchUp(state_->children().empty() ? State::OnLoss::MoveOn : State::OnLoss::Stay);
            runAll(state_->activateActions);
            state_->refreshControls();
        });
        break;
    case QEvent::WindowDeactivate:
        // beforeMousePress() compares this count to learn whether a message box came up during the
        // leave rule.
        ++state_->interruptions;
        unlockRows();
        state_->inBackground([this] { runAll(state_->deactivateActions); });
        break;
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        ++state_->interruptions;
        state_->blocked = event->type() == QEvent::WindowBlocked;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Form::onOpen(Action action)
{
    state_->openActions.push_back(std::move(action));
}

void Form::onClose(Action action)
{
    state_->closeActions.push_back(std::move(action));
}

void Form::closeOnlyIf(Condition condition)
{
    state_->closeConditions.push_back(std::move(condition));
}

void Form::onActivate(Action action)
{
    state_->activateActions.push_back(std::move(action));
}

void Form::onDeactivate(Action action)
{
    state_->deactivateActions.push_back(std::move(action));
}

void Form::onKey(const char* keys, Action action)
{
    // Goes through command(), so the focused box is left first and a refusal there stops the key's
    // action.
    new QShortcut(QKeySequence(keys), this, this, [this, name = std::string(keys), action] { command(name, action); });
}

bool Form::permits(int) const
{
    return true;
}

void Form::demand(int) const {}

std::vector<Form*> Form::openForms()
{
    std::vector<Form*> open;
    std::ranges::copy_if(livingForms(), std::back_inserter(open),
                         [](const Form* form) { return form->state_->opened && !form->state_->closed; });
    return open;
}

bool Form::closeAll()
{
    // The list is read anew each time, since closing one form may open or close others.
    for (auto open = openForms(); !open.empty(); open = openForms()) {
        // QWidget::close() also returns true for a window already in the midst of closing, so the
        // flag is checked too; otherwise the loop could go on without end.
        if (!open.back()->close() || !open.back()->state_->closed)
            return false;
    }
    return true;
}

Form* Form::of(const QWidget* widget)
{
    // A drop-down list is a window of its own, yet part of its form.
    while (widget && (!widget->isWindow() || widget->windowType() == Qt::Popup))
        widget = widget->parentWidget();
    // Gives null for a null widget and for a window that is not a Form.
    return dynamic_cast<Form*>(const_cast<QWidget*>(widget));
}

} // namespace talvs
