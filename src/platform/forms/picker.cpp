/*
 * Shows rows in a grid under a find box and gives back the one picked, or nothing. The rows come
 * from the caller's cursor, or from one that the form opens on a table or on given records. Enter,
 * a click or a button ends in choose() or press(), while the close box and Escape go through
 * closing(), which takes a row only under certain conditions. In each case run() then hands over
 * what was stored as the answer. The text pickers at the end wrap plain strings in one-column
 * records and use the same window.
 */
#include "platform/forms/picker.h"

#include "platform/core/text.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid/view.h"
#include "platform/forms/layout.h"
#include "platform/printing/windows/box_feeds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

namespace talvs {
namespace {

constexpr QSize openingSize(440, 500);

class PickerForm : public Form {
public:
    explicit PickerForm(const PickRequest& request)
        : Form(request.title),
          rows_(request.cursor ? *request.cursor : openRows(request)),
          formerRow_(rows_.key()),
          closingCancels_(request.closingCancels),
          clickChooses_(request.clickChooses),
          highlighted_(request.closingSelects)
    {
        if (request.start)
            rows_.seek(*request.start);
        // The former row was read before the seek and this one after it. The first is where a
        // caller's cursor goes back to; the second shows whether the highlight has moved since the
        // list opened.
        startingRow_ = rows_.key();

        find_->setAccessibleName("Find");
        tellFeeds(find_, "no column: search", 0);
        find_->setPlaceholderText("Type to find");
        find_->setTextMargins(3, 0, 3, 0);
        find_->installEventFilter(this);
        connect(find_, &QLineEdit::textEdited, this, [this] { findTyped(); });

        Items buttons;
        // The buttons refer to the extras inside the request, which therefore has to outlive the
        // form.
        for (const PickRequest::Extra& extra : request.extras)
            buttons.emplace_back(Button{extra.caption, [this, &extra] { press(extra); }});
        buttons.emplace_back(Stretch{});
        // A pick list has no buttons of its own: Enter or a double click chooses, and closing takes the highlight. A
        // list that stands in for a file dialog has the dialog's two.
        if (request.offersCancel)
            buttons.insert(
                buttons.end(),
                {Button{request.selectCaption, [this] { choose(); }}.primary().needsRow(rows_), CancelButton{}});
        Items contents{find_, Grid{rows_, request.columns}
                                  .as(grid_)
                                  .rowTone(request.rowTone)
                                  .whenEmpty("There is nothing to choose from")
                                  .onCellMove([this] { highlighted_ = true; })
                                  // A click on the row that the list opened on chooses it too.
                                  .onClick([this] { clickChooses_ ? choose() : void(highlighted_ = true); })
                                  .onDoubleClick([this] { choose(); })};
        // The stretch is always there, so one item means that there is no button to show.
        if (buttons.size() > 1)
            contents.emplace_back(Row(buttons));
        setContents(Column(std::move(contents)));
        grid_.widget()->installEventFilter(this);
        setOpeningSize(openingSize.width(), openingSize.height());
    }

    std::optional<AnyRecord> run()
    {
        exec();
        // Only a caller's cursor needs putting back. An extra button leaves `chosen_` false, so
        // the cursor returns then too, even when the button gave an answer. If the former row
        // can't be reached, the cursor is left on no row.
        if (!chosen_ && !own_ && !rows_.goTo(formerRow_))
            rows_.leaveRow();
        return answer_;
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Spontaneous events come from the window system, as for the close box. A close by the
        // program must not take a row.
        if (event->spontaneous())
            closing();
        Form::closeEvent(event);
    }

    /// The find box and the list work as one: letters go to the box and arrows to the list, wherever the cursor is.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || (watched != find_ && watched != grid_.widget()))
            return Form::eventFilter(watched, event);
        const auto& key = static_cast<QKeyEvent&>(*event);
        // Home and End go to the list only while the box is empty; with text in it they move the
        // cursor there.
        const bool moves = QList{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}.contains(key.key()) ||
                           (find_->text().isEmpty() && (key.key() == Qt::Key_Home || key.key() == Qt::Key_End));
        // Backspace is named because its text is a control character, which is not printable.
        const bool types = key.key() == Qt::Key_Backspace || (!key.text().isEmpty() && key.text().front().isPrint());
        if (key.key() == Qt::Key_Escape) {
            closing();
            return Form::eventFilter(watched, event);
        }
        // Has to run before the box gets the key: text selected here is replaced by the letter
        // that follows.
        if (watched == find_ && types)
            startAfterPause(key);
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            act("Select", [this] { choose(); });
        } else if (watched == find_ && moves) {
            QCoreApplication::sendEvent(grid_.widget(), event);
            // The next letter then starts a new search instead of adding to the old one.
            find_->selectAll();
        } else if (watched != find_ && types) {
            // The key sent on passes through this filter again, now as one for the box, and so
            // reaches startAfterPause() as well. The old text is selected first, so the letter
            // replaces it.
            find_->setFocus();
            find_->selectAll();
            QCoreApplication::sendEvent(find_, event);
        } else {
            return Form::eventFilter(watched, event);
        }
        return true;
    }

private:
    // Runs while `rows_` is being initialised, so it may use `own_` and the base class, but no
    // member declared after them.
    AnyCursor& openRows(const PickRequest& request)
    {
        if (request.table)
            return own_.emplace(*this, *request.db, *request.table, request.order,
                                request.restriction.value_or(Term()));
        own_.emplace(*this, *request.type, request.order);
        if (request.restriction)
            own_->restrict(*request.restriction);
        own_->assignRecords(request.rows);
        return *own_;
    }

    /// A letter typed after a pause longer than the typing speed starts a new search, as in any list. The pause runs
    /// from the end of the last search, so that a long one does not cut the word of a quick typist.
    void startAfterPause(const QKeyEvent& key)
    {
        // The timer is invalid until the first key. With an interval of 400 ms, a "b" typed 200 ms
        // after "sm" makes "smb", and after 600 ms it makes "b". Backspace is exempt, since it
        // would otherwise delete the whole text.
        if (key.key() != Qt::Key_Backspace && sinceTyped_.isValid() &&
            sinceTyped_.hasExpired(QApplication::keyboardInputInterval()))
            find_->selectAll();
        sinceTyped_.start();
    }

    void findTyped()
    {
        // Leading blanks are ignored. A box with nothing else in it leaves the highlight where it
        // is.
        const std::string typed = trimmedLeft(find_->text().toStdString());
        if (typed.empty())
            return;
        // Or-ed in, so that a search without a match does not undo an earlier highlight.
        act("Find", [&] { highlighted_ |= static_cast<grid::View*>(grid_.widget())->findRow(typed); });
        sinceTyped_.start();
    }

    /// The close box and Escape close the list alike.
    void closing()
    {
        // The comparison of keys also catches a move that did not set the flag. Where closing
        // cancels, neither counts, not even a list set to select on closing.
        if (!closingCancels_ && (highlighted_ || rows_.key() != startingRow_))
            take();
    }

    void take()
    {
        // The assignment is meant: `chosen_` records whether there was a row to take.
        if ((chosen_ = rows_.hasRow()))
            answer_ = AnyRecord(rows_.type(), rows_.record());
    }

    void choose()
    {
        take();
        // Without a row, as in an empty list, the window stays open.
        if (chosen_)
            accept();
    }

    void press(const PickRequest::Extra& extra)
    {
        // The action runs while the list is still open, and the pick ends after it.
        if (extra.action)
            extra.action();
        answer_ = extra.answer;
        accept();
    }

    // Declared before `rows_`, because openRows() fills it while `rows_` is being initialised. In
    // the other order it would be constructed afterwards, over the cursor that `rows_` refers to.
    // It stays empty when the caller brings a cursor.
    std::optional<AnyCursor> own_;
    AnyCursor& rows_;
    RowId formerRow_;
    RowId startingRow_ = 0;
    bool closingCancels_;
    bool clickChooses_;
    // Whether closing may take the row: true from the start where closing selects, and otherwise
    // once the user has clicked, moved or found a row.
    bool highlighted_;
    bool chosen_ = false;
    std::optional<AnyRecord> answer_;
    QLineEdit* find_ = new QLineEdit(this);
    QElapsedTimer sinceTyped_;
    Handle grid_;
};

struct Line : Record {
    RECORD(Line);
    COLUMN(text, Memo);
};

Picker<Line> textPicker(const std::string& title, const std::string& heading, const std::vector<std::string>& texts,
                        const std::string& current)
{
    std::vector<Line> lines(texts.size());
    for (std::size_t line = 0; line < texts.size(); ++line)
        lines[line].text = texts[line];
    Picker picker{title, lines, {column(heading, &Line::text)}};
    // An empty `current` sets no start condition, rather than looking for an empty text.
    if (!current.empty())
        picker.startAt(&Line::text, current);
    return picker;
}

} // namespace

std::optional<AnyRecord> pickRecord(const PickRequest& request)
{
    return PickerForm(request).run();
}

std::optional<std::string> pickText(const std::string& title, const std::string& heading,
                                    const std::vector<std::string>& texts, const std::string& current, RowClick click)
{
    Picker<Line> picker = textPicker(title, heading, texts, current);
    if (click == RowClick::Chooses)
        picker.choosingOnClick();
    return picker.pick(&Line::text);
}

std::optional<std::string> pickFile(const std::string& title, const std::string& heading,
                                    const std::vector<std::string>& names, const std::string& current,
                                    const std::string& select)
{
    // offersCancel() also makes closing cancel, so a name comes back only by an explicit choice.
    return textPicker(title, heading, names, current).offersCancel(select).pick(&Line::text);
}

} // namespace talvs
