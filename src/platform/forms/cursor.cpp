/*
 * Keeps one row current over a row source and carries moves, edits and rereads through a shared
 * State. A move asks the RowList for a key, load() reads that row into `current`, and settleOn()
 * makes the change known to the form, to following cursors and to the move actions. An edit takes
 * the row's lock, writes to the source and drops the listed rows, so that they are read afresh.
 * Key 0 stands for no row throughout, with a blank record in `current`.
 */
#include "platform/forms/cursor.h"

#include "platform/forms/form.h"
#include "platform/forms/held_row.h"
#include "platform/forms/record_scope.h"
#include "platform/forms/row_list.h"

namespace talvs {

using Direction = RowList::Direction;

struct AnyCursor::State {
    State(Form& owner, std::unique_ptr<RowSource> source, Order order, Term restriction)
        : form(owner), current(source->type())
    {
        list.source = std::move(source);
        list.order = std::move(order);
        list.restriction = std::move(restriction);
        seenChanges = list.source->changeCount();
    }

    Form& form;
    RowList list;
    AnyRecord current; // always the same object, so that references to it stay good
    RowId key = 0;
    Lock lock;
    bool held = false; // the lock outlasts other windows
    std::int64_t seenChanges = 0;
    std::int64_t revision = 0;
    std::vector<Action> moveActions;
    std::vector<Action> heldActions;
    std::vector<Action> followers;

    RowSource& source() { return *list.source; }

    void forgetRows()
    {
        list.reset();
        ++revision;
        form.refreshSoon();
    }

    /// Reads a row and makes it current; false, with nothing changed, when it is gone or fails the filter.
    bool load(RowId wanted, const Term& filter = {})
    {
        bool found = false;
        if (wanted != 0) {
            source().read({&wanted, 1}, filter, [&](RowId, const Record& row) {
                current.assign(row);
                found = true;
            });
        }
        if (found)
            settleOn(wanted);
        return found;
    }

    void loadOrNone(RowId wanted)
    {
        if (load(wanted))
            return;
        current.assign(AnyRecord(source().type()).record());
        settleOn(0);
    }

    // The key is stored before anything else runs, so callbacks that ask the cursor see the new
    // row. The lock belongs to the row being left and goes with it. Followers run even when the
    // key is the same, because a reread or an edit may have changed the column they follow; move
    // actions run only for another key, and after the followers, so they find dependent cursors
    // already up to date.
    void settleOn(RowId now)
    {
        const bool moved = std::exchange(key, now) != now;
        if (moved) {
            lock.release();
            held = false;
        }
        form.refreshSoon();
        for (const Action& follower : followers)
            follower();
        if (moved) {
            for (const Action& action : moveActions)
                action();
        }
    }

    /// The current row's neighbour, or the row at the other end.
    RowId step(Direction direction)
    {
        // Going forward through the keys 4, 7, 9, the step from 9 finds no neighbour and wraps to
        // 4. With no current row the step starts at the end that the direction begins from.
        const RowId neighbour = key != 0 ? list.neighbour(key, current.record(), direction) : 0;
        return neighbour != 0 ? neighbour : list.firstKey(direction);
    }

    void keepRowIfListed()
    {
        // The rows are dropped first, so that the questions to the list below are not answered
        // from keys gathered under the former restriction or view.
        forgetRows();
        loadOrNone(key != 0 && list.holds(key) ? key : list.firstKey(Direction::Forward));
    }

    /// After a write by anyone: stays on the current row, or when that has left the list takes its successor.
    void reread()
    {
        // The place must be taken before the rows are dropped, since it counts in the old list.
        // With listed keys 4, 7, 9 and 7 current it is 1; once 7 is gone, position 1 holds 9, the
        // successor.
        const int place = key != 0 && list.isListed() ? list.positionOf(key) : -1;
        seenChanges = source().changeCount();
        forgetRows();
        if (key == 0 || load(key, list.restriction))
            return;
        // A failed load() has left `current` alone, so the vanished row's record can still tell
        // where its neighbour lies.
        const RowId successor =
            list.isListed() ? list.keyAt(place) : list.neighbour(key, current.record(), Direction::Forward);
        loadOrNone(successor != 0 ? successor : list.firstKey(Direction::Forward));
    }
};

AnyCursor::AnyCursor(Form& form, const Database& db, const TableInfo& table, Order order, Term restriction)
    : state_(std::make_shared<State>(form, RowSource::ofTable(db, table), std::move(order), std::move(restriction)))
{
    first();
    form.addCursor(this);
}

AnyCursor::AnyCursor(Form& form, const RecordType& type, Order order)
    : state_(std::make_shared<State>(form, RowSource::inMemory(type, {}), std::move(order), Term()))
{
    form.addCursor(this);
}

AnyCursor::AnyCursor(Form& form, std::unique_ptr<RowSource> source, Order order)
    : state_(std::make_shared<State>(form, std::move(source), std::move(order), Term()))
{
    first();
    form.addCursor(this);
}

// Destroying the state is also what tells the callbacks left in a leader's list that this cursor
// is gone.
AnyCursor::~AnyCursor()
{
    state_->form.removeCursor(this);
}

const RecordType& AnyCursor::type() const
{
    return state_->source().type();
}

const TableInfo* AnyCursor::table() const
{
    return state_->source().table();
}

bool AnyCursor::isStored() const
{
    return state_->source().isStored();
}

bool AnyCursor::hasRow() const
{
    return state_->key != 0;
}

const Record& AnyCursor::record() const
{
    return state_->current.record();
}

RowId AnyCursor::key() const
{
    return state_->key;
}

void AnyCursor::first()
{
    catchUpRows();
    state_->loadOrNone(state_->list.firstKey(Direction::Forward));
}

void AnyCursor::previous()
{
    catchUpRows();
    state_->loadOrNone(state_->step(Direction::Backward));
}

void AnyCursor::next()
{
    catchUpRows();
    state_->loadOrNone(state_->step(Direction::Forward));
}

void AnyCursor::last()
{
    catchUpRows();
    state_->loadOrNone(state_->list.firstKey(Direction::Backward));
}

bool AnyCursor::find(const Term& condition, const Order& order)
{
    catchUpRows();
    return state_->load(state_->list.firstMatch(condition, order));
}

bool AnyCursor::seek(const Term& condition, const Order& order)
{
    if (find(condition, order))
        return true;
    leaveRow();
    return false;
}

bool AnyCursor::holdsAny(const Term& condition)
{
    catchUpRows();
    return state_->list.holdsAny(condition);
}

bool AnyCursor::goTo(RowId key)
{
    catchUpRows();
    // load() on its own would accept a row of the source that lies outside the restriction, so the
    // list is asked first.
    return state_->list.holds(key) && state_->load(key);
}

void AnyCursor::leaveRow()
{
    state_->loadOrNone(0);
}

const Order& AnyCursor::order() const
{
    return state_->list.order;
}

void AnyCursor::setOrder(Order order)
{
    state_->list.order = std::move(order);
    // The user's own sort, and the `unique` that depends on it, give way to the new order; the
    // user's filter stays.
    state_->list.view.order.reset();
    state_->list.view.unique = false;
    state_->forgetRows();
}

const Term& AnyCursor::restriction() const
{
    return state_->list.restriction;
}

void AnyCursor::restrict(Term restriction)
{
    state_->list.restriction = std::move(restriction);
    state_->keepRowIfListed();
}

const UserView& AnyCursor::userView() const
{
    return state_->list.view;
}

void AnyCursor::setUserView(UserView view)
{
    // Both expressions are tried on the current record, or the blank one, before anything is
    // changed, so one that does not suit the type throws while the old view is still in place.
    const RecordScope scope(type(), record());
    if (view.filter && view.filter->evaluate(scope).type() != Value::Type::Flag)
        throw ExpressionError("A filter must be a condition", view.filter->source(), 0);
    if (view.order)
        view.order->evaluate(scope);

    RowList& list = state_->list;
    const UserView before = std::exchange(list.view, std::move(view));
    list.admitted = 0;
    // An expression that passed on the current record can still fail on another row. The old view
    // is then put back, and the list begun under the new one is dropped.
    try {
        state_->keepRowIfListed();
    } catch (...) {
        list.view = before;
        list.reset();
        throw;
    }
}

void AnyCursor::follow(AnyCursor& leader, const ColumnRef& own, const ColumnRef& theirs, const Term& besides)
{
    using Lead = std::optional<Value>;
    // `followed` has three states: not run yet, leader without a row, and a value. The first call
    // therefore sets a restriction even when the leader has no row, and that restriction,
    // Term(false), admits nothing. Later, a leader moving from one row with 12 to another with 12
    // changes nothing, while a move to 15 restricts this cursor to 15 together with `besides`.
    const auto keepUp = [=, this, &leader, followed = std::make_shared<std::optional<Lead>>()] {
        const Lead lead = leader.hasRow() ? Lead(leader.get(theirs)) : std::nullopt;
        if (followed->has_value() && **followed == lead)
            return;
        *followed = std::make_optional(lead);
        restrict(lead ? col(own) == Term::ofConstant(*lead) && besides : Term(false));
    };
    keepUp();
    // The callback stays with the leader after this cursor is destroyed, and it holds a plain
    // `this`; the weak pointer is checked before that is touched.
    leader.state_->followers.push_back([keepUp, alive = std::weak_ptr(state_)] {
        if (!alive.expired())
            keepUp();
    });
}

int AnyCursor::count() const
{
    return state_->list.count();
}

int AnyCursor::position() const
{
    return hasRow() ? state_->list.positionOf(key()) : -1;
}

const Record& AnyCursor::at(int position) const
{
    return state_->list.at(position);
}

RowId AnyCursor::keyAt(int position) const
{
    return state_->list.keyAt(position);
}

void AnyCursor::moveTo(int position)
{
    // Unlike next(), this does not drop stale rows first: the position was counted in the list as
    // it stands.
    state_->loadOrNone(state_->list.keyAt(position));
}

std::vector<AnyRecord> AnyCursor::records() const
{
    RowList& list = state_->list;
    std::vector<AnyRecord> rows;
    // Only the list applies the user's filter and order, so the direct pass over the source serves
    // when neither is set.
    if (!list.view.filter && !list.view.order) {
        list.source->each(list.restriction, list.order, {},
                          [&](RowId, const Record& row) { rows.emplace_back(type(), row); });
        return rows;
    }
    for (int position = 0; position < count(); ++position)
        rows.emplace_back(type(), at(position));
    return rows;
}

void AnyCursor::set(const ColumnRef& column, const Value& value)
{
    editRecord([&](Record& row) { type()[column].set(row, value); });
}

void AnyCursor::editRecord(const std::function<void(Record&)>& change)
{
    if (!hasRow())
        return;
    // Works on a copy, so a `change` that throws leaves the current record as it was. It may run
    // twice for one edit and must not count on running once.
    const auto changed = [&] {
        AnyRecord row = state_->current;
        change(row.record());
        fit(type(), row.record());
        return row;
    };

    // A rule that writes what is already there takes no lock, so it can run on a row that someone else is editing.
    AnyRecord row = changed();
    if (table() && differences(type(), record(), row.record()).empty())
        return;
    lock();
    // lock() has read the row again. Another version means that someone wrote it in between, so
    // the change is made afresh on the new contents rather than writing over them.
    if (record().rowVersion != row.record().rowVersion && table())
        row = changed();

    const ColumnRefs columns = differences(type(), record(), row.record());
    if (table() && columns.empty())
        return;
    state_->source().write(key(), row.record(), columns);
    state_->list.admitted = key();
    state_->forgetRows();
    // The written copy becomes current without another read. As the key is the same, settleOn()
    // keeps the lock but still tells the followers.
    state_->current.assign(row.record());
    state_->settleOn(key());
}

void AnyCursor::editAllRecords(const std::function<void(Record&)>& change)
{
    RowSource& source = state_->source();
    source.together([&] {
        state_->forgetRows();
        state_->list.keys(); // at once, rather than a page at a time
        // The rows are copied out before the first write, because a write can shift a row in the
        // order or out of the list while positions are being counted.
        std::vector<std::pair<RowId, AnyRecord>> rows;
        for (int position = 0; position < count(); ++position)
            rows.emplace_back(state_->list.keyAt(position), AnyRecord(type(), at(position)));
        for (const auto& [key, before] : rows) {
            AnyRecord after = before;
            change(after.record());
            const ColumnRefs columns = differences(type(), before.record(), after.record());
            if (!columns.empty() || !table())
                source.write(key, after.record(), columns);
        }
    });
    requery();
}

void AnyCursor::appendRecord(const Record& row)
{
    AnyRecord added(type(), row);
    const RowId key = state_->source().insert(added.record());
    state_->list.admitted = key;
    state_->forgetRows();
    // Read back without the restriction, so the new row becomes current even when it does not meet
    // it.
    state_->loadOrNone(key);
    lock();
}

void AnyCursor::appendBlank()
{
    appendRecord(AnyRecord(type()).record());
}

void AnyCursor::remove()
{
    if (!hasRow())
        return;
    // Comes first, so that a row held elsewhere throws before anything is deleted. The requery at
    // the end then finds the key gone and moves to the successor.
    lock();
    if (state_->list.isListed())
        state_->list.keys(); // read while they still hold the row, which tells its successor
    state_->source().remove(key(), record());
    requery();
}

void AnyCursor::assignRecords(std::vector<AnyRecord> rows)
{
    if (table())
        throw Error("The rows of the table " + table()->name() + " cannot be replaced through a cursor");
    state_->list.source = RowSource::inMemory(type(), std::move(rows));
    state_->forgetRows();
    first();
}

void AnyCursor::assignPaged(std::unique_ptr<PagedRows> rows)
{
    if (table())
        throw Error("The rows of the table " + table()->name() + " cannot be replaced through a cursor");
    state_->list.source = RowSource::paged(std::move(rows));
    state_->forgetRows();
    first();
}

void AnyCursor::lock()
{
    if (!hasRow() || isLocked())
        return;
    // The lock waits here until the row has been read again, and reaches the state only if the row
    // still exists. load() settles on the same key, so it does not count as a move.
    Lock taken;
    try {
        taken = state_->source().lock(key());
    } catch (const InUse& refusal) {
        if (state_->heldActions.empty())
            throw;
        throw HeldElsewhere(refusal, state_->heldActions);
    }
    if (!state_->load(key()))
        throw Stale("This record has been deleted by another user.", "Record Deleted");
    state_->lock = std::move(taken);
}

void AnyCursor::hold()
{
    lock();
    state_->held = isLocked();
}

void AnyCursor::unlock()
{
    state_->lock.release();
    state_->held = false;
}

bool AnyCursor::isLocked() const
{
    return static_cast<bool>(state_->lock);
}

bool AnyCursor::isHeld() const
{
    return state_->held && isLocked();
}

void AnyCursor::requery()
{
    state_->reread();
}

void AnyCursor::catchUp()
{
    // Rows without a table are also tested against the restriction directly, since an edit may
    // have taken the current one outside it. reread() then fails to load it and goes to the
    // successor.
    const bool leftRestriction = !table() && hasRow() && !restriction().evaluate(type(), record()).flag();
    if (leftRestriction || state_->seenChanges != state_->source().changeCount())
        requery();
}

void AnyCursor::catchUpRows()
{
    // `seenChanges` is left as it is, so that catchUp() still notices the write and rereads the
    // current row too.
    if (state_->list.isListed() && state_->seenChanges != state_->source().changeCount())
        state_->forgetRows();
}

void AnyCursor::onMove(Action action)
{
    state_->moveActions.push_back(std::move(action));
}

void AnyCursor::onHeldElsewhere(Action action)
{
    state_->heldActions.push_back(std::move(action));
}

std::int64_t AnyCursor::revision() const
{
    return state_->revision;
}

} // namespace talvs
