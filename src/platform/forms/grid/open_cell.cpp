/*
 * Builds the box for typing into a cell, fills it, reads it back and keeps it in place. The
 * constructor picks a combo box, a memo or a line edit from the column, and the other methods tell
 * them apart again by qobject_cast. show() fills the box with showing_ raised, so that its own
 * writing does not count as the user's. It also lays out entries_, which value() indexes for a
 * list, so show() comes first.
 */
#include "platform/forms/grid/open_cell.h"

#include "platform/forms/bound_control.h"
#include "platform/forms/grid/painting.h"
#include "platform/forms/theme.h"
#include "platform/printing/windows/box_feeds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace talvs::grid {

OpenCell::OpenCell(const ShownColumn& column, QWidget* viewport, Action edited) : column_(column)
{
    const auto changed = [this, edited] {
        if (!showing_) {
            isEdited_ = true;
            edited();
        }
    };
    // Choices win over the number of lines and the kind: a Memo column with choices still gets a
    // list.
    if (column.choices) {
        auto* list = new QComboBox(viewport);
        connection_ = QObject::connect(list, &QComboBox::activated, list, changed);
        box_ = list;
    } else if (column.lines > 1 || column.format.kind == Kind::Memo) {
        auto* memo = new QPlainTextEdit(viewport);
        memo->document()->setDocumentMargin(2);
        // textChanged fires for setPlainText() as well, unlike textEdited and activated, so
        // showing_ has to be tested first.
        connection_ = QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [this, memo, changed] {
            // A cell of several lines keeps no more than its column's width.
            if (!showing_ && keepsWithinLimit(memo, column_.format.width, fitting_, showing_))
                changed();
        });
        box_ = memo;
    } else {
        auto* line = new QLineEdit(viewport);
        column.format.govern(line);
        // A stored column bounds its cell; a computed one that is typed into says nothing of what it feeds.
        const bool isText = column.format.kind == Kind::Text || column.format.kind == Kind::Memo;
        tellFeeds(line, !isText ? "no text" : column.info ? "column " + column.info->name : "", column.format.width);
        connection_ = QObject::connect(line, &QLineEdit::textEdited, line, changed);
        box_ = line;
    }
    box_->setStyleSheet(QString("QLineEdit, QPlainTextEdit { border: 2px solid %1; border-radius: 2px; "
                                "padding: 0 4px; min-height: 0; } QComboBox { min-height: 0; padding: 0 6px; }")
                            .arg(inkOf(Tone::Accent).name()));
    if (column.fixedPitch)
        box_->setFont(fixedPitchFont());
    if (column.onRightClick)
        box_->setContextMenuPolicy(Qt::NoContextMenu);
}

OpenCell::~OpenCell()
{
    // The box lives on until the event loop deletes it, and its lambda holds this object's
    // address, so the connection is cut before anything else.
    QObject::disconnect(connection_);
    if (box_) {
        // It may be in the middle of the keystroke that closed it.
        box_->hide();
        box_->deleteLater();
    }
}

void OpenCell::show(const Value& value)
{
    const QScopedValueRollback quiet(showing_, true);
    isEdited_ = false;
    if (auto* list = qobject_cast<QComboBox*>(box_)) {
        entries_ = column_.listed;
        // A value that the list lacks goes in front, or the box would show another: C with the
        // list A, B gives C, A, B and index 0.
        if (std::ranges::find(entries_, value, &Choice::value) == entries_.end())
            entries_.insert(entries_.begin(), {value, column_.display(value)});
        list->clear();
        for (const Choice& entry : entries_)
            list->addItem(toQt(entry.caption));
        list->setCurrentIndex(static_cast<int>(std::ranges::find(entries_, value, &Choice::value) - entries_.begin()));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(box_)) {
        memo->setPlainText(toQt(value.display()));
        fitting_ = memo->toPlainText();
        memo->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(box_)) {
        line->setText(value == Value() ? QString() : toQt(column_.format.editable(value)));
        line->selectAll();
    }
}

Value OpenCell::value() const
{
    // show() filled the combo box from entries_ in order, so both share their indexes.
    if (const auto* list = qobject_cast<QComboBox*>(box_))
        return entries_.at(list->currentIndex()).value;
    if (const auto* memo = qobject_cast<QPlainTextEdit*>(box_))
        return column_.format.parse(memo->toPlainText().toStdString());
    return column_.format.parse(static_cast<QLineEdit*>(box_.data())->text().toStdString());
}

void OpenCell::place(QRect cell)
{
    constexpr int memoLines = 4;
    if (qobject_cast<QPlainTextEdit*>(box_)) {
        cell.setHeight(std::max(cell.height(), memoLines * box_->fontMetrics().height() + 2 * topPadding));
        // Near the lower edge the memo moves up, but not beyond the top. With 74 pixels from 270
        // on in a viewport of 300, the bottom goes from 343 to 299 and the top to 226.
        cell.moveBottom(std::max(cell.height() - 1, std::min(cell.bottom(), box_->parentWidget()->height() - 1)));
    }
    box_->setGeometry(cell);
}

void OpenCell::amend()
{
    droppedDown_ = static_cast<bool>(column_.choices);
    if (auto* list = qobject_cast<QComboBox*>(box_))
        list->showPopup();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box_))
        memo->moveCursor(QTextCursor::End);
    else
        static_cast<QLineEdit*>(box_.data())->end(false);
}

} // namespace talvs::grid
