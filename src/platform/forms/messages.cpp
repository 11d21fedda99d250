/*
 * Puts questions, notices and progress before the user and catches what actions throw. Whatever
 * blocks with a box or a file dialog first holds a DialogPause, which refuses inside a transaction
 * and takes the progress windows off the screen; when it ends they return to the shared list, and
 * their next painting shows them again. guard runs an action, then shows a refusal through
 * complain or hands a failure to report, which falls back on complain. The variables at the top
 * are shared without a lock, so all this belongs to the thread that runs the widgets.
 */
#include "platform/forms/messages.h"

#include "platform/core/progress_caption.h"
#include "platform/forms/theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTimer>

namespace talvs {
namespace {

// Holds the open progress windows except those that a DialogPause has put aside. The pointers do
// not own the windows; ProgressWindow removes its own when it ends.
std::vector<QWidget*> progressWindows;
QPointer<QWidget> lastInterrupted;
std::function<std::optional<std::filesystem::path>(const FileQuestion&)> fileChooser;
std::function<void(const Failure&)> failureHandler;
std::function<void(const std::string&)> progressWatcher;

QMessageBox::Icon iconFor(Icon icon)
{
    // Stands in the order of the Icon enumerators, whose values are the positions here; a new icon
    // needs its entry at the same place.
    constexpr QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Question, QMessageBox::Warning,
                                           QMessageBox::Critical};
    return icons[static_cast<int>(icon)];
}

bool ask(const std::string& question, const std::string& title, std::vector<std::string> buttons, Preselect preselect)
{
    // Serves questions with two buttons: the first means yes, and Preselect's values 0 and 1 are
    // button positions. Closing the box counts as the last button and so gives false.
    return showMessage({question, title, Icon::Question, std::move(buttons), static_cast<int>(preselect)}) == 0;
}

/// The window that the user is working in, even while none is active: just after a box has closed, the window manager
/// has yet to give the focus back.
QWidget* frontWindow()
{
    // The first candidate that exists and is visible wins, so a window that has closed since it
    // was interrupted is passed over.
    for (QWidget* window : {QApplication::activeWindow(), lastInterrupted.data(), QApplication::activeModalWidget()}) {
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

void report(const Failure& failure)
{
    try {
        // A handler that returns ends the matter here. With no handler, or one that throws a
        // standard exception, control goes on to the plain message below.
        if (failureHandler)
            return failureHandler(failure);
    } catch (const std::exception&) {
        // The error could not be logged; the user must hear of it all the same.
    }
    complain(failure.message, "Error");
}

} // namespace

struct DialogPause::State {
    // Windows may be destroyed while the question is open; these pointers then become null instead
    // of dangling.
    QPointer<QWidget> interrupted;
    std::vector<QPointer<QWidget>> hidden;
};

DialogPause::DialogPause() : state_(std::make_unique<State>())
{
    // Comes before any window is hidden: a constructor that throws gets no destructor call, so
    // nothing would put the windows back in the list.
    if (Database::anyTransactionOpen())
        throw Error("A question was about to be asked while other workstations wait for this one");
    state_->interrupted = frontWindow();
    // Emptying the list makes anyOpen() false while the question is open, and a pause nested in
    // this one finds nothing more to hide.
    for (QWidget* window : std::exchange(progressWindows, {})) {
        window->hide();
        state_->hidden.emplace_back(window);
    }
}

DialogPause::~DialogPause()
{
    // Remembered because activateWindow is only a request, and the next question may come before
    // it is granted; frontWindow then finds the window here.
    lastInterrupted = state_->interrupted;
    if (state_->interrupted && state_->interrupted->isVisible())
        state_->interrupted->activateWindow();
    // The windows go back into the list but stay hidden; the next paintNowAndThen that is due
    // calls show(). Those destroyed in the meantime are left out.
    for (QWidget* window : state_->hidden) {
        if (window)
            progressWindows.push_back(window);
    }
}

QWidget* DialogPause::interrupted() const
{
    return state_->interrupted;
}

int showMessage(const Message& message)
{
    // Declared before the box and so destroyed after it: the focus goes back only once the box is
    // gone.
    const DialogPause pause;
    QMessageBox box(iconFor(message.icon), message.title.empty() ? "TALVS" : toQt(message.title), toQt(message.text),
                    QMessageBox::NoButton, pause.interrupted());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Keeps the buttons in the order of the captions, because Qt may arrange them differently in
    // the box. The positions that callers give and receive refer to this list.
    QList<QAbstractButton*> buttons;
    for (const std::string& caption : message.buttons)
        buttons += box.addButton(toQt(caption), QMessageBox::ActionRole);
    // The message needs at least one button, and the preselected position must lie within the
    // list.
    box.setDefaultButton(static_cast<QPushButton*>(buttons.at(message.preselected)));
    box.defaultButton()->setProperty("primary", true);
    box.setEscapeButton(buttons.last());
    box.exec();
    // If the box was closed without a button, clickedButton() may be null; the answer is then the
    // last button, as it is for Escape.
    return static_cast<int>(buttons.indexOf(box.clickedButton() ? box.clickedButton() : buttons.last()));
}

void inform(const std::string& text, const std::string& title)
{
    showMessage({text, title, Icon::Information});
}

void warn(const std::string& text, const std::string& title)
{
    showMessage({text, title, Icon::Warning});
}

void complain(const std::string& text, const std::string& title)
{
    showMessage({text, title, Icon::Stop});
}

bool confirm(const std::string& question, const std::string& title, Preselect preselect)
{
    return ask(question, title, {"OK", "Cancel"}, preselect);
}

bool askYesNo(const std::string& question, const std::string& title, Preselect preselect)
{
    return ask(question, title, {"Yes", "No"}, preselect);
}

namespace {

/// A box without a frame or a button that any key or click closes.
class WaitBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Replaces the message box's own handling, so that any key ends exec() and not just those that
    // would press a button.
    void keyPressEvent(QKeyEvent* /*event*/) override { accept(); }
    void mousePressEvent(QMouseEvent* /*event*/) override { accept(); }
    void setVisible(bool visible) override
    {
        // The message box sets its own frame as it opens, so the frame is taken off here.
        if (visible && !isVisible())
            setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        QMessageBox::setVisible(visible);
    }
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        for (QAbstractButton* button : buttons())
            button->hide();
        // A click on the text closes the box too, rather than beginning to select it.
        setTextInteractionFlags(Qt::NoTextInteraction);
    }
};

} // namespace

void waitMessage(const std::string& text)
{
    const DialogPause pause;
    // The pause is declared first here as well, so the earlier window is activated after this box
    // has gone.
    WaitBox box(QMessageBox::NoIcon, "TALVS", toQt(text), QMessageBox::NoButton, pause.interrupted());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The box needs a button to close by; it stays out of sight, and the keys and clicks above close it first.
    box.addButton(QMessageBox::Ok);
    box.setObjectName("wait message");
    // Without a frame the text needs room around it, and an edge to stand apart from the window beneath.
    box.setStyleSheet("QMessageBox { border: 1px solid palette(dark); } QLabel { padding: 14px 28px; }");
    box.exec();
}

void notify(const std::string& text)
{
    static QPointer<QLabel> notice;
    // One notice at a time: a new one replaces the old at once. If the timer has already removed
    // the old one, the pointer is null and the delete does nothing.
    delete notice;
    // A window of its own, so that it outlasts a form that closes as it speaks.
    notice =
        new QLabel(toQt(text), nullptr, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    notice->setObjectName("notice");
    notice->setTextFormat(Qt::PlainText);
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->setMargin(12);
    // Turns the usual colours round, with white text on the normal ink as background.
    notice->setPalette(
        QPalette(Qt::white, inkOf(Tone::Normal), {}, {}, {}, Qt::white, Qt::white, {}, inkOf(Tone::Normal)));
    // The label must have its final size before it is centred. Over a window 800 wide that starts
    // at x = 100, the centre is 499 and a notice 200 wide goes to x = 399.
    notice->adjustSize();
    if (const QWidget* window = frontWindow())
        notice->move(window->geometry().center().x() - notice->width() / 2, window->geometry().top() + 48);
    notice->show();
    // The timer is tied to this notice, so replacing the notice early cancels it, and it cannot
    // remove the successor.
    QTimer::singleShot(std::chrono::seconds(4), notice, &QObject::deleteLater);
}

// The caption and the bar have no parent at first; the layout made in ProgressWindow's constructor
// makes them children of this window, which then deletes them.
struct ProgressWindow::Window : QWidget {
    QLabel* caption = new QLabel;
    QProgressBar* bar = new QProgressBar;
    QElapsedTimer sincePainted;
    QString wording; // the caption, in which {done} and {steps} stand for the counts
    std::size_t done = 0;
    std::size_t steps = 0;
    bool titled = false; // otherwise the caption serves as the title too

    void showCaption()
    {
        // Works on a copy, so the wording keeps its marks for the next count: "{done} of {steps}"
        // reads "3 of 12" now and "4 of 12" after another step.
        caption->setText(
            QString(wording).replace("{done}", QString::number(done)).replace("{steps}", QString::number(steps)));
        if (!titled)
            setWindowTitle(caption->text());
    }

    /// Quick work never shows the window at all.
    void paintNowAndThen()
    {
        constexpr int millisecondsBetweenPaints = 200;
        // The clock starts in the constructor, so the first painting, too, waits until 200
        // milliseconds have passed. Steps that come sooner cost no more than this check.
        if (!sincePainted.hasExpired(millisecondsBetweenPaints))
            return;
        showCaption();
        // 30 of 40 steps give 75. More steps than announced stay at 100, and a phase without a
        // number of steps shows a full bar and avoids a division by zero.
        bar->setValue(steps > 0 ? static_cast<int>(100 * std::min(done, steps) / steps) : 100);
        show();
        // Lets the window draw itself although the work has not returned to the event loop. Keys
        // and clicks stay queued, so they cannot start another action in the middle of this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Restarted after the painting, so a slow painting does not use up the interval before the
        // next one.
        sincePainted.restart();
    }
};

ProgressWindow::ProgressWindow(const std::string& title) : window_(std::make_unique<Window>())
{
    // Customising the hints leaves a title bar without a close button, and the window stays on top
    // without taking the focus.
    window_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                            Qt::WindowDoesNotAcceptFocus);
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->setWindowTitle(title.empty() ? "TALVS" : toQt(title));
    window_->titled = !title.empty();
    window_->setMinimumWidth(420);
    window_->caption->setTextFormat(Qt::PlainText);
    window_->caption->setWordWrap(true); // a long caption, such as an account's name, takes a second line
    window_->bar->setTextVisible(false);
    auto* heading = new QLabel("Please Wait While Working");
    heading->setFont(boldFont());
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(18, 16, 18, 18);
    for (QWidget* part : std::initializer_list<QWidget*>{heading, window_->caption, window_->bar})
        layout->addWidget(part);
    window_->sincePainted.start();
    progressWindows.push_back(window_.get());
}

ProgressWindow::~ProgressWindow()
{
    // Finds nothing if a DialogPause has the window at the moment; that pause sees its pointer
    // become null and does not put the window back.
    std::erase(progressWindows, window_.get());
}

void ProgressWindow::phase(const std::string& caption, std::size_t steps)
{
    window_->wording = toQt(caption);
    // samePhase changes the wording and lets the count run on; any other number, including 0,
    // starts a new count.
    if (steps != samePhase) {
        window_->done = 0;
        window_->steps = steps;
    }
    // The caption is brought up to date whether or not a painting is due, because the watcher
    // reads it from the label.
    window_->showCaption();
    if (progressWatcher)
        progressWatcher(window_->caption->text().toStdString());
    window_->paintNowAndThen();
}

void ProgressWindow::step()
{
    ++window_->done;
    window_->paintNowAndThen();
}

bool ProgressWindow::anyOpen()
{
    return !progressWindows.empty();
}

void setProgressWatcher(std::function<void(const std::string& caption)> watcher)
{
    progressWatcher = std::move(watcher);
}

/// Takes every key and click of the user's to itself, and notes Escape.
struct EscapeKey::Catcher : QObject {
    bool escaped = false;

    // The filter is installed on the application, so returning true keeps the event from the
    // widget it was meant for. Painting, timers and the rest go through by the default case.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            escaped = escaped || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
            return true;
        case QEvent::Shortcut:
            // When Escape is bound to a shortcut, Qt sends this event instead of a key press, so
            // both are looked at.
            escaped = escaped || static_cast<QShortcutEvent*>(event)->key() == QKeySequence(Qt::Key_Escape);
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};

EscapeKey::EscapeKey() : catcher_(std::make_unique<Catcher>())
{
    qApp->installEventFilter(catcher_.get());
}

EscapeKey::~EscapeKey()
{
    qApp->removeEventFilter(catcher_.get());
}

bool EscapeKey::pressed()
{
    // The window system's events wait until the program asks for them; the catcher then takes the user's
    QApplication::processEvents();
    // Stays true once Escape has been noted, however often it is asked.
    return catcher_->escaped;
}

bool guard(const std::string& name, const std::function<void()>& action)
{
    // The handlers below only record what happened, and the message opens after they have ended.
    // By then the local objects of the action have been unwound, which matters because a box
    // refuses to open while a transaction is still open.
    std::optional<Refusal> refusal;
    Failure failure{.action = name};
    try {
        action();
        return true;
    } catch (const Refusal& expected) {
        refusal = expected;
    } catch (const Error& error) {
        failure.message = error.what();
        // Other exceptions do not tell where they arose, and `where` stays empty for them.
        failure.where = error.where();
    } catch (const std::exception& error) {
        failure.message = error.what();
    } catch (...) {
        failure.message = "An unknown error has occurred.";
    }
    // A refusal is an expected answer and goes straight to the user under its own title, without
    // reaching the failure handler.
    refusal ? complain(refusal->what(), refusal->title()) : report(failure);
    return false;
}

std::function<void(const Failure&)> setFailureHandler(std::function<void(const Failure&)> handler)
{
    // Returning the earlier handler lets a caller put it back afterwards.
    return std::exchange(failureHandler, std::move(handler));
}

std::optional<std::filesystem::path> chooseFile(const FileQuestion& question)
{
    const DialogPause pause;
    if (fileChooser)
        return fileChooser(question);

    using Kind = FileQuestion::Kind;
    QFileDialog dialog(pause.interrupted(), toQt(question.title), QString::fromStdU16String(question.start.u16string()),
                       toQt(question.filter));
    dialog.setAcceptMode(question.kind == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, while opening requires an existing file.
    dialog.setFileMode(question.kind == Kind::Folder ? QFileDialog::Directory
                       : question.kind == Kind::Open ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
    // Qt's option has the opposite sense, hence the negation.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !question.confirmOverwrite);
    if (!question.button.empty())
        dialog.setLabelText(QFileDialog::Accept, toQt(question.button));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The path goes through UTF-16 in both directions, so names outside the local code page
    // survive.
    return std::filesystem::path(dialog.selectedFiles().first().toStdU16String());
}

void setFileChooser(std::function<std::optional<std::filesystem::path>(const FileQuestion&)> chooser)
{
    fileChooser = std::move(chooser);
}

} // namespace talvs
