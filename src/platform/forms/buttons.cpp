/*
 * Turns descriptions of buttons, labels, links and the record navigator into widgets. Captions and
 * actions are copied into the handlers, so a widget does not depend on the description it came
 * from. A fixed caption is set once, a live one at each refresh. A button's click normally commits
 * the focused box, takes the focus and then acts through the form; OK, Cancel and Close are such
 * buttons with a ready action. The navigator asks its rule, unlocks the row, moves and then runs
 * its closing action.
 */
#include "platform/forms/buttons.h"

#include "platform/forms/bound_control.h"
#include "platform/forms/theme.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOption>
#include <QStylePainter>

namespace talvs {
namespace {

class CommandButton : public QPushButton {
public:
    CommandButton(bool compact, int characters) : compact_(compact), characters_(characters)
    {
        // The click itself moves the focus, once the focused box has agreed to be left.
        setFocusPolicy(Qt::TabFocus);
        setAutoDefault(true);
        // Compact buttons and those with a set number of characters keep their width; the others
        // may grow with the layout.
        setSizePolicy(compact || characters > 0 ? QSizePolicy::Fixed : QSizePolicy::Minimum, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const int height = controlHeight(this);
        const int text = characters_ > 0 ? widthOfCharacters(this, characters_)
                                         : fontMetrics().size(Qt::TextShowMnemonic, this->text()).width();
        // A caption 40 wide gives 62 and is raised to 68; one of 60 gives 82. A compact button is
        // at least as wide as it is high. With a set number of characters the caption plays no
        // part, so the width stays put when the text changes.
        return {compact_ ? std::max(height, text + 14) : std::max(characters_ > 0 ? 0 : 68, text + 22), height};
    }
    // The layout may not squeeze a button below its caption.
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    /// An access key acts at once, not after an animation, by when a quick typist has typed on.
    bool event(QEvent* event) override
    {
        // A key that several widgets share is ambiguous and is left to Qt, since acting at once
        // would pick one of them arbitrarily.
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return QPushButton::event(event);
        // A disabled button ignores click(), so the key cannot get round that.
        click();
        return true;
    }

    bool compact_;
    int characters_;
};

/// A label that shows when it has the focus.
class Caption : public QLabel {
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
};

/// A label that can be clicked.
class Link : public Caption {
public:
    explicit Link(Action action) : action_(std::move(action))
    {
        setCursor(Qt::PointingHandCursor);
        setForegroundRole(QPalette::Link);
        // A stretched label would also react to clicks in the empty space beside its text.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }

private:
    // Taking the press makes Qt send the release here as well; a plain label would let it pass to
    // its parent.
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Letting go outside the label calls the click off, as with a button.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            action_();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Other keys are passed on, so that the form still gets Escape, for instance.
        if (QList{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}.contains(event->key()))
            action_();
        else
            event->ignore();
    }

    Action action_;
};

void move(AnyCursor& cursor, Navigator::Move where)
{
    switch (where) {
    case Navigator::Move::First:
        return cursor.first();
    case Navigator::Move::Previous:
        return cursor.previous();
    case Navigator::Move::Next:
        return cursor.next();
    case Navigator::Move::Last:
        return cursor.last();
    }
}

} // namespace

QWidget* Button::build(Form& form) const
{
    auto* button = new CommandButton(compact_, characters_);
    button->setProperty("primary", primary_);
    if (symbol_)
        button->setIcon(iconOf(*symbol_));
    if (skipped_)
        button->setFocusPolicy(Qt::NoFocus);

    if (caption_.isFixed()) {
        button->setText(captionWithAccessKey(caption_()));
        button->setAccessibleName(captionAsRead(caption_()));
    } else {
        // A live caption marks no access key, because its ampersands may be data: "Smith & Sons"
        // is shown as it stands. A name given in the description is not overwritten.
        const auto showCaption = [button, caption = caption_, named = !traits_.name.empty(), fixed = characters_ > 0] {
            const QString text = toQt(caption());
            // With a set number of characters the size hint does not depend on the present text:
            // characters taking 80 give a hint of 102 and room for 90.
            const int room = button->sizeHint().width() - 12;
            QString fitting = fixed ? button->fontMetrics().elidedText(text, Qt::ElideRight, room) : text;
            // Ampersands are doubled after shortening, so that each is measured once and no pair
            // is cut in half.
            button->setText(fitting.replace("&", "&&"));
            if (!named)
                button->setAccessibleName(text);
        };
        form.onRefresh(showCaption, button);
    }
    traits_.apply(form, button);

    // A forgotten action comes to light when the form is built, not at the first click.
    if (!onClick_)
        throw Error("The button \"" + caption_() + "\" has no action");
    QObject::connect(button, &QPushButton::clicked, button,
                     [&form, button, abandons = abandons_, action = traits_.permitted(form, onClick_)] {
                         // Committing runs the field's rules, which may delete or disable this
                         // very button. The pointer then turns null, and it has to be tested
                         // before isEnabled is called.
                         const QPointer<QWidget> alive(button);
                         if (!abandons && (!form.commit() || !alive || !button->isEnabled()))
                             return;
                         // The focus moves only after the commit has succeeded, so a refused box
                         // keeps it. A button that abandons leaves the focus where it is.
                         if (!abandons)
                             form.moveFocusTo(button);
                         form.act(button->accessibleName().toStdString(), action);
                     });
    return button;
}

QWidget* OkButton::build(Form& form) const
{
    // OK commits like any other button, so a box that refuses its value keeps the form open.
    return Button(caption, [&form] { form.accept(); }).primary().build(form);
}

QWidget* CancelButton::build(Form& form) const
{
    // Without abandons(), a half-typed value that is refused would keep the user from cancelling.
    return Button(caption, [&form] { form.cancel(); }).abandons().build(form);
}

QWidget* CloseButton::build(Form& form) const
{
    // Unlike Cancel, this commits the focused box first.
    return Button(caption, [&form] { form.close(); }).build(form);
}

QWidget* Label::build(Form& form) const
{
    QLabel* label = nullptr;
    if (onClick_)
        label = new Link(
            [&form, text = text_, action = traits_.permitted(form, onClick_)] { form.command(text(), action); });
    else
        label = new Caption;
    if (tabStop_)
        label->setFocusPolicy(Qt::TabFocus);
    // Text from data that looks like markup is shown letter by letter instead of being
    // interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrapped_);
    if (wrapped_)
        label->setSizePolicy({QSizePolicy::Expanding, QSizePolicy::Preferred, QSizePolicy::Label});
    // The heading font wins when both are asked for.
    if (bold_ || heading_)
        label->setFont(heading_ ? headingFont() : boldFont());

    const auto showText = [label, text = text_, named = !traits_.name.empty()] {
        label->setText(toQt(text()));
        if (!named)
            label->setAccessibleName(label->text());
    };
    if (text_.isFixed())
        showText();
    else
        form.onRefresh(showText, label);
    traits_.apply(form, label);
    return label;
}

QWidget* Navigator::build(Form& form) const
{
    struct Key {
        Move where;
        Symbol symbol;
        const char* name;
        const char* tip;
        const char* shortcut;
    };
    // Static because the click handlers keep references to these entries long after build has
    // returned.
    static constexpr Key keys[] = {{Move::First, Symbol::First, "First", "Go to top of file", "Ctrl+Home"},
                                   {Move::Previous, Symbol::Previous, "Previous", "Go to previous record", "Ctrl+PgUp"},
                                   {Move::Next, Symbol::Next, "Next", "Go to next record", "Ctrl+PgDown"},
                                   {Move::Last, Symbol::Last, "Last", "Go to bottom of file", "Ctrl+End"}};

    auto* bar = new QWidget;
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    for (const Key& key : keys) {
        auto* button = new CommandButton(true, 0);
        button->setIcon(iconOf(key.symbol));
        button->setAccessibleName(key.name);
        // The tips are found by the number of the move, First being 0 and Last 3, so the order of
        // the enum and that of the tips must agree.
        button->setToolTip(tips_ ? toQt(tips_->at(static_cast<std::size_t>(key.where))) : key.tip);
        // A button's own shortcut clicks only after an animation, by when a quick typist has typed on.
        new QShortcut(QKeySequence(key.shortcut), button, button, &QPushButton::click);
        // A click here leaves the focus in the box being edited.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, button, [&form, &key, self = *this] {
            form.command(key.tip, [&] {
                AnyCursor& cursor = *self.cursor_;
                // Just one of the two rules runs. withoutRow_ is asked even when no move can
                // follow, so it can still tell the user why.
                const Condition& rule = cursor.hasRow() ? self.before_ : self.withoutRow_;
                if ((rule && !rule()) || !(cursor.hasRow() || self.evenWithoutRow_ || self.mover_))
                    return;
                // The lock is given up only once the rule has agreed; a move that is stopped keeps
                // it.
                cursor.unlock();
                self.mover_ ? self.mover_(key.where) : move(cursor, key.where);
                // Runs after the cursor has been moved, and not when the move was stopped or
                // threw.
                if (self.after_)
                    self.after_();
            });
        });
    }
    traits_.apply(form, bar);
    return bar;
}

} // namespace talvs
