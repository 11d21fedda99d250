// The driver's steps that work controls.
#include "platform/core/text.h"
#include "platform/forms/item.h"
#include "support/driver/desk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>

namespace talvs {
namespace {

/// The text that the window system sends with a named key, whatever is held with it.
QString textOf(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Space:
        return " ";
    case Qt::Key_Return:
        return "\r";
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return "\t";
    default:
        return "";
    }
}

/// Where a person aims: the mark of a check box, the start of a link, the middle of anything else.
QPoint aimAt(const QWidget* widget)
{
    constexpr int inset = 7;
    const QPoint middle = widget->rect().center();
    const bool atStart = qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget) ||
                         qobject_cast<const QLabel*>(widget);
    // The smaller value keeps the aim inside a narrow widget: one 100 pixels wide has its middle
    // at 49 and is hit at 7, one 10 pixels wide has it at 4 and is hit there.
    return atStart ? QPoint(std::min(inset, middle.x()), middle.y()) : middle;
}

// Finds the nth tab of that name, counting from one and carrying the count over from one tab bar
// to the next. With too few matches the bar is null and the index means nothing, so callers test
// the bar first.
std::pair<QTabBar*, int> tabCalled(const Desk& desk, const Called& caption)
{
    int seen = 0;
    for (QWidget* widget : desk.controls())
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                if (plainName(tabs->tabText(tab)) == plainName(toQt(caption.name)) && ++seen == caption.nth)
                    return {tabs, tab};
    return {nullptr, 0};
}

/// A link that labels a box shares its name, and is what a click means.
QWidget* linkCalled(Desk& desk, const Called& caption)
{
    for (QWidget* widget : desk.controls()) {
        const bool isLink = qobject_cast<QLabel*>(widget) && widget->cursor().shape() == Qt::PointingHandCursor;
        // A link is looked for only as the first of its name; a higher number leaves the search to
        // reach().
        if (isLink && widget->isEnabled() && caption.nth == 1 && nameOf(widget) == plainName(toQt(caption.name))) {
            // The caller clicks a link without going through reach(), so it has to be scrolled
            // into view here.
            desk.scrollTo(widget);
            return widget;
        }
    }
    return nullptr;
}

QAction* entryCalled(const Desk& desk, const QWidget* menu, const std::string& name, std::source_location where)
{
    Texts offered;
    for (QAction* entry : menu->actions()) {
        if (entry->isSeparator() || !entry->isVisible())
            continue;
        // A shortcut follows the entry's name after a tab character: "Save\tCtrl+S" is compared as
        // "Save".
        offered.push_back(plainName(entry->text().section('\t', 0, 0)));
        if (offered.back() != plainName(toQt(name)))
            continue;
        // The first visible entry of that name decides, even if an enabled namesake comes later.
        if (!entry->isEnabled())
            desk.fail("The menu entry \"" + name + "\" is disabled.", where);
        return entry;
    }
    desk.fail("There is no menu entry \"" + name + "\". The menu offers " + listed(offered) + '.', where);
}

QWidget* menuBarInReach(Desk& desk, std::source_location where)
{
    const std::vector<QWidget*> windows = desk.windows();
    for (QWidget* window : windows | std::views::reverse) {
        // findChild() also descends into dialogs that are children of the window, so the bar it
        // finds counts only if this window is its own.
        if (auto* bar = window->findChild<QMenuBar*>(); bar && bar->window() == window && !desk.isBlocked(window)) {
            desk.activate(window);
            return bar;
        }
    }
    desk.fail("No menu is within reach.", where);
}

/// Moves the focus as a click does, which the box that has it may refuse.
void goTo(Desk& desk, QWidget* widget, const Called& name)
{
    // Handlers that run on the change of focus may destroy the widget, which the guarded pointer
    // shows afterwards.
    const QPointer<QWidget> target = widget;
    desk.run([widget] { widget->setFocus(Qt::MouseFocusReason); });
    // A control made of several widgets may pass the focus to an inner one, which counts as having
    // got there.
    if (!target || !(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget())))
        desk.fail("The cursor did not get into \"" + name.name + "\".", name.where);
}

} // namespace

// Walks the path from the open popup if there is one, otherwise from a menu bar, and then carries
// out the entry it ends at.
void Driver::menu(const Texts& path, std::source_location where)
{
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* menu = popup ? popup : menuBarInReach(*desk_, where);
    QAction* entry = nullptr;
    for (const std::string& name : path) {
        if (!menu)
            desk_->fail("No menu opens before \"" + name + "\".", where);
        entry = entryCalled(*desk_, menu, name, where);
        // The submenu is not shown, only told that it is about to be, so that a menu filled on
        // opening has its entries before the next name is looked up.
        if ((menu = entry->menu()))
            desk_->run([opening = entry->menu()] { emit opening->aboutToShow(); });
    }
    // An empty path fails here as well, because menu is still the starting one; past this point
    // entry is set.
    if (menu)
        desk_->fail("The path " + listed(path) + " ends at a menu, not at a command.", where);
    // A single name in a menu that is already open is clicked like any item. A longer path cannot
    // be, since its submenus were never put on the screen.
    if (auto* open = qobject_cast<QMenu*>(popup); open && path.size() == 1)
        return desk_->click(open, open->actionGeometry(entry).center());
    // Open popups are closed first, innermost onwards, so that the command does not start
    // underneath them.
    desk_->run([entry] {
        while (QWidget* open = QApplication::activePopupWidget())
            open->close();
        entry->trigger();
    });
}

// A control of that name takes precedence over a tab, and a link over the box that it labels.
void Driver::click(const Called& control)
{
    if (!desk_->search(control) && tabCalled(*desk_, control).first)
        return page(control);
    QWidget* widget = linkCalled(*desk_, control);
    widget = widget ? widget : desk_->reach(control);
    desk_->click(widget, aimAt(widget));
}

void Driver::doubleClick(const Called& control)
{
    QWidget* widget = desk_->reach(control);
    desk_->click(widget, aimAt(widget), Qt::LeftButton, 2);
}

void Driver::rightClick(const Called& control)
{
    QWidget* widget = desk_->reach(control);
    desk_->click(widget, aimAt(widget), Qt::RightButton);
}

void Driver::clickAt(QWidget* widget, int x, int y, int times)
{
    desk_->click(widget, {x, y}, Qt::LeftButton, times);
}

// Replaces the content of a box and leaves it with Tab, so that whatever the program does on
// leaving a box happens within this step.
void Driver::type(const Called& box, const std::string& text)
{
    const QPointer<QWidget> widget = desk_->reach(box);
    // Checked before the focus moves, so that a read-only box fails without the previous box
    // having been left.
    if (!isEditable(box))
        desk_->fail('"' + box.name + "\" is read-only.", box.where);
    goTo(*desk_, widget, box);
    // This may be a widget inside the box. If typing destroys it, the pointer turns null and no
    // Tab is sent.
    const QPointer<QWidget> typingIn = QApplication::focusWidget();
    desk_->overwrite(text);
    // A box that moves on when it is full, or that refuses the first letter, has been left already.
    if (typingIn && typingIn == QApplication::focusWidget())
        desk_->press(Qt::Key_Tab, "\t");
}

// Types plain text and presses the keys named in braces. In "ab{Enter}c" the brace is at 2 and its
// partner at 8: "ab" is written, Return is pressed, and the next round starts at 9 and writes "c".
void Driver::keys(const std::string& typed)
{
    for (std::size_t from = 0; from < typed.size();) {
        const std::size_t open = std::min(typed.find('{', from), typed.size());
        desk_->write(typed.substr(from, open - from));
        if (open == typed.size())
            return;
        const std::size_t close = typed.find('}', open);
        const std::string name = typed.substr(open + 1, close - open - 1);
        // Qt calls the key of the number pad Enter and the main one Return, and it reports Tab
        // with Shift held as Backtab.
        const QKeySequence key(toQt(replaced(replaced(name, "Enter", "Return"), "Shift+Tab", "Shift+Backtab")));
        // Without its closing brace "{Enter" would still yield a valid name, hence the separate
        // test. The count rejects a sequence of several keys.
        if (close == std::string::npos || key.count() != 1 || key[0].key() == Qt::Key_unknown)
            desk_->fail("There is no key {" + name + "}.", std::source_location::current());
        desk_->press(key[0], textOf(key[0].key()));
        from = close + 1;
    }
}

void Driver::tick(const Called& box, bool on)
{
    // A click flips the state, so a box that is already right must be left alone.
    if (isTicked(box) != on)
        click(box);
}

void Driver::choose(const Called& control, const std::string& entry)
{
    QWidget* widget = desk_->reach(control);
    // This also opens a drop-down list once, so entries that are filled in on opening can be
    // chosen.
    const Texts offered = entries(control);
    const auto found = std::ranges::find(offered, plainName(toQt(entry)),
                                         [](const std::string& text) { return plainName(toQt(text)); });
    if (found == offered.end())
        desk_->fail('"' + control.name + "\" has no entry \"" + entry + "\". It offers " + listed(offered) + '.',
                    control.where);
    // The position is valid below because entries() lists model rows, or the radio buttons, in the
    // order in which they are fetched here. Among equal entries the first is taken.
    const int position = static_cast<int>(found - offered.begin());
    if (auto* dropDown = qobject_cast<QComboBox*>(widget)) {
        goTo(*desk_, dropDown, control);
        desk_->select(dropDown, position);
    } else if (auto* list = qobject_cast<QListView*>(widget)) {
        const QModelIndex index = list->model()->index(position, 0);
        // Scrolling comes before visualRect(), whose result is relative to the visible part and
        // changes with it.
        list->scrollTo(index);
        desk_->click(list->viewport(), list->visualRect(index).center());
    } else {
        QWidget* radio = widget->findChildren<QRadioButton*>().at(position);
        desk_->click(radio, aimAt(radio));
    }
}

void Driver::page(const Called& caption)
{
    const auto [tabs, tab] = tabCalled(*desk_, caption);
    if (!tabs)
        desk_->fail("There is no page \"" + caption.name + "\". The window offers " + listed(desk_->offered()) + '.',
                    caption.where);
    if (!tabs->isEnabled() || !tabs->isTabEnabled(tab))
        desk_->fail("The page \"" + caption.name + "\" is disabled.", caption.where);
    // A tab that is even partly cut off is switched to directly, since its middle may not be
    // clickable.
    if (tabs->rect().contains(tabs->tabRect(tab)))
        desk_->click(tabs, tabs->tabRect(tab).center());
    else // scrolled out of sight
        desk_->run([tabs = tabs, tab = tab] { tabs->setCurrentIndex(tab); });
}

void Driver::pick(const Called& text)
{
    GridDriver list = grid(1, text.where);
    list.doubleClick(list.rowOf(text));
}

// Counts table views only, from one, in the order of the desk's controls.
GridDriver Driver::grid(int nth, std::source_location where)
{
    int seen = 0;
    for (QWidget* widget : desk_->controls())
        if (auto* view = qobject_cast<QTableView*>(widget); view && ++seen == nth)
            return {*desk_, view};
    desk_->fail("There is no grid number " + std::to_string(nth) + " in sight.", where);
}

GridDriver Driver::grid(const Called& name)
{
    auto* view = qobject_cast<QTableView*>(desk_->find(name));
    if (!view)
        desk_->fail('"' + name.name + "\" is no grid.", name.where);
    return {*desk_, view};
}

bool Driver::isEnabled(const Called& control)
{
    // The same precedence as in click(): a tab is asked only if no control has the name. It needs
    // both its bar and itself enabled.
    if (const auto [tabs, tab] = tabCalled(*desk_, control); tabs && !desk_->search(control))
        return tabs->isEnabled() && tabs->isTabEnabled(tab);
    return desk_->find(control)->isEnabled();
}

bool Driver::has(const Called& control)
{
    return desk_->search(control) || tabCalled(*desk_, control).first;
}

} // namespace talvs
