/*
 * Connects a test to the running program: it answers the program's questions in place of dialogs
 * and passes the test's actions on to the desk. The constructor installs a failure handler and a
 * file chooser that lead into one shared State, and the destructor takes them out again once the
 * desk has closed all windows. File answers must be queued before the action that asks for them.
 * Errors the program reports fail the test unless they have been allowed beforehand.
 */
#include "support/driver.h"

#include "platform/core/text.h"
#include "platform/forms/closing_clicks.h"
#include "platform/forms/form.h"
#include "platform/forms/theme.h"
#include "support/driver/desk.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <mutex>

namespace talvs {
namespace {

Icon iconIn(const QMessageBox& box)
{
    switch (box.icon()) {
    case QMessageBox::Question:
        return Icon::Question;
    case QMessageBox::Warning:
        return Icon::Warning;
    case QMessageBox::Critical:
        return Icon::Stop;
    // A box without any icon lands here too and is reported as Information.
    default:
        return Icon::Information;
    }
}

// Titles must match exactly, without the tolerance of plainName(). Windows of the same title are
// counted from 1, in the back-to-front order of Desk::windows().
QWidget* windowCalled(Desk& desk, const Called& title)
{
    std::vector<QWidget*> windows = desk.windows();
    // Collected before the filtering, so that a failure can name all the open windows.
    Texts open;
    for (const QWidget* window : windows)
        open.push_back(window->windowTitle().toStdString());
    std::erase_if(windows, [&](const QWidget* window) { return window->windowTitle() != toQt(title.name); });
    if (title.nth > std::ssize(windows))
        desk.fail("There is no window \"" + title.name + "\". Open are " + listed(open) + '.', title.where);
    return windows[title.nth - 1];
}

} // namespace

struct Driver::State {
    std::function<void(const Failure&)> programsHandler;
    bool failuresAllowed = false;
    bool atWork = false; // inside a phase of the program's work
    // An entry without a path is an answer in its own right and is handed to the program as such;
    // only an empty queue is a failure.
    std::vector<std::optional<std::filesystem::path>> fileAnswers;
    FileQuestion fileQuestion;

    void handle(const Failure& failure) const
    {
        // Allowed failures go to the handler that was installed before this driver or, if there
        // was none, appear as a message that the test can read and answer.
        if (failuresAllowed)
            return programsHandler ? programsHandler(failure) : complain(failure.message, "Error");
        const std::source_location where = failure.where.value_or(std::source_location::current());
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << "An error reached the guard of \"" << failure.action << "\": " << failure.message;
    }

    std::optional<std::filesystem::path> answer(const FileQuestion& question)
    {
        // Recorded before the queue is looked at, so lastFileQuestion() also shows a question that
        // found no answer.
        fileQuestion = question;
        if (fileAnswers.empty()) {
            ADD_FAILURE() << "The file dialog \"" << question.title << "\" opened without willChooseFile().";
            return std::nullopt;
        }
        std::optional<std::filesystem::path> file = fileAnswers.front();
        fileAnswers.erase(fileAnswers.begin());
        return file;
    }
};

Driver::Driver() : state_(std::make_unique<State>())
{
    // The theme and the click filter belong to the whole process, so only the first driver sets
    // them up.
    static std::once_flag themed;
    std::call_once(themed, [] {
        applyTheme();
        holdBackClicksOfClosedWindows();
    });
    // The previous handler is kept for allowed failures and put back by the destructor. Both
    // callbacks capture this driver, so they must not outlive it.
    state_->programsHandler = setFailureHandler([this](const Failure& failure) { state_->handle(failure); });
    setFileChooser([this](const FileQuestion& question) { return state_->answer(question); });
    desk_ = std::make_unique<Desk>();
}

Driver::~Driver()
{
    // The desk goes first: closing its windows can still run program code, which then finds the
    // handlers and the state in place.
    desk_.reset();
    setProgressWatcher({});
    setFileChooser({});
    setFailureHandler(state_->programsHandler);
}

void Driver::run(std::function<void()> action)
{
    // Unlike a direct call of the desk's run(), this puts the action under guard().
    desk_->run([action = std::move(action)] { guard("The test", action); });
}

void Driver::atEachPhase(std::function<void(const std::string& caption)> act)
{
    // An empty function takes the watcher out again.
    if (!act)
        return setProgressWatcher({});
    setProgressWatcher([this, act = std::move(act)](const std::string& caption) {
        // The flag is up only while the test's callback runs, and keysAtWork() relies on it.
        state_->atWork = true;
        act(caption);
        state_->atWork = false;
    });
}

void Driver::keysAtWork(const std::string& typed)
{
    if (!state_->atWork)
        desk_->fail("keysAtWork() is for the program's work: call it from within atEachPhase().",
                    std::source_location::current());
    // The loop is already busy with the action that called back, so the keys have to go straight
    // to the window.
    desk_->pressAtWork(true);
    keys(typed);
    desk_->pressAtWork(false);
}

// Makes timers fire without waiting for their interval, whether they are started or not. It
// reaches only timers that are direct children of an open form. The calls are queued, so a handler
// that closes a form runs after the walk over the forms, not in the middle of it.
void Driver::poll()
{
    run([] {
        for (const Form* form : Form::openForms())
            for (QTimer* timer : form->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
                QMetaObject::invokeMethod(timer, "timeout", Qt::QueuedConnection);
    });
}

std::string Driver::title()
{
    return window() ? window()->windowTitle().toStdString() : "";
}

Texts Driver::titles()
{
    Texts open;
    for (const QWidget* window : desk_->windows())
        open.push_back(window->windowTitle().toStdString());
    return open;
}

QWidget* Driver::window()
{
    return desk_->active();
}

void Driver::toWindow(const Called& title)
{
    QWidget* window = windowCalled(*desk_, title);
    // A person could not bring a blocked window forward either, so this ends the test instead of
    // activating it.
    if (desk_->isBlocked(window))
        desk_->fail("The window \"" + title.name + "\" is blocked.", title.where);
    desk_->activate(window);
}

// A title that no open window bears ends the test rather than giving false.
bool Driver::isBlocked(const Called& title)
{
    return desk_->isBlocked(windowCalled(*desk_, title));
}

bool Driver::hasQuit() const
{
    return desk_->hasQuit();
}

void Driver::close(std::source_location where)
{
    if (!window())
        desk_->fail("There is nothing to close.", where);
    // The event goes to the native window's object, as a close request from the window system
    // would, so the form can still refuse it.
    desk_->run([handle = window()->windowHandle()] {
        QCloseEvent event;
        QCoreApplication::sendEvent(handle, &event);
    });
}

Message Driver::message()
{
    const auto* box = qobject_cast<const QMessageBox*>(window());
    if (!box)
        return {.buttons = {}};
    Message shown{box->text().toStdString(), box->windowTitle().toStdString(), iconIn(*box), {}};
    for (const QAbstractButton* button : box->buttons()) {
        if (button->isHidden())
            continue; // a wait message has none to press
        // The size before the append is the index among the visible buttons. With a hidden button,
        // then Yes, then No as the default, preselected becomes 1.
        if (button == box->defaultButton())
            shown.preselected = static_cast<int>(shown.buttons.size());
        shown.buttons.push_back(nameOf(button));
    }
    return shown;
}

std::string Driver::answer(const Called& button)
{
    if (!qobject_cast<QMessageBox*>(window()))
        desk_->fail("No message is up to be answered with \"" + button.name + "\".", button.where);
    // The text must be read before the click, which normally closes the box.
    std::string text = message().text;
    click(button);
    return text;
}

// Looks through the widgets of all windows, not just the active one, and takes the first visible
// match.
std::string Driver::notice()
{
    for (const QWidget* widget : QApplication::allWidgets())
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            if (label->objectName() == "notice" && label->isVisible())
                return label->text().toStdString();
    return {};
}

void Driver::willChooseFile(std::optional<std::filesystem::path> file)
{
    state_->fileAnswers.push_back(std::move(file));
}

const FileQuestion& Driver::lastFileQuestion() const
{
    return state_->fileQuestion;
}

// Holds for the rest of this driver's life; nothing here turns it off again.
void Driver::allowFailures()
{
    state_->failuresAllowed = true;
}

void Driver::picture(const std::string& name)
{
    const QString gallery = qEnvironmentVariable("TALVS_GALLERY");
    // Without the environment variable no picture is taken, so calls can stay in the tests at no
    // cost.
    if (gallery.isEmpty() || !window())
        return;
    QDir().mkpath(gallery);
    EXPECT_TRUE(window()->grab().save(QDir(gallery).filePath(toQt(name + ".png")))) << "The picture " << name;
}

} // namespace talvs
