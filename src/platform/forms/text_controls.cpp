/*
 * Builds the one-line and multi-line text controls of a form, each as a Qt widget plus an object
 * that binds it to a field. A value goes to the screen through show(), and read() turns the box's
 * text back into a value. Input by the user ends in typed(), and text set by show() must not, so
 * each control separates the two in its own way. The two factories at the end choose sizes, create
 * the pair and return the widget. Memo length is checked while typing and once more when the value
 * is read.
 */
#include "platform/core/text.h"
#include "platform/forms/bound_control.h"
#include "platform/forms/messages.h"
#include "platform/forms/theme.h"

#include <QAction>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace talvs {
namespace {

using Look = Field::Options::Look;

/// As wide as its data. A long text takes what room there is instead.
class SizedLineEdit : public QLineEdit {
public:
    explicit SizedLineEdit(int characters) : characters_(characters)
    {
        // With 10 characters the box is fixed at that width. With 40 it asks for 26, may shrink to
        // 10 and stretches with the layout.
        setSizePolicy(characters > longestFixed ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return sizeFor(std::min(characters_, longestAskedFor)); }
    QSize minimumSizeHint() const override { return sizeFor(characters_ > longestFixed ? 10 : characters_); }

private:
    static constexpr int longestFixed = 16;
    static constexpr int longestAskedFor = 26;

    QSize sizeFor(int count) const { return {widthOfCharacters(this, count) + 12, QLineEdit::sizeHint().height()}; }

    int characters_;
};

class TextBox : public BoundControl {
public:
    TextBox(Form& form, const Field::Options& options, QLineEdit* box) : BoundControl(form, options, box), box_(box)
    {
        options.format.govern(box);
        box->setTextMargins(3, 0, 3, 0);
        if (options.look == Look::Password)
            box->setEchoMode(QLineEdit::Password);
        if (options.look == Look::MailLink)
            makeMailLink();
        if (options.fixedPitch)
            box->setFont(fixedPitchFont());
        if (options.bold) {
            // As wide as a plain box of its size, so that it lines up with those above it.
            box->setFixedSize(box->sizeHint());
            // Set after the size is fixed, because the size hint is measured in the font the box
            // has at that moment.
            box->setFont(boldFont());
        }
        // Qt emits textEdited for the user's changes but not for setText(), so show() does not
        // count as typing.
        connect(box, &QLineEdit::textEdited, this, [this] { edited(); });
    }

    void enter() override
    {
        box_->selectAll();
        BoundControl::enter();
    }

private:
    void show(const Value& value) override
    {
        // The early return for equal text leaves the cursor and selection where the user has them.
        const QString text = toQt(options_.format.display(value));
        if (text == box_->text())
            return;
        box_->setText(text);
        // setText() puts the cursor at the end. A box without the focus goes back to the start, so
        // that a long text shows its beginning.
        if (form_.focusWidget() == box_)
            box_->selectAll();
        else
            box_->setCursorPosition(0);
    }

    Value read() const override { return options_.format.parse(box_->text().toStdString()); }

    void showReadOnly(bool readOnly) override
    {
        box_->setReadOnly(readOnly);
        // Tab passes over a read-only or skipped box, but a click still reaches it, for instance
        // to select and copy.
        box_->setFocusPolicy(readOnly || options_.skipped ? Qt::ClickFocus : Qt::StrongFocus);
    }

    void edited()
    {
        // The entry is reported before the focus may leave the box. It moves on when the cursor
        // stands at the end, so correcting the second of five characters in a full box stays
        // there.
        typed();
        const bool full = box_->text().size() >= options_.format.characters();
        if (options_.advanceWhenFull && full && box_->cursorPosition() == box_->text().size())
            form_.moveOn();
    }

    void makeMailLink()
    {
        QPalette palette = box_->palette();
        palette.setColor(QPalette::Text, inkOf(Tone::Accent));
        box_->setPalette(palette);
        QAction* write = box_->addAction(iconOf(Symbol::Mail), QLineEdit::TrailingPosition);
        write->setText("Write to this address");
        write->setShortcut(QKeySequence("Ctrl+M"));
        // The shortcut works while this box has the focus, so several mail boxes on one form do
        // not compete for it.
        write->setShortcutContext(Qt::WidgetShortcut);
        connect(write, &QAction::triggered, this, [this] {
            form_.command("mail link", [this] {
                // The address comes from the binding, not from what the box shows at the moment.
                // An empty one does nothing.
                if (const Value address = options_.binding.get(); !address.empty())
                    options_.openMail(trimmed(address.text()));
            });
        });
    }

    void spin(Decimal step)
    {
        const EntryFormat& format = options_.format;
        // Grouping commas are removed first, so "1,200" with a step of 1 becomes 1201.
        Decimal number = val(replaced(box_->text().toStdString(), ",", "")) + step;
        // A missing bound is replaced by one that lets the number through and keeps low <= high,
        // as std::clamp requires. With a lowest of 0 and no highest, -1 gives the range 0 to 0 and
        // becomes 0, while 5 gives 0 to 5 and stays. When both bounds are set, lowest must not
        // exceed highest.
        number = std::clamp(number, format.lowest.value_or(std::min(number, format.highest.value_or(number))),
                            format.highest.value_or(std::max(number, format.lowest.value_or(number))));
        show(number);
        // show() sets the text without a textEdited signal, so the change has to be reported here.
        typed();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The click that brings the focus places the cursor after enter() has selected: select again when the button
        // comes up, unless the press dragged over part of the text. A click into the box once it has the focus places
        // the cursor.
        if (event->type() == QEvent::FocusIn)
            clickedIn_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        else if (event->type() == QEvent::FocusOut)
            clickedIn_ = false;
        else if (event->type() == QEvent::MouseButtonRelease && std::exchange(clickedIn_, false) &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !box_->hasSelectedText())
            box_->selectAll();
        // The box is asked only about a click or a key: other events also come while it is being destroyed.
        if (options_.step != 0) {
            // A clicked spinner is typed over: it may have no room for another digit.
            if (event->type() == QEvent::MouseButtonRelease && !box_->hasSelectedText())
                box_->selectAll();
            const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
            if ((key == Qt::Key_Up || key == Qt::Key_Down) && !box_->isReadOnly()) {
                spin(key == Qt::Key_Up ? options_.step : -options_.step);
                // The key is consumed, so neither the line edit nor the base class acts on it as
                // well.
                return true;
            }
        }
        return BoundControl::eventFilter(watched, event);
    }

    QLineEdit* box_;
    bool clickedIn_ = false; // the focus came by a click whose button is still down
};

class SizedMemoEdit : public QPlainTextEdit {
public:
    SizedMemoEdit(int characters, int lines, int limit) : characters_(characters), lines_(lines), limit_(limit)
    {
        // A memo of up to four lines keeps its height; a taller one shares spare height with the
        // layout and can shrink to four lines.
        setSizePolicy(QSizePolicy::Expanding, lines > tallestFixed ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return sizeFor(characters_, lines_); }
    QSize minimumSizeHint() const override { return sizeFor(12, std::min(lines_, tallestFixed)); }

    // Makes Tab insert a tab and, given headings, spreads the columns evenly over the width: 60
    // characters and 3 headings put a stop every 20. Each call with headings adds new labels, and
    // the stops are measured in the current font, so set the font first.
    void takeTabs(const std::vector<std::string>& headings)
    {
        takesTabs_ = true;
        if (headings.empty())
            return;
        constexpr int margin = 8;
        const int stop = widthOfCharacters(this, characters_ / static_cast<int>(headings.size()));
        setTabStopDistance(stop);
        // The labels are children of the edit rather than of its viewport, so they stand in this
        // free strip and do not scroll with the text.
        setViewportMargins(0, fontMetrics().lineSpacing() + margin, 0, 0);
        // Starts where the text itself starts, inside frame and document margin, so that headings
        // stand above their columns.
        for (int left = frameWidth() + qRound(document()->documentMargin()); const std::string& heading : headings) {
            auto* label = new QLabel(toQt(heading), this);
            label->setFont(boldFont());
            label->move(std::exchange(left, left + stop), margin);
        }
    }

protected:
    /// What is typed or dropped past the limit is taken back at once.
    void keyPressEvent(QKeyEvent* event) override
    {
        keepingWithinLimit([&] { QPlainTextEdit::keyPressEvent(event); });
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        keepingWithinLimit([&] { QPlainTextEdit::insertFromMimeData(source); });
    }

    bool event(QEvent* event) override
    {
        // Tab is caught here because QWidget::event() may use it to change the focus before
        // keyPressEvent() sees it. Ctrl+Tab takes over the job of leaving the box.
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (!takesTabs_ || isReadOnly() || !key || key->key() != Qt::Key_Tab || (key->modifiers() & Qt::ShiftModifier))
            return QPlainTextEdit::event(event);
        if (key->modifiers() & Qt::ControlModifier)
            Form::of(this)->moveOn();
        else
            insertPlainText("\t");
        return true;
    }

private:
    static constexpr int tallestFixed = 4;

    QSize sizeFor(int characters, int lines) const
    {
        return {widthOfCharacters(this, characters) + 28, fontMetrics().lineSpacing() * lines + 14};
    }

    // Lets the edit happen, then restores the whole text if it became too long. With a limit of
    // 10, pasting 5 characters after 8 inserts none of them. Blanks at the end do not count.
    template <class Edit>
    void keepingWithinLimit(const Edit& edit)
    {
        if (limit_ <= 0 || isReadOnly())
            return edit();
        const QString before = toPlainText();
        const int position = textCursor().position();
        edit();
        if (length(trimmedRight(toPlainText().toStdString())) <= limit_)
            return;
        setPlainText(before);
        QTextCursor cursor = textCursor();
        // setPlainText() moves the cursor to the start, so it is put back where it stood before
        // the edit.
        cursor.setPosition(position);
        setTextCursor(cursor);
    }

    int characters_;
    int lines_;
    int limit_; // characters; 0 for no limit
    bool takesTabs_ = false;
};

class MemoBox : public BoundControl {
public:
    MemoBox(Form& form, const Field::Options& options, QPlainTextEdit* box)
        : BoundControl(form, options, box), box_(box)
    {
        box->setTabChangesFocus(true);
        // Mouse events of a scroll area arrive at its viewport, so the filter must sit there to
        // see clicks.
        box->viewport()->installEventFilter(this);
        if (options.fixedPitch) {
            box->setFont(fixedPitchFont());
            box->setLineWrapMode(QPlainTextEdit::NoWrap);
        }
        connect(box, &QPlainTextEdit::textChanged, this, [this] {
            // textChanged also fires for setPlainText(). The flag is tested first, so text from
            // show() is not taken as typing; fits() raises it while it restores the old text, and
            // a rejected change is not reported.
            if (!showing_ && fits())
                typed();
        });
    }

private:
    void show(const Value& value) override
    {
        const QScopedValueRollback showing(showing_, true);
        // The box gives its text back with plain line feeds. Without this, a stored text with
        // "\r\n" would differ at every show() and be set again, losing the cursor.
        const QString text = toQt(value.display()).replace("\r\n", "\n");
        if (text != box_->toPlainText())
            box_->setPlainText(text);
        fitting_ = box_->toPlainText();
    }

    /// A memo that feeds a column keeps no more than it holds.
    bool fits() { return keepsWithinLimit(box_, options_.format.width, fitting_, showing_); }

    Value read() const override
    {
        const std::string text = box_->toPlainText().toStdString();
        const int limit = options_.format.width;
        if (limit > 0 && length(trimmedRight(text)) > limit)
            throw Refusal("This box holds at most " + std::to_string(limit) + " characters.", "Text Too Long");
        return options_.format.parse(text);
    }

    void showReadOnly(bool readOnly) override
    {
        if (readOnly != box_->isReadOnly())
            box_->setReadOnly(readOnly);
        box_->setFocusPolicy(readOnly || options_.skipped ? Qt::ClickFocus : Qt::StrongFocus);
    }

    QPlainTextEdit* box_;
    QString fitting_; // the text as it last fitted
    bool showing_ = false;
};

} // namespace

// Returns true and records the text in `fitting` if it is within the limit; otherwise puts
// `fitting` back and returns false. A limit of 0 or less accepts any length. `quiet` is true while
// the box is rewritten, so the caller's textChanged handler can ignore it.
bool keepsWithinLimit(QPlainTextEdit* box, int limit, QString& fitting, bool& quiet)
{
    const QString text = box->toPlainText();
    if (limit <= 0 || length(trimmedRight(text.toStdString())) <= limit) {
        fitting = text;
        return true;
    }
    const QScopedValueRollback restoring(quiet, true);
    // Moves the cursor back by the surplus: pasting 3 characters at position 4 of a 10-character
    // text leaves it at 7, and 7 - (13 - 10) is 4 again.
    const int position = box->textCursor().position() - static_cast<int>(text.size() - fitting.size());
    box->setPlainText(fitting);
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(std::clamp(position, 0, static_cast<int>(fitting.size())));
    box->setTextCursor(cursor);
    return false;
}

QWidget* makeTextBox(Form& form, const Field::Options& options)
{
    auto* box = new SizedLineEdit(options.characters > 0 ? options.characters : options.format.characters());
    new TextBox(form, options, box);
    return box;
}

QWidget* makeMemoBox(Form& form, const Field::Options& options)
{
    auto* box = new SizedMemoEdit(options.characters > 0 ? options.characters : 36,
                                  options.lines > 0 ? options.lines : 5, options.format.width);
    new MemoBox(form, options, box);
    // Comes after MemoBox, whose constructor may change the font that the tab stops are measured
    // in.
    if (options.takesTabs)
        box->takeTabs(options.tabColumns);
    return box;
}

} // namespace talvs
