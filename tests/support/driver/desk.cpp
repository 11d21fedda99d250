/*
 * Plays a person's mouse and keyboard against the application's windows and keeps its own record
 * of which window lies in front. An application-wide event filter maintains the two things this
 * rests on, the stacking order and the set of blocked windows. From them comes the active window,
 * whose visible widgets are searched by name. Input runs as window events through the suspended
 * loop, and afterwards the front window is activated if it is not active yet. Keys pressed while
 * the program is at work bypass that loop. A lookup that must succeed ends the test by an
 * exception when it does not.
 */
#include "support/driver/desk.h"

#include "platform/core/text.h"
#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <gtest/gtest.h>

namespace talvs {
namespace {

// The null test matters because the stack holds QPointers, which turn null when their window is
// deleted. Pop-ups are turned down here, so windows() does not list them and windowAt() has to
// look for them separately.
bool takesInput(const QWidget* window)
{
    return window && window->isVisible() && window->windowType() != Qt::ToolTip && window->windowType() != Qt::Popup &&
           !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

/// A label or a group that bears the name of a control is not that control.
bool isScenery(const QWidget* widget)
{
    // A label that can take the focus still counts as a control.
    return qobject_cast<const QGroupBox*>(widget) ||
           (qobject_cast<const QLabel*>(widget) && widget->focusPolicy() == Qt::NoFocus);
}

void collectVisible(const QWidget* parent, std::vector<QWidget*>& found)
{
    // Going down one level at a time lets a hidden widget cut off everything inside it, and keeps
    // the contents of a child window from passing for its parent's. A parent comes before its
    // children.
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow()) {
            found.push_back(child);
            collectVisible(child, found);
        }
    }
}

/// Clicks are a minute apart, unless they make a double click.
int nextMoment(bool soon)
{
    static int milliseconds = 0;
    // The wrap keeps the sum within an int. Starting from 0, a double click gets 60,000 and 60,001
    // for its first press and release, then 60,002 and 60,003 for its second.
    return milliseconds = (milliseconds + (soon ? 1 : 60'000)) % 1'000'000'000;
}

} // namespace

QString withoutAccessKey(QString caption)
{
    // "&Save" becomes "Save" and "A && B" becomes "A & B", while an ampersand before a blank
    // stays.
    static const QRegularExpression accessKey("&([&\\w])");
    return caption.replace(accessKey, "\\1");
}

std::string plainName(const QString& name)
{
    // The second pass makes both spellings of an ampersand compare equal: "R&&D" turns into "R&D"
    // and then "RD", which is also what "R&D" ends as. Both sides of a comparison must therefore
    // go through this function.
    QString plain = withoutAccessKey(withoutAccessKey(name)).simplified();
    if (plain.endsWith(':'))
        plain.chop(1);
    return plain.trimmed().toStdString();
}

std::string listed(const Texts& names)
{
    return names.empty() ? "nothing" : '"' + joined(names, "\", \"") + '"';
}

// The accessible name wins over the caption, and a button without text goes by its tooltip. Any
// other widget without an accessible name yields an empty string, by which offered() leaves it
// out.
std::string nameOf(const QWidget* control)
{
    if (!control->accessibleName().isEmpty())
        return plainName(control->accessibleName());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return plainName(button->text().isEmpty() ? button->toolTip() : button->text());
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return plainName(label->text());
    return {};
}

Desk::Desk()
{
    // Qt would otherwise quit the application as soon as a test closes the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    loop_.emplace();
}

Desk::~Desk()
{
    // Prompts go first because Escape travels through the loop, which is gone after the next step.
    dismissPrompts();
    loop_.reset();
    const std::vector<Form*> open = Form::openForms();
    // Deleting one form may take others with it, so each is held by a QPointer and tested before
    // its turn.
    const std::vector<QPointer<Form>> newestFirst(open.rbegin(), open.rend());
    for (const QPointer<Form>& form : newestFirst) {
        // Sent directly, this event deletes the form at once instead of at a later turn of an
        // event loop.
        QDeferredDeleteEvent deletion;
        if (form)
            QCoreApplication::sendEvent(form, &deletion);
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Desk::dismissPrompts()
{
    // One prompt may give way to another, hence the repetition. The bound keeps a prompt that
    // ignores Escape from holding up the destructor for ever.
    constexpr int patience = 20;
    for (int round = 0; round < patience; ++round) {
        const QWidget* window = active();
        if (!QApplication::activePopupWidget() && !(window && window->windowModality() == Qt::ApplicationModal))
            return;
        press(Qt::Key_Escape);
    }
}

void Desk::run(std::function<void()> action)
{
    loop_->run(std::move(action));
    // When the active window has closed, the one behind it comes forward, and may open another in turn.
    for (std::size_t round = 0; round < stack_.size(); ++round) {
        QWidget* front = active();
        // The rounds end once Qt's active window and the front of the stack agree. The stack's
        // size is read anew each round, so a window opened on the way adds a round of its own.
        if (!front || front == QApplication::activeWindow() || QApplication::activePopupWidget())
            break;
        loop_->run([front] { front->windowHandle()->requestActivate(); });
    }
}

bool Desk::eventFilter(QObject* watched, QEvent* event)
{
    // Blocking is recorded by QWindow and stacking by widget, which is why isBlocked() goes
    // through windowHandle().
    if (watched->isWindowType()) {
        // PlatformSurface also announces that a native window is about to be destroyed. Dropping
        // the address then keeps a later window at the same address from passing for blocked.
        if (event->type() == QEvent::WindowBlocked)
            blocked_.insert(watched);
        else if (event->type() == QEvent::WindowUnblocked || event->type() == QEvent::PlatformSurface)
            blocked_.erase(watched);
    } else if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow()) {
            // Removing the window before appending it keeps it in the stack just once, with the
            // latest shown or activated at the end. Entries of deleted windows go in the same
            // sweep.
            std::erase_if(stack_, [window](const QPointer<QWidget>& known) { return !known || known == window; });
            stack_.emplace_back(window);
        }
    }
    // False lets the event go on to its receiver; the filter only watches.
    return false;
}

std::vector<QWidget*> Desk::windows() const
{
    std::vector<QWidget*> open;
    std::ranges::copy_if(stack_, std::back_inserter(open), takesInput);
    // Blocked windows move to the back and both groups keep their order: from a stack of A, B, C
    // with C blocked comes C, A, B, and B is active.
    std::ranges::stable_partition(open, [this](const QWidget* window) { return isBlocked(window); });
    return open;
}

QWidget* Desk::active() const
{
    const std::vector<QWidget*> open = windows();
    // When every open window is blocked, this is still the last of them, not null.
    return open.empty() ? nullptr : open.back();
}

bool Desk::isBlocked(const QWidget* window) const
{
    // A widget without a native window has a null handle, which is never in the set, so it counts
    // as not blocked.
    return blocked_.contains(window->windowHandle());
}

void Desk::activate(QWidget* window)
{
    run([window] { window->windowHandle()->requestActivate(); });
}

std::vector<QWidget*> Desk::controls() const
{
    std::vector<QWidget*> found;
    if (const QWidget* window = active())
        collectVisible(window, found);
    return found;
}

Texts Desk::offered() const
{
    Texts names;
    for (const QWidget* widget : controls()) {
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                names.push_back(plainName(tabs->tabText(tab)));
        else if (!isScenery(widget) && !nameOf(widget).empty())
            names.push_back(nameOf(widget));
    }
    return names;
}

QWidget* Desk::search(const Called& control) const
{
    const std::string sought = plainName(toQt(control.name));
    std::vector<QWidget*> matches = controls();
    std::erase_if(matches, [&](const QWidget* widget) { return nameOf(widget) != sought; });
    // Scenery gives way only when a real control matches too. With a label "Amount:" beside a box
    // named "Amount" the box alone remains, but a label with no such partner can still be found.
    if (!std::ranges::all_of(matches, isScenery))
        std::erase_if(matches, isScenery);
    // The count starts at 1, so nth 2 takes matches[1].
    return control.nth >= 1 && control.nth <= std::ssize(matches) ? matches[control.nth - 1] : nullptr;
}

QWidget* Desk::find(const Called& control) const
{
    if (QWidget* widget = search(control))
        return widget;
    const std::string nth = control.nth == 1 ? "" : " number " + std::to_string(control.nth);
    fail("There is no \"" + control.name + '"' + nth + ". The window offers " + listed(offered()) + '.', control.where);
}

QWidget* Desk::reach(const Called& control)
{
    QWidget* widget = find(control);
    if (!widget->isEnabled())
        fail('"' + control.name + "\" is disabled.", control.where);
    scrollTo(widget);
    return widget;
}

void Desk::scrollTo(QWidget* widget)
{
    // Every scroll area around the widget has its turn, from the innermost outwards, since a
    // nested one may itself be out of sight.
    for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            area->ensureWidgetVisible(widget);
}

void Desk::fail(const std::string& problem, std::source_location where) const
{
    const QWidget* window = active();
    std::string scene = window ? "The active window is \"" + window->windowTitle().toStdString() + "\"."
                               : std::string("No window is open.");
    if (const auto* box = qobject_cast<const QMessageBox*>(window))
        scene += " It is a message: \"" + box->text().toStdString() + '"';
    // The failure is booked at the caller's line in the test, not here.
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << problem << '\n' << scene;
    // GoogleTest takes this exception for a failure that has been reported already.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, where.file_name(), 0, problem.c_str()});
}

QWindow* Desk::windowAt(QPoint global) const
{
    // Pop-ups lie over every window, and a blocked window under the one that blocks it.
    std::vector<QWidget*> front;
    for (QWidget* window : stack_ | std::views::reverse)
        if (window && window->isVisible() && window->windowType() == Qt::Popup)
            front.push_back(window);
    const std::vector<QWidget*> open = windows();
    front.insert(front.end(), open.rbegin(), open.rend());
    const auto at = std::ranges::find_if(front, [global](const QWidget* window) {
        // geometry() leaves out the window's frame, so a point on a title bar does not count as
        // inside.
        return window->geometry().contains(global) && window->windowHandle();
    });
    return at == front.end() ? nullptr : (*at)->windowHandle();
}

void Desk::click(QWidget* widget, QPoint point, Qt::MouseButton button, int times)
{
    // The person aims at the widget. Each press and release then reaches what the window system finds at that point:
    // the widget's window while it is open, and once it has closed, whatever lay beneath it.
    const QPointer<QWindow> aimed = widget->window()->windowHandle();
    // The point is fixed before the first press, because that press may already destroy the
    // widget.
    const QPoint global = widget->mapToGlobal(point);
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held, bool soon) {
        // Press and release each get their own run of the loop, so the program can react to the
        // press, even by closing the window, before the release arrives.
        run([=, this] {
            QWindow* target = aimed && aimed->isVisible() ? aimed.data() : windowAt(global);
            const QWidget* front = active();
            if (target)
                qt_handleMouseEvent(target, target->mapFromGlobal(global), global, held, button, type, Qt::NoModifier,
                                    nextMoment(soon));
            else if (front && !held) // the button comes up even when no window is there
                qt_handleMouseEvent(front->windowHandle(), QPoint(-1, -1), global, held, button, type, Qt::NoModifier,
                                    nextMoment(soon));
        });
    };
    for (int time = 0; time < times; ++time) {
        send(QEvent::MouseButtonPress, button, time > 0);
        send(QEvent::MouseButtonRelease, Qt::NoButton, true);
    }
}

void Desk::press(QKeyCombination key, const QString& text)
{
    const QWidget* front = active();
    if (!front)
        return;
    const QPointer<QWindow> window = front->windowHandle();
    const auto deliver = [this](std::function<void()> action) { atWork_ ? action() : run(std::move(action)); };
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        deliver([=] {
            // The key press may have closed the window, in which case the release is dropped.
            if (window)
                qt_handleKeyEvent(window, type, key.key(), key.keyboardModifiers(), text);
        });
    }
    // If the key has brought another window to the front, no menu is asked for.
    if (key.key() == Qt::Key_Menu && front == active()) {
        // Making a context-menu event of the key is the window system's work.
        deliver([window] {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, window->position());
            QCoreApplication::sendEvent(window, &event);
        });
    }
}

void Desk::select(QComboBox* list, int position)
{
    run([list] { list->showPopup(); });
    // An entry further down a long list must be scrolled into view first, or its rectangle would
    // lie outside the viewport and the click would miss it.
    const QModelIndex entry = list->model()->index(position, 0);
    list->view()->scrollTo(entry);
    click(list->view()->viewport(), list->view()->visualRect(entry).center());
}

void Desk::write(const std::string& text)
{
    const QString typed = toQt(text);
    for (qsizetype at = 0; at < typed.size(); ++at) {
        const QChar letter = typed[at];
        if (letter == '\n') {
            // A QDialog takes plain Return as pressing its default button; with Shift held it does
            // not.
            press(Qt::SHIFT | Qt::Key_Return, "\r");
        } else if (letter.isHighSurrogate() && at + 1 < typed.size() && typed[at + 1].isLowSurrogate()) {
            // A character outside the Basic Multilingual Plane comes in one key event, as an input method gives it.
            press(Qt::Key_unknown, typed.mid(at, 2));
            ++at;
        } else {
            // Qt's key codes for Latin letters are those of the capitals, so "a" goes out as
            // Qt::Key_A while the text keeps the small letter.
            press(static_cast<Qt::Key>(letter.toUpper().unicode()), letter);
        }
    }
}

void Desk::overwrite(const std::string& text)
{
    press(Qt::CTRL | Qt::Key_A);
    // The first letter typed replaces the selection, but an empty text types nothing, so the
    // selection has to be deleted explicitly.
    if (text.empty())
        press(Qt::Key_Delete);
    write(text);
}

} // namespace talvs
