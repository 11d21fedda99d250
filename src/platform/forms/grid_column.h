#pragma once

#include "platform/forms/field.h"

namespace talvs {

namespace detail {
template <class Result, class R, class... Rest>
std::remove_cvref_t<R> rowTakenBy(std::function<Result(R, Rest...)>);

/// The record struct that a lambda takes first.
template <class Function>
using RowOf = decltype(rowTakenBy(std::function(std::declval<Function>())));

template <class R>
const void* identityOf()
{
    if constexpr (std::same_as<R, Record>)
        return nullptr;
    else
        return &R::identity;
}
} // namespace detail

/// Something worked out for a row of a grid: `[](const Wkcode& code) { ... }`, or a lambda that takes nothing.
/// It runs for every cell painted, so it must not write or touch the grid's cursor, and should not query.
template <class Result>
class OfRow {
public:
    OfRow() = default;
    template <class Function>
    requires requires(Function function) { std::function(function); }
    OfRow(Function function)
    {
        if constexpr (std::invocable<Function>) {
            function_ = [function](const Record&) -> Result { return function(); };
        } else {
            using R = detail::RowOf<Function>;
            identity_ = detail::identityOf<R>();
            function_ = [function](const Record& row) -> Result { return function(static_cast<const R&>(row)); };
        }
    }

    explicit operator bool() const { return function_ != nullptr; }
    Result operator()(const Record& row) const { return function_(row); }
    /// Whether it can be given rows of that type.
    bool suits(const RecordType& type) const { return !identity_ || type.isA(identity_); }

private:
    std::function<Result(const Record&)> function_;
    const void* identity_ = nullptr;
};

/// Lets a form's code reach a column of a grid: column(...).as(hours_), and later hours_.focus().
class CellHandle {
public:
    /// Puts the cursor into that column's cell of the current row, so that typing goes there.
    void focus() const;
    void attach(QWidget* grid, int column) { grid_ = grid, column_ = column; }

private:
    QPointer<QWidget> grid_;
    int column_ = 0;
};

/// One column of a grid. Its rules and actions run with the cell's row current in the grid's cursor.
/// A flag is shown as a check box.
class GridColumn : public Formatted<GridColumn> {
public:
    struct Options {
        LiveText heading;
        std::optional<ColumnRef> stored;
        OfRow<Value> value;
        std::function<void(const Value&)> set;
        EntryFormat format{.width = -1, .places = -1}; // what is negative comes from the column or the values
        std::optional<Kind> kind;                      // of a computed column, when its lambda tells
        bool isButton = false;
        std::function<Choices()> choices;
        int characters = 0;
        int lines = 1;
        bool centred = false;
        bool fixedPitch = false;
        std::string tip;
        Condition visibleIf;
        OfRow<bool> editableIf, enabledIf;
        OfRow<Tone> tone, wash;
        OfRow<bool> bold;
        std::optional<Order> order; // empty for no sorting
        std::vector<int> needs;
        Acceptance accept;
        bool acceptsChangesOnly = false;
        std::string rightClickName, headerRightClickName;
        Action onEnter, onChange, onLeave, onClick, onDoubleClick, onRightClick, onHeaderClick, onHeaderRightClick;
        CellHandle* handle = nullptr;
    };

    explicit GridColumn(Options options) : options_(std::move(options)) {}

    // How it looks

    /// How wide it is drawn, when not as wide as its column.
    GridColumn& characters(int count) { return options_.characters = count, *this; }
    /// Wraps its text over so many lines. Shift+Enter starts a new line in an open cell.
    GridColumn& lines(int count) { return options_.lines = count, *this; }
    GridColumn& centred() { return options_.centred = true, *this; }
    /// In a font whose letters are all as wide, so that the columns of fixed-width lines stand one under another.
    GridColumn& fixedPitch() { return options_.fixedPitch = true, *this; }
    /// Shows the caption of the stored value, and is edited with a drop-down list.
    GridColumn& choices(Choices list);
    GridColumn& choices(std::function<Choices()> source) { return options_.choices = std::move(source), *this; }
    /// The colour of a cell's text, and of its ground.
    GridColumn& tone(OfRow<Tone> source) { return options_.tone = std::move(source), *this; }
    GridColumn& wash(OfRow<Tone> source) { return options_.wash = std::move(source), *this; }
    /// The cell's text in bold type where the row is one that stands out, such as an entry without its match.
    GridColumn& bold(OfRow<bool> condition) { return options_.bold = std::move(condition), *this; }
    GridColumn& tip(std::string text) { return options_.tip = std::move(text), *this; }
    GridColumn& visibleIf(Condition condition) { return options_.visibleIf = std::move(condition), *this; }

    // Editing. What a column says holds over what its grid says.

    GridColumn& editable();
    GridColumn& editableIf(OfRow<bool> condition) { return options_.editableIf = std::move(condition), *this; }
    GridColumn& readOnly();
    /// Runs whenever an editable cell is left, changed or not, before anything is stored. When it says no, nothing is
    /// stored and the cell stays open, showing the value as the rule left it. If the rule emptied the cell and the
    /// user leaves it so, the stored value stands.
    GridColumn& accept(Acceptance rule) { return options_.accept = std::move(rule), *this; }
    /// Runs when an editable cell is left holding another value than the one stored, before it is stored: a rule
    /// that asks a question or rewrites the value does so once for each change.
    GridColumn& acceptChange(Acceptance rule)
    {
        options_.acceptsChangesOnly = true;
        return accept(std::move(rule));
    }
    GridColumn& onEnter(Action action) { return options_.onEnter = std::move(action), *this; }
    /// Runs after the user has stored another value, or ticked the box.
    GridColumn& onChange(Action action) { return options_.onChange = std::move(action), *this; }
    /// Runs whenever an editable cell is left, changed or not, after onChange. It may move the focus.
    GridColumn& onLeave(Action action) { return options_.onLeave = std::move(action), *this; }
    GridColumn& as(CellHandle& handle) { return options_.handle = &handle, *this; }

    // The heading. A click on that of a stored column sorts by it, ascending.

    GridColumn& sortedBy(Order order) { return options_.order = std::move(order), *this; }
    GridColumn& unsorted() { return sortedBy({}); }
    /// Runs instead of the sort.
    GridColumn& onHeaderClick(Action action) { return options_.onHeaderClick = std::move(action), *this; }
    /// A right click on the heading, also with the row current that was. Its name goes into the heading's tool tip.
    GridColumn& onHeaderRightClick(std::string name, Action action)
    {
        options_.headerRightClickName = std::move(name);
        return options_.onHeaderRightClick = std::move(action), *this;
    }

    // Actions on a cell, which hold over the grid's

    /// Also on the space bar. On a check box it runs instead of the tick.
    GridColumn& onClick(Action action) { return options_.onClick = std::move(action), *this; }
    /// Also on Enter, where the cell is not editable.
    GridColumn& onDoubleClick(Action action) { return options_.onDoubleClick = std::move(action), *this; }
    /// Also on the Menu key. Its name goes into the tool tip unless the tip already tells of it.
    GridColumn& onRightClick(std::string name, Action action);
    /// Without the right, the column's actions give the common refusal.
    GridColumn& needs(auto right) { return options_.needs.push_back(static_cast<int>(right)), *this; }
    /// Otherwise the cell's actions do nothing, and its button is grey.
    GridColumn& enabledIf(OfRow<bool> condition) { return options_.enabledIf = std::move(condition), *this; }

    EntryFormat& format() { return options_.format; }
    const Options& options() const { return options_; }

private:
    Options options_;
};
using GridColumns = std::vector<GridColumn>;

/// A column of the rows: column("Code", &Wkcode::wccode).
GridColumn column(LiveText heading, const ColumnRef& stored);

/// A computed column: column("Due", [](const Line& line) { return line.amount - line.paid; }).
/// With `set`, which stores a value for the current row, it can be editable.
template <class Function, class R = detail::RowOf<Function>>
GridColumn column(LiveText heading, Function value, std::function<void(const Value&)> set = {})
{
    using Result = std::remove_cvref_t<std::invoke_result_t<Function, const R&>>;
    GridColumn::Options options{.heading = std::move(heading), .value = std::move(value), .set = std::move(set)};
    if constexpr (std::integral<Result> && !std::same_as<Result, bool>)
        options.kind = Kind::Integer;
    else if constexpr (std::same_as<Result, Decimal> || std::same_as<Result, bool> || std::same_as<Result, Date>)
        options.kind = EntryFormat::of(Value(Result{})).kind;
    return GridColumn(std::move(options));
}

/// A button in every row.
GridColumn buttonColumn(LiveText heading, std::string caption, Action onClick);

/// Every column of a type that can be shown, each headed by its name.
GridColumns allColumns(const RecordType& type);

} // namespace talvs
