#include "platform/forms/form_state.h"
#include "platform/forms/held_row.h"
#include "platform/forms/messages.h"

#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>

namespace talvs {
namespace {

bool isOnBackPage(const QObject* object)
{
    for (; object && object->parent(); object = object->parent()) {
        const auto* pages = qobject_cast<const QStackedWidget*>(object->parent());
        if (pages && pages->currentWidget() != object)
            return true;
    }
    return false;
}

/// While long work is under way the data is not to be looked at.
bool workIsUnderWay()
{
    return ProgressWindow::anyOpen() || Database::anyTransactionOpen();
}

constexpr const char* rowHasGone =
    "The record that was shown has been deleted or changed by another window or workstation.";

/// The user knows that the database cannot be read. No window polls it, or says so again, until one has read it.
bool dataIsOutOfReach = false;

/// The guard for reading that nobody asked for.
bool guardReading(const std::string& place, const Action& reading, bool alreadyTold = false)
{
    return guard(place, [&] {
        try {
            reading();
        } catch (const StoreError&) {
            if (!std::exchange(dataIsOutOfReach, true) && !alreadyTold)
                throw;
        }
    });
}

} // namespace

bool Form::act(const std::string& name, const Action& action)
{
    State& state = *state_;
    const std::string place = windowTitle().toStdString() + ": " + name;
    const State::OnLoss onLoss = state.runningActions > 0 ? State::OnLoss::Stay : State::OnLoss::MoveOn;
    bool succeeded = false;
    {
        const QScopedValueRollback running(state.runningActions, state.runningActions + 1);
        // A screen that deals with a row held elsewhere itself does so once the refusal has been told and the stored
        // row is shown again, wherever the refusal came from: a box or a cell left by a key or a click, a tick.
        std::vector<Action> afterHeldRow;
        succeeded = guard(place, [&] {
            try {
                action();
            } catch (const HeldElsewhere& refusal) {
                afterHeldRow = refusal.actions();
                throw;
            }
        });
        if (!state.closed && !workIsUnderWay()) {
            // A failed action may have been rolled back after its cursors had taken its writes.
            const auto showOutcome = [&] {
                state.catchUp(onLoss, !succeeded);
                state.refreshControls();
            };
            state.failing = !guardReading(place, showOutcome, !succeeded);
        }
        if (!afterHeldRow.empty() && !state.closed) {
            guard(place, [&] {
                for (const Action& step : afterHeldRow)
                    step();
            });
        }
    }
    if (state.closed)
        state.finishWhenIdle();
    else if (!state.leaving && !state.active)
        state.active = state.editorAround(focusWidget());
    return succeeded;
}

bool Form::command(const std::string& name, const Action& action)
{
    return commit() && act(name, action);
}

void Form::State::inBackground(const Action& work)
{
    if (!opened || closed || failing || runningActions > 0 || workIsUnderWay())
        return;
    {
        const QScopedValueRollback running(runningActions, 1);
        failing = !guardReading(form.windowTitle().toStdString(), work);
    }
    if (closed)
        finishWhenIdle();
}

bool Form::State::catchUp(OnLoss onLoss, bool everything)
{
    bool moved = false;
    for (AnyCursor* cursor : std::vector(cursors)) {
        const RowId before = cursor->key();
        if (onLoss == OnLoss::Stay && cursor->hasRow() && !cursor->goTo(before))
            continue;
        everything ? cursor->requery() : cursor->catchUp();
        moved |= cursor->hasRow() && cursor->key() != before;
        if (cursor->table())
            dataIsOutOfReach = false;
    }
    return moved;
}

void Form::State::requireRowsAsShown()
{
    if (!dataIsOutOfReach && catchUp(OnLoss::MoveOn))
        throw Stale(std::string(rowHasGone) + "\nPlease look at the one that has taken its place.", "Record Changed");
}

void Form::State::poll()
{
    if (blocked || dataIsOutOfReach || !children().empty())
        return;
    inBackground([this] {
        if (catchUp(OnLoss::MoveOn) && form.isActiveWindow())
            notify(rowHasGone);
    });
}

/// Lays out at once whatever waits to be, from the controls up to the window. A layout that finds its least size
/// changed asks its parent's again, by another posted request, which the event loop would otherwise take a turn for,
/// and paint the window in between: a window opening did so at each level of its layouts.
void Form::State::settleLayouts()
{
    if (!form.isVisible())
        return;
    struct Counter : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            seen += event->type() == QEvent::LayoutRequest;
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    constexpr int deepest = 64;
    for (int level = 0; level < deepest; ++level) {
        counter.seen = 0;
        // A button shown for the first time measures itself anew when it is polished.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (counter.seen == 0)
            break;
    }
    qApp->removeEventFilter(&counter);
}

void Form::State::refreshControls()
{
    if (refreshing || closed || !opened)
        return;
    const QScopedValueRollback busy(refreshing, true);
    refreshQueued = false;
    form.setWindowTitle(toQt(title()));
    std::erase_if(refreshers, [](const Refresher& refresher) { return !refresher.dependent; });
    for (std::size_t i = 0; i < refreshers.size(); ++i) {
        if (refreshers[i].dependent && !isOnBackPage(refreshers[i].dependent))
            refreshers[i].action();
    }
    settleLayouts();
}

void Form::refresh()
{
    state_->failing = !guardReading(windowTitle().toStdString(), [this] { state_->refreshControls(); });
}

void Form::refreshSoon()
{
    if (!state_->opened || std::exchange(state_->refreshQueued, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(state_->refreshQueued, false) && !state_->failing && !workIsUnderWay())
            refresh();
    });
}

void Form::onRefresh(Action action, QObject* dependent)
{
    state_->refreshers.push_back({dependent ? dependent : this, std::move(action)});
}

void Form::unlockRows()
{
    for (AnyCursor* cursor : state_->cursors) {
        if (!cursor->isHeld())
            cursor->unlock();
    }
}

void Form::unlockAllRows()
{
    for (AnyCursor* cursor : state_->cursors)
        cursor->unlock();
}

void Form::addCursor(AnyCursor* cursor)
{
    state_->cursors.push_back(cursor);
}

void Form::removeCursor(AnyCursor* cursor)
{
    std::erase(state_->cursors, cursor);
}

} // namespace talvs
