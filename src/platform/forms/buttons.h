#pragma once

#include "platform/forms/theme.h"

namespace talvs {

/// A command. The focused box is committed before it acts. An ampersand in a fixed caption marks the access key
/// when a letter follows it.
class Button : public Described<Button> {
public:
    explicit Button(LiveText caption, Action onClick = {}) : caption_(std::move(caption)), onClick_(std::move(onClick))
    {
    }

    Button& onClick(Action action) { return onClick_ = std::move(action), *this; }
    /// The window's main command, drawn in the accent colour.
    Button& primary() { return primary_ = true, *this; }
    /// No wider than its caption: a "?" beside a box.
    Button& compact() { return compact_ = true, *this; }
    /// Shows a picture; give one without a caption its name with named().
    Button& symbol(Symbol picture) { return symbol_ = picture, *this; }
    /// A fixed width, for a caption that changes. A longer caption is shortened.
    Button& characters(int count) { return characters_ = count, *this; }
    /// Tab passes it by.
    Button& skipped() { return skipped_ = true, *this; }
    /// Acts without committing the focused box, as Cancel does.
    Button& abandons() { return abandons_ = true, *this; }

    QWidget* build(Form& form) const;

private:
    LiveText caption_;
    Action onClick_;
    std::optional<Symbol> symbol_;
    int characters_ = 0;
    bool primary_ = false;
    bool compact_ = false;
    bool skipped_ = false;
    bool abandons_ = false;
};

/// Closes the form as accepted.
struct OkButton {
    std::string caption = "OK";
    QWidget* build(Form& form) const;
};

/// Closes the form without storing what is half typed.
struct CancelButton {
    std::string caption = "Cancel";
    QWidget* build(Form& form) const;
};

/// Closes the form as its close box does.
struct CloseButton {
    std::string caption = "Close";
    QWidget* build(Form& form) const;
};

/// A line of text. With onClick it is a link; with a tone it can warn.
class Label : public Described<Label> {
public:
    explicit Label(LiveText text) : text_(std::move(text)) {}

    Label& bold() { return bold_ = true, *this; }
    /// Large and bold: the name at the top of a record.
    Label& heading() { return heading_ = true, *this; }
    Label& wrapped() { return wrapped_ = true, *this; }
    Label& onClick(Action action) { return onClick_ = std::move(action), *this; }
    /// Tab stops on it, for a label whose commands no other key reaches. Space or Enter then follows a link.
    Label& tabStop() { return tabStop_ = true, *this; }

    QWidget* build(Form& form) const;

private:
    LiveText text_;
    Action onClick_;
    bool bold_ = false;
    bool heading_ = false;
    bool wrapped_ = false;
    bool tabStop_ = false;
};

/// The record navigator `talvsnavagate`: first, previous, next and last, also on Ctrl+Home, Ctrl+PgUp, Ctrl+PgDown and
/// Ctrl+End. It does nothing while no row is current.
class Navigator : public Described<Navigator> {
public:
    enum class Move { First, Previous, Next, Last };

    explicit Navigator(AnyCursor& cursor) : cursor_(&cursor) {}

    /// Moves also while no row is current: next to the first row, previous to the last.
    Navigator& evenWithoutRow() { return evenWithoutRow_ = true, *this; }
    /// Other tool tips than the usual ones, in the order of the moves.
    Navigator& tips(std::array<std::string, 4> texts) { return tips_ = std::move(texts), *this; }
    /// Runs first while a row is current, and may stop the move by saying no: a rule that the row must pass before
    /// the cursor leaves it. It never runs while no row is current, where there is nothing for it to judge.
    Navigator& before(Condition condition) { return before_ = std::move(condition), *this; }
    /// Runs first while no row is current, and may stop the move by saying no: a screen that says there is nothing to
    /// move to.
    Navigator& withoutRow(Condition condition) { return withoutRow_ = std::move(condition), *this; }
    Navigator& after(Action action) { return after_ = std::move(action), *this; }
    /// Makes the moves itself, for a screen with rules of its own.
    Navigator& moving(std::function<void(Move)> mover) { return mover_ = std::move(mover), *this; }

    QWidget* build(Form& form) const;

private:
    AnyCursor* cursor_;
    std::optional<std::array<std::string, 4>> tips_;
    Condition before_;
    Condition withoutRow_;
    Action after_;
    std::function<void(Move)> mover_;
    bool evenWithoutRow_ = false;
};

} // namespace talvs
