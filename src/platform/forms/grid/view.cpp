/*
 * Ties a Qt table view to a cursor and its form. The cursor decides the current row and the order;
 * Qt's current index just mirrors them. On a refresh of the form, follow() brings the model up to
 * date, hides or shows columns, closes a cell whose row was left, fits the widths and ends in
 * showCurrent(). A click on a heading goes the other way, as a form command that sets the cursor's
 * order.
 */
#include "platform/forms/grid/view.h"

#include "platform/forms/grid/painting.h"
#include "platform/forms/theme.h"

#include <QScrollBar>

namespace talvs::grid {
namespace {

constexpr int usualRows = 8;
constexpr int narrowest = 200;
constexpr int widestDemand = 420;
constexpr int widestWish = 1'100;

} // namespace

View::View(Form& form, Grid::Options options)
    : form_(form),
      model_(new Model(
          std::move(options), [&form] { form.refreshSoon(); }, this)),
      widths_(*model_, *this)
{
    auto* header = new Header(*model_, this);
    header->onRightClick = [this](int column) {
        if (const Action& action = model_->column(column).onHeaderRightClick)
            form_.command(model_->column(column).heading(), action);
    };
    setHorizontalHeader(header);
    setModel(model_);
    setItemDelegate(new CellPainter(*model_, this));
    // Selection and Qt's own editors are off: the highlight comes from the current index, and
    // typing goes into an OpenCell.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setShowGrid(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    int lines = 1;
    // All rows share one height, set by the column with the most lines: three lines of 16 give 48
    // + 10 + 1 = 59.
    for (int column = 0; column < model_->columnCount(); ++column) {
        lines = std::max(lines, model_->column(column).lines);
        if (CellHandle* handle = model_->column(column).handle)
            handle->attach(this, column);
    }
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(lines * fontMetrics().height() + 2 * topPadding + 1);

    // A press on a heading would otherwise move Qt's current cell to the top of that column.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    // setHorizontalHeader() made these connections, so they can be cut only after it. They would
    // select columns and fit a column to the delegate's size hint, which is empty here.
    disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
    disconnect(horizontalHeader(), &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &View::sortBy);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { widths_.noteResize(); });
    form.addEditor(this, this);
    form.onRefresh([this] { follow(); }, this);
}

View::~View()
{
    // Destroying open_ hides its box, which sends events; without this they would reach a view
    // whose members are being torn down.
    if (open_)
        open_->box()->removeEventFilter(this);
}

bool View::act(const Action& action)
{
    return model_->cursor() && form_.act("Grid", action);
}

void View::follow()
{
    // Finding a current row beyond the first page reads the keys, which then tell the count as well, so that the
    // count needs no query of its own.
    if (hasRow())
        rows().position();
    const bool rowsChanged = model_->catchUp();
    // Comes after catchUp(), so that the model is already empty when the cursor has gone.
    if (!model_->cursor())
        return;
    for (int column = 0; column < model_->columnCount(); ++column)
        if (const Condition& visible = model_->column(column).visibleIf)
            setColumnHidden(column, !visible());
    // The keys' column was hidden, so the search starts anew from before the first. An open cell
    // keeps its column.
    if (isColumnHidden(column_) && !open_)
        column_ = std::max(0, nextColumn(-1, +1));
    // The cursor now stands on another row than the one visited, so its cell is closed before the
    // new row is shown, unless leaving_ is set.
    if (visit_ && visit_->row != rows().key() && !leaving_) {
        closeCell();
        visit_.reset();
    }
    if (rowsChanged) {
        widths_.measureFrom(std::max(0, rowAt(0)));
        updateGeometry();
    }
    updateGeometries();
    showCurrent();
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

/// Scrolls only when the current row has changed or moved, so that a refresh leaves the user where they scrolled to.
void View::showCurrent()
{
    const int position = hasRow() ? rows().position() : -1;
    const QModelIndex cell = model_->index(position, column_);
    // The index alone would miss another row at the same place, as after a deletion, so the key is
    // compared too.
    const bool moved = cell != currentIndex() || shown_ != std::pair(rows().key(), position);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    shown_ = {rows().key(), position};
    if (moved && cell.isValid() && isVisible())
        scrollTo(cell);
    if (open_)
        open_->place(visualRect(cell));
}

void View::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    executeDelayedItemsLayout();
    // Spontaneous events come from the window system, as when a window is restored, and leave the
    // scroll position alone. Otherwise the check is queued, to run after the pending layout.
    if (!event->spontaneous() && currentIndex().isValid())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!viewport()->rect().contains(visualRect(currentIndex()).center()))
                    scrollTo(currentIndex(), PositionAtCenter);
            },
            Qt::QueuedConnection);
}

void View::updateGeometries()
{
    // Has to precede Qt's own part, which works out the scroll bars from the column widths.
    widths_.fit();
    QTableView::updateGeometries();
    if (open_)
        open_->place(visualRect(currentIndex()));
}

void View::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Only vertical scrolling brings other rows to measure.
    if (dy != 0) {
        widths_.measureFrom(std::max(0, rowAt(0)));
        widths_.fit();
    }
}

void View::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (model_->rowCount() > 0 || !model_->cursor())
        return;
    QPainter painter(viewport());
    painter.setPen(inkOf(Tone::Muted));
    painter.drawText(viewport()->rect().adjusted(sidePadding, 0, -sidePadding, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     toQt(rows().userView().filter ? "No row passes the filter" : model_->options().whenEmpty()));
}

// Qt's view would make the first cell current; here only the cursor says which is.
void View::focusInEvent(QFocusEvent*)
{
    // Highlight and frame depend on the focus, so the cells are painted again.
    viewport()->update();
}

void View::focusOutEvent(QFocusEvent*)
{
    viewport()->update();
}

int View::heightFor(int rowCount) const
{
    return horizontalHeader()->sizeHint().height() + rowCount * verticalHeader()->defaultSectionSize() +
           2 * frameWidth();
}

QSize View::sizeHint() const
{
    const int width = widths_.wanted() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    // Rows of more than one line do not get the usual eight. With a font of 16, one line gives 27,
    // not above 32; two give 43 and count as tall.
    const bool isTall = verticalHeader()->defaultSectionSize() > 2 * fontMetrics().height();
    return {std::clamp(width, narrowest, widestWish),
            heightFor(std::max(model_->options().rows, isTall ? 0 : usualRows))};
}

QSize View::minimumSizeHint() const
{
    const int width = widths_.least() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    // The cap keeps a wide grid from forcing its form wider; the rest is reached by scrolling.
    return {std::min(width, widestDemand), heightFor(model_->options().rows)};
}

void View::sortBy(int column)
{
    const Action& instead = model_->column(column).onHeaderClick;
    const Order order = model_->orderOf(column);
    if (!instead && order.empty())
        return;
    form_.command(model_->column(column).heading(), [&] {
        // The column's own action replaces the sorting, and afterSort with it.
        if (instead)
            return instead();
        rows().setOrder(order);
        if (model_->options().afterSort)
            model_->options().afterSort();
    });
}

bool View::findRow(const std::string& beginning)
{
    std::vector<int> columns;
    for (int column = 0; column < model_->columnCount(); ++column)
        if (!isColumnHidden(column) && !model_->column(column).isButton && !model_->column(column).isCheck())
            columns.push_back(column);
    // The sorted column is tried first and the others keep their order: 0, 1, 2, 3 sorted by 2
    // become 2, 0, 1, 3. The search stops at the first column with a match.
    std::ranges::stable_partition(columns, [sorted = model_->sortedColumn()](int column) { return column == sorted; });
    return std::ranges::any_of(columns, [&](int column) { return model_->findRow(column, beginning); });
}

} // namespace talvs::grid
