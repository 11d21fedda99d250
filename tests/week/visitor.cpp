/*
 * Opens a window, answers the prompts over it, notes its buttons page by page and presses them in
 * turn, each press being a nested `visit` that may find further windows. The recursion ends
 * because `explored_` keeps the titles already handled, while `path_` tells windows still open
 * underneath from new ones. Since a window can close and be opened again between two presses, a
 * stop is a recipe of pages, name and ordinal that `press` looks up afresh. Endless prompts and
 * windows that refuse to close become exceptions.
 */
#include "week/visitor.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/item.h"
#include "support/driver/desk.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

namespace talvs {
namespace {

constexpr QSize smallestScreen{1366, 768};
/// More prompts than this in a row means that the user cannot get out.
constexpr int patience = 30;

bool isPrompt(const QWidget* window)
{
    return window->windowModality() == Qt::ApplicationModal;
}

/// Buttons that only leave or move on, and those that would take away what the others are to work on.
bool isPassedBy(const std::string& button)
{
    // Names are matched whole, so "ok" does not catch "Book"; only "delete" works as a prefix. The
    // empty caption leaves out buttons without a name.
    static const std::set<std::string> captions{"",      "close",    "cancel", "ok",   "done",  "exit",   "quit",
                                                "first", "previous", "next",   "last", "erase", "remove", "del"};
    return captions.contains(lower(button)) || lower(button).starts_with("delete");
}

/// How many of the letters typed a box took. A mask's own characters and a path's folders do not count.
int lengthOf(const QString& text)
{
    return static_cast<int>(text.count('W'));
}

// Real key events pass through the box's length limit, mask and validator. `sendEvent` returns
// after the box has handled the event, so its text can be read at once.
void typeLetters(QWidget* box, int count)
{
    for (int typed = 0; typed < count; ++typed) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_W, Qt::ShiftModifier, "W");
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_W, Qt::ShiftModifier, "W");
        QCoreApplication::sendEvent(box, &release);
    }
}

/// Types `count` letters into the emptied box, with its signals blocked so that the window sees nothing, and puts back
/// what it held. Returns how many of them the box took.
template <class Box>
int typedInto(Box* box, int count)
{
    const QSignalBlocker quiet(box);
    if constexpr (std::is_same_v<Box, QLineEdit>) {
        const QString before = box->text();
        box->clear();
        typeLetters(box, count);
        const int taken = lengthOf(box->text());
        box->setText(before);
        // `setText` leaves the cursor at the end, which would scroll the start of a long text out
        // of view in the picture that follows.
        box->setCursorPosition(0);
        return taken;
    } else {
        const QString before = box->toPlainText();
        box->clear();
        typeLetters(box, count);
        const int taken = lengthOf(box->toPlainText());
        box->setPlainText(before);
        return taken;
    }
}

/// The controls in sight, other than buttons, that have a command under the right click.
std::vector<QWidget*> rightClicked(const QWidget* window);

bool hasRightClickTip(const QWidget* control)
{
    return control->toolTip().contains(QRegularExpression("right.?click", QRegularExpression::CaseInsensitiveOption));
}

bool hasSecondCommand(const QPushButton* button)
{
    return hasRightClickTip(button);
}

// Widgets on a tab page behind another are not visible and drop out, as do those of child dialogs,
// whose `window()` differs. `findChildren` lists a parent before its descendants, so an outer tab
// widget precedes the ones inside it; `survey` and `turnTo` index by that order.
template <class Widget>
std::vector<Widget*> inSight(const QWidget* window)
{
    std::vector<Widget*> found;
    for (Widget* widget : window->findChildren<Widget*>())
        if (widget->isVisible() && widget->window() == window)
            found.push_back(widget);
    return found;
}

std::vector<QWidget*> rightClicked(const QWidget* window)
{
    std::vector<QWidget*> found;
    for (QWidget* widget : inSight<QWidget>(window))
        if (widget->contextMenuPolicy() == Qt::CustomContextMenu && !qobject_cast<QPushButton*>(widget) &&
            hasRightClickTip(widget))
            found.push_back(widget);
    return found;
}

} // namespace

Visitor::Visitor(Driver& ui, std::string name, DateRange period) : ui_(ui), name_(std::move(name)), period_(period)
{
    setFileChooser([](const FileQuestion&) { return std::nullopt; });
}

void Visitor::visit(const std::function<void()>& open)
{
    const QPointer<QWidget> base = ui_.window();
    path_.push_back(base);
    const auto enter = [&] {
        open();
        return answerPrompts(base);
    };
    QPointer<QWidget> window = enter();
    // A registered screen bears its name, and has a visit of its own.
    const auto isAnotherScreen = [&] { return !window->objectName().isEmpty() && window->objectName() != toQt(name_); };
    // The title goes in last, so a screen left to its own visit is not marked as explored. A title
    // met before skips the block, and the window is merely closed below.
    if (window && !isAnotherScreen() && explored_.insert(ui_.title()).second) {
        const testing::ScopedTrace inWindow(__FILE__, __LINE__, "in the window " + ui_.title());
        std::vector<Stop> stops;
        survey({}, stops);
        // A search that finds nothing leaves no record for the other buttons.
        std::ranges::stable_partition(stops, [](const Stop& stop) { return stop.button != "Search"; });
        for (const Stop& stop : stops) {
            const testing::ScopedTrace atButton(__FILE__, __LINE__, "at the button " + stop.button);
            if (!window || !window->isVisible())
                window = base && ui_.window() == base ? enter() : nullptr;
            // A press may have closed the window. Without `base` in front, or when opening again
            // brings nothing new, the remaining stops are dropped.
            if (!window)
                break;
            visit([&] { press(stop); });
        }
    }
    returnTo(base);
    path_.pop_back();
}

void Visitor::returnTo(const QWidget* base)
{
    // Closing a window may itself raise a question, which the next `answerPrompts` deals with.
    // After 30 closings with something newer still in front, it gives up.
    for (int round = 0; answerPrompts(base); ++round) {
        if (round == patience)
            throw std::runtime_error("The window " + ui_.title() + " does not close.");
        ui_.close();
    }
}

/// Returns the window that is then in front, if it is newer than `base`.
QWidget* Visitor::answerPrompts(const QWidget* base)
{
    // One step per round, then a fresh look at what is in front. Message boxes are sorted out
    // before the modality test, as they may be modal too. Rounds 0 to 14 answer a prompt and 15 to
    // 29 close it, in case answering only brings it back. A front window already on `path_` is not
    // new, even if it is not `base`.
    for (int round = 0; round < patience; ++round) {
        QWidget* front = ui_.window();
        if (QApplication::activePopupWidget())
            ui_.keys("{Esc}");
        else if (front == base || !front)
            return nullptr;
        else if (qobject_cast<QMessageBox*>(front))
            answerMessage();
        else if (!isPrompt(front))
            return std::ranges::count(path_, front) ? nullptr : front;
        else if (round < patience / 2)
            answerPrompt();
        else
            ui_.close();
    }
    throw std::runtime_error("There is no end to the prompt " + ui_.title() + ": " + ui_.message().text);
}

void Visitor::answerMessage()
{
    const Message message = ui_.message();
    if (message.buttons.empty())
        return ui_.keys("{Space}"); // a wait message, which any key closes
    // "Print the list?" with Yes and No gets the first button, Yes; a text that also mentions a
    // reset gets the last, like any other question. With a single button both ends are the same.
    const bool offersPrint = contains(lower(message.text), "print") && !contains(lower(message.text), "reset");
    ui_.answer(offersPrint ? message.buttons.front() : message.buttons.back());
}

void Visitor::answerPrompt()
{
    // Print is chosen only the first time a title turns up. Later the same prompt falls through to
    // the choices below, so one that returns after printing can still be left.
    if (explored_.insert(ui_.title()).second) {
        look();
        for (const char* print : {"Print", "PRINT"})
            if (ui_.has(print) && ui_.isEnabled(print))
                return ui_.click(print);
    }
    if (ui_.title() == "Choose A Date Range") {
        ui_.type("Start Date", period_.first.text());
        ui_.type("End Date", period_.last.text());
    }
    if (ui_.has("Select All"))
        ui_.click("Select All");
    if (ui_.has("Select") && !ui_.isEnabled("Select") && ui_.grid().count() > 0)
        ui_.grid().click(0);
    // The first enabled caption wins: a prompt with both Screen and OK gets Screen.
    for (const char* agreement : {"Screen", "Select", "OK", "Done", "DONE", "GO", "Continue"})
        if (ui_.has(agreement) && ui_.isEnabled(agreement))
            return ui_.click(agreement);
    // A pick list has no button to choose with: Enter takes the highlighted row, or the first.
    if (ui_.has("Find") && qobject_cast<QLineEdit*>(ui_.widget("Find")) && ui_.grid().count() > 0) {
        if (ui_.grid().current() < 0)
            ui_.grid().click(0);
        return ui_.keys("{Enter}");
    }
    ui_.close();
}

/// Looks at the pages in sight and at those behind them, and notes their buttons.
void Visitor::survey(const Pages& pages, std::vector<Stop>& stops)
{
    turnTo(pages);
    const QWidget* window = ui_.window();
    // More tab widgets in sight than pages chosen means one is still open to choice. Two outer
    // tabs, the first holding three inner ones, give {0,0}, {0,1}, {0,2} and {1}; only these ends
    // are looked at and noted.
    if (const auto books = inSight<QTabWidget>(window); books.size() > pages.size()) {
        const QTabWidget* book = books[pages.size()];
        for (int page = 0; page < book->count(); ++page) {
            Pages deeper = pages;
            deeper.push_back(page);
            if (book->isTabEnabled(page) && book->isTabVisible(page))
                survey(deeper, stops);
        }
        return;
    }
    look();
    std::map<std::string, int> seen;
    for (QPushButton* button : inSight<QPushButton>(window)) {
        const std::string name = nameOf(button);
        // Counted before the filter, because `press` counts every button of that name: the second
        // of two "Print" stays number 2 even if the first was noted on another page.
        const int nth = ++seen[name];
        if (!isPassedBy(name) && std::ranges::count(stops, button, &Stop::found) == 0) {
            stops.push_back({pages, name, nth, button});
            if (hasSecondCommand(button))
                stops.push_back({pages, name, nth, button, true});
        }
    }
    // A box or a label may have a command of its own under the right click, such as a prompt for a text.
    std::map<std::string, int> seenOthers;
    for (QWidget* control : rightClicked(window)) {
        const std::string name = nameOf(control);
        const int nth = ++seenOthers[name];
        if (std::ranges::count(stops, control, &Stop::found) == 0)
            stops.push_back({pages, name, nth, control, true, false});
    }
}

void Visitor::turnTo(const Pages& pages)
{
    const QWidget* window = ui_.window();
    for (std::size_t depth = 0; depth < pages.size(); ++depth) {
        // Looked up anew at each depth, as inner tabs come into sight only once the outer page is
        // turned. `at` throws if they are missing.
        QTabBar* tabs = inSight<QTabWidget>(window).at(depth)->tabBar();
        const QPoint tab = tabs->tabRect(pages[depth]).center();
        if (tabs->currentIndex() != pages[depth])
            ui_.clickAt(tabs, tab.x(), tab.y());
        // Turning a page may bring something up, which must go before the next tab can be clicked.
        returnTo(window);
    }
}

void Visitor::press(const Stop& stop)
{
    turnTo(stop.pages);
    const QWidget* window = ui_.window();
    int seen = 0;
    if (!stop.onButton) {
        for (QWidget* control : rightClicked(window)) {
            // `++seen` runs only for a matching name. A disabled match still uses up its number,
            // so nothing is pressed in its place.
            if (nameOf(control) != stop.button || ++seen != stop.nth || !control->isEnabled())
                continue;
            // Under the custom context menu policy, which `rightClicked` requires, Qt reports a
            // right click through this very signal.
            return ui_.run([control] { emit control->customContextMenuRequested(control->rect().center()); });
        }
        return;
    }
    for (QPushButton* button : inSight<QPushButton>(window)) {
        if (nameOf(button) != stop.button || ++seen != stop.nth || !button->isEnabled())
            continue;
        if (!stop.rightClick)
            return ui_.clickAt(button, button->width() / 2, button->height() / 2);
        // The Menu key goes to the control with the focus.
        ui_.run([button] { button->setFocus(); });
        return ui_.keys("{Menu}");
    }
}

void Visitor::look()
{
    const QWidget* window = ui_.window();
    const QSize size = window->size().expandedTo(window->minimumSizeHint());
    // `boundedTo` takes the smaller of each dimension, so 1400 by 700 becomes 1366 by 700 and no
    // longer equals the size measured.
    EXPECT_EQ(size.boundedTo(smallestScreen), size)
        << ui_.title() << " needs " << size.width() << " by " << size.height();

    typePastBoxes();

    Texts words{name_};
    if (window->objectName() != toQt(name_))
        words.push_back(ui_.title());
    for (const QTabWidget* book : inSight<QTabWidget>(window))
        words.push_back(plainName(book->tabText(book->currentIndex())));
    ui_.picture(safeFileName(joinedFilled(words, " - ")));
}

void Visitor::typePastBoxes()
{
    constexpr int pastAnyBox = 300;
    const QWidget* window = ui_.window();
    const auto check = [&](auto* box) {
        const QString feeds = box->property("feeds").toString();
        const int holds = box->property("holds").toInt();
        if (feeds == "no text")
            return;
        const bool says = !feeds.isEmpty();
        const int past = says ? holds + 1 : pastAnyBox;
        // A box that holds 10 gets 11 letters and fails if it takes all 11. One that says what it
        // feeds but holds 0, or is disabled, is sent none; a disabled box must still say what it
        // feeds.
        const int taken = box->isEnabled() && (says ? holds > 0 : true) ? typedInto(box, past) : 0;
        if (!says)
            ADD_FAILURE() << ui_.title() << ": the box \"" << nameOf(box) << "\" says nothing of what it feeds"
                          << (taken > 0 ? ", and takes " + std::to_string(taken) + " characters" : "");
        else if (holds > 0 && taken > holds)
            ADD_FAILURE() << ui_.title() << ": the box \"" << nameOf(box) << "\" (" << feeds.toStdString() << ") takes "
                          << taken << " characters, past the " << holds << " it says it holds";
    };
    for (QLineEdit* box : inSight<QLineEdit>(window))
        if (!box->isReadOnly())
            check(box);
    for (QPlainTextEdit* memo : inSight<QPlainTextEdit>(window))
        if (!memo->isReadOnly())
            check(memo);
}

} // namespace talvs
