#pragma once

#include "platform/core/expression.h"
#include "platform/store/query.h"

namespace talvs {

class Form;
class PagedRows;
class RowSource;

using Action = std::function<void()>;

/// What the user has typed into the sort and filter bar, on top of the screen's own restriction and order.
struct UserView {
    std::optional<Expression> filter;
    std::optional<Expression> order;
    bool unique = false; // only the first row of each value of the order
};

/// A set of rows in an order, with a current row or none. It drives bound controls, grids and the navigator alike.
/// A change is written at once, under the row's lock, which the cursor keeps until it moves or its window is left.
/// Whatever else writes to the table, the cursor catches up after each action of its form.
class AnyCursor {
public:
    /// Over a table; it starts on the first row.
    AnyCursor(Form& form, const Database& db, const TableInfo& table, Order order = {}, Term restriction = {});
    /// Over rows in memory, none at first. The type must outlive the cursor.
    AnyCursor(Form& form, const RecordType& type, Order order = {});
    /// Over rows that a source of another kind keeps, such as a file; it starts on the first row. The source's type
    /// must outlive the cursor.
    AnyCursor(Form& form, std::unique_ptr<RowSource> source, Order order = {});
    AnyCursor(const AnyCursor&) = delete;
    ~AnyCursor();

    const RecordType& type() const;
    /// Null for rows in memory.
    const TableInfo* table() const;
    /// Whether the rows are a table's, or a long list's that the store gives a page at a time.
    bool isStored() const;

    // The current row

    bool hasRow() const;
    /// A blank record when there is none.
    const Record& record() const;
    Value get(const ColumnRef& column) const { return type()[column].get(record()); }
    /// What tells the current row from the others (a table's row id); 0 when there is none.
    RowId key() const;

    // Moving. Previous and next wrap around at the ends.

    void first();
    void previous();
    void next();
    void last();
    /// To the first row that meets the condition, in the cursor's order or another; stays when there is none.
    bool find(const Term& condition, const Order& order = {});
    /// The same, but leaves no row current when there is none.
    bool seek(const Term& condition, const Order& order = {});
    /// Whether any row meets the condition, without moving: in no order, so that the store can seek whatever index
    /// serves the condition.
    bool holdsAny(const Term& condition);
    /// To the row with that key(), if it is among the cursor's rows.
    bool goTo(RowId key);
    void leaveRow();

    // Which rows, and in what order. A new order keeps the current row; so does a new restriction or view that
    // admits it, and otherwise the first row becomes current.

    const Order& order() const;
    void setOrder(Order order);
    const Term& restriction() const;
    void restrict(Term restriction);
    const UserView& userView() const;
    /// Throws ExpressionError, and changes nothing, when an expression does not suit the rows.
    void setUserView(UserView view);
    /// From now on holds only the rows whose `own` column equals the `leader`'s current `theirs`.
    void follow(AnyCursor& leader, const ColumnRef& own, const ColumnRef& theirs, const Term& besides = {});

    // By position, for grids

    int count() const;
    /// -1 when there is no current row, or it is not among the rows.
    int position() const;
    /// Valid until the next call on the cursor.
    const Record& at(int position) const;
    RowId keyAt(int position) const;
    void moveTo(int position);
    /// All the rows, in order.
    std::vector<AnyRecord> records() const;

    // Writing. With no current row these do nothing; a row held elsewhere throws InUse.

    void set(const ColumnRef& column, const Value& value);
    /// Writes the columns that `change` changes.
    void editRecord(const std::function<void(Record&)>& change);
    void editAllRecords(const std::function<void(Record&)>& change);
    /// Adds a row and makes it current.
    void appendRecord(const Record& row);
    void appendBlank();
    /// Deletes the current row and moves to the next, or after the last to the first.
    void remove();
    /// Replaces the rows in memory; the first becomes current.
    void assignRecords(std::vector<AnyRecord> rows);
    /// The same, with rows that are read a page at a time as they are shown or moved to.
    void assignPaged(std::unique_ptr<PagedRows> rows);

    /// Takes the current row's lock and reads the row again. Another window opening, or this one losing the focus,
    /// lets it go, for that window may write the row.
    void lock();
    /// The same lock, kept while other windows open, close or take the focus: it goes only with a move to another
    /// row, unlock() or the form closing. A window opened over this row writes it through this form's database.
    void hold();
    void unlock();
    bool isLocked() const;
    bool isHeld() const;

    /// Reads everything again. When the current row is gone, its successor becomes current.
    void requery();
    /// The same, if the table has been written to since.
    void catchUp();

    /// Runs whenever another row, or none, has become current.
    void onMove(Action action);
    /// Runs when the current row's lock is refused because another window or workstation holds it, after the refusal
    /// is told and what was typed has given way to the stored row.
    void onHeldElsewhere(Action action);
    /// Grows whenever the rows or their order may have changed, so that a grid knows when to lay itself out again.
    std::int64_t revision() const;

private:
    struct State;

    /// Before a move: drops a list of keys that writes have made stale.
    void catchUpRows();

    std::shared_ptr<State> state_;
};

const Database& databaseOf(const Form& form);

/// Cursor<Wkcode> codes_{*this, wkcodes, {&Wkcode::wccode}};   over a table
/// Cursor<Line> lines_{*this};                                 over rows in memory
template <class R>
class Cursor : public AnyCursor {
public:
    Cursor(Form& form, const Table<R>& table, Order order = {}, Term restriction = {})
        : AnyCursor(form, databaseOf(form), table, std::move(order), std::move(restriction))
    {
    }
    /// Over a table of another database than the form's.
    Cursor(Form& form, const Database& db, const Table<R>& table, Order order = {}, Term restriction = {})
        : AnyCursor(form, db, table, std::move(order), std::move(restriction))
    {
    }
    explicit Cursor(Form& form, Order order = {}) : AnyCursor(form, recordType<R>(), std::move(order)) {}

    /// The reference follows the cursor: copy the record to keep it across a move.
    const R& operator*() const { return static_cast<const R&>(record()); }
    const R* operator->() const { return &**this; }

    /// card.edit([](Empltrns& line) { line.units = 0; });
    void edit(const std::function<void(R&)>& change)
    {
        editRecord([&](Record& row) { change(static_cast<R&>(row)); });
    }
    void append(const R& row) { appendRecord(row); }

    /// All the rows, in order.
    std::vector<R> rows() const
    {
        std::vector<R> typed;
        for (AnyRecord& row : records())
            typed.push_back(std::move(static_cast<R&>(row.record())));
        return typed;
    }
    /// Replaces the rows in memory; the first becomes current.
    void assign(const std::vector<R>& rows)
    {
        std::vector<AnyRecord> untyped;
        untyped.reserve(rows.size());
        for (const R& row : rows)
            untyped.emplace_back(row);
        assignRecords(std::move(untyped));
    }
    /// The same, taking the rows over without copying them.
    void assign(std::vector<R>&& rows)
    {
        std::vector<AnyRecord> untyped;
        untyped.reserve(rows.size());
        for (R& row : rows)
            static_cast<R&>(untyped.emplace_back(recordType<R>()).record()) = std::move(row);
        rows.clear();
        assignRecords(std::move(untyped));
    }
    /// Changes every row, in one transaction when they are a table's. The current row stays current.
    void editAll(const std::function<void(R&)>& change)
    {
        editAllRecords([&](Record& row) { change(static_cast<R&>(row)); });
    }
};

} // namespace talvs
