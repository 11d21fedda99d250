#pragma once

#include "platform/core/error.h"
#include "platform/core/progress.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

// Message boxes, notices, progress and the action guard. No box may open inside a transaction.
namespace talvs {

enum class Icon { Information, Question, Warning, Stop };

struct Message {
    std::string text;
    std::string title; // the program's name when empty
    Icon icon = Icon::Information;
    std::vector<std::string> buttons = {"OK"};
    int preselected = 0;
};

/// Shows the box and returns the position of the button pressed; closing it presses the last.
int showMessage(const Message& message);

void inform(const std::string& text, const std::string& title = {});
void warn(const std::string& text, const std::string& title = {});
/// With the stop icon. Throwing Refusal does the same, and ends the action.
void complain(const std::string& text, const std::string& title = {});

enum class Preselect { First, Second };
/// OK and Cancel; true for OK.
bool confirm(const std::string& question, const std::string& title = {}, Preselect preselect = Preselect::First);
/// Yes and No; true for Yes.
bool askYesNo(const std::string& question, const std::string& title = {}, Preselect preselect = Preselect::First);

/// A small window with the text and no frame or button, until the user presses a key or clicks.
void waitMessage(const std::string& text);
/// A line that shows for a few seconds over the active window and asks nothing.
void notify(const std::string& text);

/// The progress window `progress`, open for as long as this object lives. It takes no input, and while it is open no
/// form refreshes. It steps aside for a message box or a prompt.
class ProgressWindow : public Progress {
public:
    explicit ProgressWindow(const std::string& title = {});
    ~ProgressWindow() override;

    void phase(const std::string& caption, std::size_t steps = 0) override;
    void step() override;

    static bool anyOpen();

private:
    struct Window;
    std::unique_ptr<Window> window_;
};

/// Binds the Escape key for as long as it lives, so that the user can cut long work short: `pressed()`, asked between
/// one piece of the work and the next, tells whether Escape has been pressed since the binding began. Meanwhile no
/// other key or click reaches a window, as behind a progress window; so no question may be asked while it lives.
class EscapeKey {
public:
    EscapeKey();
    ~EscapeKey();
    EscapeKey(const EscapeKey&) = delete;
    EscapeKey& operator=(const EscapeKey&) = delete;

    /// Takes in the keys and clicks of the meantime first.
    bool pressed();

private:
    struct Catcher;
    std::unique_ptr<Catcher> catcher_;
};

/// Lets a test act while the program is at work: each phase of a progress window gives the watcher its caption as
/// the window shows it. An empty function ends it.
void setProgressWatcher(std::function<void(const std::string& caption)> watcher);

/// Held by whatever blocks the program with a question. It refuses to do so inside a transaction, moves a progress
/// window out of the way, and afterwards gives the focus back to the window that had it.
class DialogPause {
public:
    DialogPause();
    ~DialogPause();

    QWidget* interrupted() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// What the guard knows of an unexpected error.
struct Failure {
    std::string message;
    std::string action; // the window and the command, as the user knows them
    std::optional<std::source_location> where;
};

/// Runs an action. A Refusal is shown as a message and any other exception goes to the failure handler, so that none
/// reaches the event loop. False when it threw.
bool guard(const std::string& name, const std::function<void()>& action);
/// Replaces the handler, which at first only shows the message. Returns the one before.
std::function<void(const Failure&)> setFailureHandler(std::function<void(const Failure&)> handler);

/// A question for the system's file dialog.
struct FileQuestion {
    enum class Kind { Open, Save, Folder };

    Kind kind = Kind::Open;
    std::string title;
    std::filesystem::path start;
    std::string filter; // "Text files (*.txt)"
    std::string button; // the accepting button's caption, when not the usual one
    bool confirmOverwrite = true;
};

/// Nothing when the user cancels.
std::optional<std::filesystem::path> chooseFile(const FileQuestion& question);
/// Lets a test answer in place of the dialog; an empty function brings the dialog back.
void setFileChooser(std::function<std::optional<std::filesystem::path>(const FileQuestion&)> chooser);

} // namespace talvs
