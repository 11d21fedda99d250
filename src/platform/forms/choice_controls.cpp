#include "platform/core/text.h"
#include "platform/forms/bound_control.h"
#include "platform/forms/messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QWheelEvent>

namespace talvs {
namespace {

using Look = Field::Options::Look;

int positionOf(const Choices& choices, const Value& value)
{
    const auto found = std::ranges::find(choices, value, &Choice::value);
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

/// A read-only control keeps its looks, but neither mouse nor Tab reaches it.
void setReachable(QWidget* widget, bool reachable, bool skipped)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, !reachable);
    widget->setFocusPolicy(!reachable ? Qt::NoFocus : skipped ? Qt::ClickFocus : Qt::StrongFocus);
    widget->setProperty("readOnly", !reachable);
}

/// A check box whose access key ticks it at once. Qt's ticks it after an animation, by when a quick typist has typed
/// on, and the tick may land on the next line that the form shows.
class TickBox : public QCheckBox {
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return QCheckBox::event(event);
        if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
};

class CheckBox : public BoundControl {
public:
    CheckBox(Form& form, const Field::Options& options, QCheckBox* box) : BoundControl(form, options, box), box_(box)
    {
        storesAtOnce_ = true;
        showCaption();
        connect(box, &QCheckBox::clicked, this, [this](bool ticked) { picked(ticked); });
    }

private:
    void showCaption()
    {
        // Only a fixed caption marks an access key; one that is worked out may hold the user's own ampersands.
        const std::string caption =
            options_.caption.isFixed() ? options_.caption() : replaced(options_.caption(), "&", "&&");
        if (caption == caption_)
            return;
        if (box_->accessibleName() == captionAsRead(caption_))
            box_->setAccessibleName(captionAsRead(caption));
        box_->setText(captionWithAccessKey(caption));
        caption_ = caption;
    }

    void show(const Value& value) override
    {
        showCaption();
        box_->setChecked(value.flag());
    }

    Value read() const override { return box_->isChecked(); }
    void showReadOnly(bool readOnly) override { setReachable(box_, !readOnly, options_.skipped); }

    QCheckBox* box_;
    std::string caption_;
};

class ChoiceList : public QComboBox {
public:
    Action beforeOpening;

    void showPopup() override
    {
        beforeOpening();
        QComboBox::showPopup();
    }

    void forgetLetters() { letters_.clear(); }

private:
    /// Letters typed without a pause longer than the typing speed spell an entry; the pause runs from the end of the
    /// last letter's work, so that a busy window does not cut a quick typist's word. A letter that spells nothing with
    /// those before it starts afresh, from the entry after the present one.
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString letter = event->text();
        const bool isCommand = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        // Ctrl+Tab turns the page around the list; the box being typed in would keep it.
        if (isCommand && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
            event->ignore();
            return;
        }
        if (isEditable() || isCommand || letter.isEmpty() || !letter[0].isPrint() ||
            (letter == " " && letters_.isEmpty())) {
            forgetLetters();
            QComboBox::keyPressEvent(event);
            return;
        }
        if (sinceLetter_.isValid() && sinceLetter_.hasExpired(QApplication::keyboardInputInterval()))
            forgetLetters();
        const bool isFirst = letters_.isEmpty();
        letters_ += letter;
        int found = entryStarting(0);
        if (found < 0 && !isFirst) {
            letters_ = letter;
            found = entryStarting(currentIndex() + 1);
        }
        if (found >= 0 && found != currentIndex()) {
            setCurrentIndex(found);
            Q_EMIT activated(found);
        }
        sinceLetter_.start();
    }

    int entryStarting(int from) const
    {
        for (int i = 0; i < count(); ++i) {
            if (const int entry = (from + i) % count(); itemText(entry).startsWith(letters_, Qt::CaseInsensitive))
                return entry;
        }
        return -1;
    }

    /// Scrolling the window must not change data.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    QString letters_;
    QElapsedTimer sinceLetter_;
};

class DropDown : public BoundControl {
public:
    DropDown(Form& form, const Field::Options& options, ChoiceList* box) : BoundControl(form, options, box), box_(box)
    {
        storesAtOnce_ = options.look == Look::DropDown;
        fill();
        int longest = storesAtOnce_ ? 3 : options.format.characters();
        for (const Choice& choice : choices_)
            longest = std::max(longest, static_cast<int>(choice.caption.size()));
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(options.characters > 0 ? options.characters : std::min(longest, 24));
        box->setMaxVisibleItems(16);
        box->beforeOpening = [this] { readListAgain(); };

        if (storesAtOnce_) {
            connect(box, &QComboBox::activated, this, [this] { picked(read()); });
            return;
        }
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        options.format.govern(box->lineEdit());
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { typed(); });
        connect(box, &QComboBox::activated, this, [this](int position) { picked(choices_.at(position).value); });
    }

    void enter() override
    {
        box_->forgetLetters();
        readListAgain();
        BoundControl::enter();
    }

private:
    void fill()
    {
        choices_ = options_.choices();
        listed_ = choices_.size();
        box_->clear();
        for (const Choice& choice : choices_)
            box_->addItem(toQt(choice.caption));
    }

    void readListAgain()
    {
        guard("list of choices", [this] {
            const QString typed = box_->currentText();
            fill();
            if (storesAtOnce_)
                show(options_.binding.get());
            else
                box_->setEditText(typed);
        });
    }

    void show(const Value& value) override
    {
        if (!storesAtOnce_) {
            if (box_->currentText() != toQt(value.display()))
                box_->setEditText(toQt(value.display()));
            return;
        }
        if (positionOf(choices_, value) < 0 || (choices_.size() > listed_ && choices_.back().value != value)) {
            fill();
            if (!value.empty() && positionOf(choices_, value) < 0) {
                choices_.emplace_back(value, value.display());
                box_->addItem(toQt(value.display()));
            }
        }
        box_->setCurrentIndex(positionOf(choices_, value));
    }

    Value read() const override
    {
        if (!storesAtOnce_) {
            // A choice picked, or completed from what was typed, shows its caption and stands for its value.
            const std::string text = box_->currentText().toStdString();
            const auto chosen = std::ranges::find(choices_, text, &Choice::caption);
            if (chosen != choices_.end() && chosen->value.display() != text)
                return chosen->value;
            return options_.format.parse(text);
        }
        return box_->currentIndex() < 0 ? options_.binding.get() : choices_.at(box_->currentIndex()).value;
    }

    void showReadOnly(bool readOnly) override { setReachable(box_, !readOnly, options_.skipped); }

    ChoiceList* box_;
    Choices choices_; // the list, and after it a stored value that is not in it
    std::size_t listed_ = 0;
};

class Radios : public BoundControl {
public:
    Radios(Form& form, const Field::Options& options, QWidget* panel)
        : BoundControl(form, options, panel), choices_(options.choices()), group_(new QButtonGroup(this))
    {
        storesAtOnce_ = true;
        const bool inRow = options.look == Look::RadiosInRow;
        auto* layout = new QBoxLayout(inRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, panel);
        layout->setContentsMargins({});
        layout->setSpacing(inRow ? 14 : 5);
        layout->setAlignment(Qt::AlignLeft | (inRow ? Qt::AlignVCenter : Qt::AlignTop));
        for (int i = 0; i < std::ssize(choices_); ++i) {
            auto* button = new QRadioButton(captionWithAccessKey(choices_[i].caption));
            button->setAccessibleName(captionAsRead(choices_[i].caption));
            button->installEventFilter(this);
            group_->addButton(button, i);
            layout->addWidget(button);
        }
        connect(group_, &QButtonGroup::idClicked, this, [this](int id) { picked(choices_.at(id).value); });
    }

private:
    void show(const Value& value) override
    {
        const int position = positionOf(choices_, value);
        if (position == group_->checkedId())
            return;
        group_->setExclusive(false);
        for (QAbstractButton* button : group_->buttons())
            button->setChecked(group_->id(button) == position);
        group_->setExclusive(true);
        keepOneTabStop();
    }

    /// Tab stops once at the group, on the choice that is made; the arrow keys move among the others. While none is
    /// made, each button that can be chosen is a stop.
    void keepOneTabStop()
    {
        const QAbstractButton* chosen = group_->checkedButton();
        for (QAbstractButton* button : group_->buttons())
            button->setFocusPolicy(!chosen || button == chosen ? Qt::StrongFocus : Qt::ClickFocus);
    }

    Value read() const override { return options_.binding.get(); }

    void showReadOnly(bool readOnly) override
    {
        for (QAbstractButton* button : group_->buttons())
            button->setEnabled(!readOnly);
    }

    Choices choices_;
    QButtonGroup* group_;
};

} // namespace

QWidget* makeCheckBox(Form& form, const Field::Options& options)
{
    auto* box = new TickBox;
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    new CheckBox(form, options, box);
    return box;
}

QWidget* makeDropDown(Form& form, const Field::Options& options)
{
    auto* box = new ChoiceList;
    new DropDown(form, options, box);
    return box;
}

QWidget* makeRadios(Form& form, const Field::Options& options)
{
    auto* panel = new QWidget;
    new Radios(form, options, panel);
    return panel;
}

} // namespace talvs
