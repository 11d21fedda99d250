#pragma once

#include "platform/forms/grid.h"

#include <QAbstractTableModel>

namespace talvs::grid {

/// A column with what its rows have told of it.
struct ShownColumn : GridColumn::Options {
    ShownColumn(const GridColumn& described, const RecordType& type);

    /// Takes kind, width and places from `natural`, unless the column was given its own.
    void adopt(const EntryFormat& natural);
    Value valueIn(const Record& row) const { return info ? info->get(row) : value(row); }
    std::string display(const Value& held) const;
    Qt::Alignment alignment() const;
    bool isCheck() const { return format.kind == Kind::Flag && !choices; }
    /// Whether it holds words, which can be shortened and searched for.
    bool isText() const { return !isButton && (format.kind == Kind::Text || format.kind == Kind::Memo || choices); }

    const ColumnInfo* info = nullptr;
    EntryFormat wishes;
    Choices listed; // as last read
};

/// A cursor's rows as Qt's views read them. It holds no row, and is empty once the cursor is gone.
class Model : public QAbstractTableModel {
public:
    /// `moved` runs when the cursor moves, for as long as the model lives.
    Model(Grid::Options options, Action moved, QObject* parent);

    const Grid::Options& options() const { return options_; }
    AnyCursor* cursor() const { return cursorLife_.expired() ? nullptr : options_.cursor; }
    const ShownColumn& column(int position) const { return columns_[position]; }
    /// Reads a column's list again.
    const Choices& choicesOf(int position);

    /// Takes over the cursor's number of rows. True when the rows may have changed.
    bool catchUp();
    bool isEditable(const Record& row, int position) const;
    bool isEnabled(const Record& row, int position) const;

    /// What a click on the heading sorts by; empty for nothing.
    Order orderOf(int position) const;
    /// The column that the rows are sorted by, or -1.
    int sortedColumn() const;
    /// Moves the cursor to the first row whose cell in that column begins so, whatever its case.
    bool findRow(int position, const std::string& beginning) const;

    /// Among the flags of a cell: it responds to a click.
    static constexpr Qt::ItemFlag responds = Qt::ItemIsUserCheckable;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(columns_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    /// findRow() over many rows that the store searches.
    bool findStoredBeginning(const ColumnInfo& info, const Term& text, const std::string& sought) const;

    void resize(int rows);
    void learnKinds();
    QVariant cell(const Record& row, const ShownColumn& column, int role) const;
    template <class Result, class Reader>
    Result read(int position, Reader reader) const;

    Grid::Options options_;
    std::vector<ShownColumn> columns_;
    std::weak_ptr<void> cursorLife_;
    std::optional<std::int64_t> revision_;
    int rows_ = 0;
    mutable bool hasFailed_ = false;
};

} // namespace talvs::grid
