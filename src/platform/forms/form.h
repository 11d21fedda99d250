#pragma once

#include "platform/forms/item.h"

namespace talvs {

/// A control that holds typing until it is left: a bound box, a grid with an open cell.
class Editor {
public:
    virtual ~Editor() = default;

    /// The user has come into the control.
    virtual void enter() {}
    /// Stores what was typed and runs the leave rule. False keeps the user there.
    virtual bool leave() = 0;
    /// Stores what was typed, but the user stays and no rule runs. False when it cannot be stored.
    virtual bool store() { return leave(); }
};

/// A window. A subclass declares its cursors, describes its contents with setContents(), and says nothing of
/// saving, refreshing or errors: every action runs inside the guard and is followed by a refresh of all controls.
///
/// Enter and Tab move on. Escape closes a modal form as its close box does: it keeps the box being typed, runs its
/// leave rule, then closes; a form that abandons what is typed on Escape says so with abandonsOnEscape(). A form made
/// with `new` deletes itself once it is closed.
class Form : public QWidget {
public:
    /// A form that reads no table.
    explicit Form(LiveText title);
    /// The form becomes an owner of locks of its own.
    Form(const Database& db, LiveText title);
    ~Form() override;

    const Database& db() const;

    void setContents(const Item& contents);
    void setTitle(LiveText title);
    /// The size to open at, when the contents' own is too small. Kept within the screen.
    void setOpeningSize(int width, int height);

    // Three ways to open

    /// Beside the other windows.
    void openModeless();
    /// Blocks only `caller`, and returns at once; `then` runs as an action of the caller when the form has closed.
    void openOver(QWidget* caller, Action then = {});
    /// Blocks the whole program and returns when the form has closed: true if it was by accept().
    /// For prompts and pickers, which open no screen. Such a form lives on the stack.
    bool exec();

    /// Closes, with wasAccepted() true.
    void accept();
    /// Closes without storing what is half typed.
    void cancel();
    /// From now on Escape cancels the form instead of closing it as its close box does.
    void abandonsOnEscape();
    bool wasAccepted() const;

    /// Runs once the window is up.
    void onOpen(Action action);
    /// Runs when the window is about to close, however that came about, after the focused box has been stored.
    /// If it throws, the window stays open.
    void onClose(Action action);
    /// The window stays open while this says no.
    void closeOnlyIf(Condition condition);
    /// Runs when the window becomes the active one, after its cursors have caught up; and when it stops being that.
    void onActivate(Action action);
    void onDeactivate(Action action);
    /// Runs at every refresh, for as long as `dependent` (by default the form) lives. It must not write.
    void onRefresh(Action action, QObject* dependent = nullptr);
    /// A key that works anywhere in the window: onKey("F5", ...).
    void onKey(const char* keys, Action action);

    /// Runs an action inside the guard, then catches the cursors up and refreshes. False when it threw.
    /// `name` is what the error log calls it.
    bool act(const std::string& name, const Action& action);
    /// The same for a command: first leaves the focused box, and does nothing if that refuses.
    bool command(const std::string& name, const Action& action);
    /// Stores the focused box and runs its leave rule; false when it refuses.
    bool commit();
    /// Shows the present state in every control. Actions do this themselves.
    void refresh();
    void refreshSoon();
    /// Gives up the row locks of all cursors but those held (AnyCursor::hold).
    void unlockRows();
    /// Gives up every row lock, held ones too.
    void unlockAllRows();

    /// Whether the user has a right. A plain form knows of no rights and permits everything.
    virtual bool permits(int right) const;
    /// Throws the refusal that a missing right gets.
    virtual void demand(int right) const;

    /// The open forms, oldest first.
    static std::vector<Form*> openForms();
    /// Closes them, newest first; false when one refuses.
    static bool closeAll();
    /// The form that a widget lies in, or null.
    static Form* of(const QWidget* widget);

    // For controls and cursors

    /// From now on `editor` is entered and left as the focus comes into `widget` and goes out of it.
    void addEditor(QWidget* widget, Editor* editor);
    /// Moves the focus there without running the leave rule of the box that has it.
    void moveFocusTo(QWidget* widget);
    /// As the Tab key does.
    void moveOn();
    /// Stores the focused box without leaving it if `widget` is that box, and otherwise commits.
    bool prepareCommandOn(QWidget* widget);
    void addCursor(AnyCursor* cursor);
    void removeCursor(AnyCursor* cursor);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool forward) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace talvs
