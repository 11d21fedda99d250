/*
 * Turns nested layout values into Qt widgets. A container's build makes a panel, calls its items
 * with the form in the order written and takes the resulting widgets as children. Columns, rows,
 * cards and tab sheets go through fillBox; Fields and Tiles fill a grid from makeGrid and settle
 * its alignment with keepToTopLeft once the cells are in. Live captions and conditions are copied
 * into callbacks given to the form, so those callbacks do not refer back to the layout value.
 */
#include "platform/forms/layout.h"

#include "platform/forms/bound_control.h"
#include "platform/forms/theme.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStyle>
#include <QTabWidget>

namespace talvs {
namespace {

constexpr int gap = 8;
constexpr int smallGap = 5;
constexpr int gapBetweenPairs = 14;

// A marker rather than a visible thing: fillBox finds it by dynamic_cast, deletes it and puts a
// stretch in its place. It declares no meta-object of its own, so qobject_cast could not tell it
// from a plain QWidget.
class Spacer : public QWidget {};

/// The caption of a field. Its access key presses a button there at once: Qt's presses it after an animation, by when
/// a quick typist has typed on, and the press may land on the next line that the form shows.
class FieldCaption : public QLabel {
public:
    using QLabel::QLabel;

private:
    bool event(QEvent* event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(buddy());
        // An access key shared by several widgets arrives as ambiguous. QLabel then moves the
        // focus to the buddy without pressing it, so that the user can step through the
        // candidates.
        if (event->type() != QEvent::Shortcut || !button || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return QLabel::event(event);
        // click() does not move the focus by itself. Moving it first lets the control that the
        // user was in handle losing it before the button's action runs.
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
};

// A type of its own so that levelCards can recognise cards among a column's children.
class Card : public QWidget {
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawRoundedBox(&painter, rect(), ruleColour(), palette().base(), 6);
    }
};

/// Asks for the room that its contents need; the form keeps that within the screen.
class FittingScrollArea : public QScrollArea {
    // QScrollArea caps its own hint at a multiple of the font height, hence this override. The
    // bar's width is added so that a vertical bar does not cover the contents: contents of 300 by
    // 900 with a bar of 15 ask for 315 by 902. The widget must be set before the hint is asked
    // for.
    QSize sizeHint() const override { return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 2); }
};

bool grows(QWidget* widget, Qt::Orientation direction)
{
    // The layout item counts both the widget's size policy and the wishes of a layout inside it,
    // so a panel grows as soon as something in it does.
    return QWidgetItem(widget).expandingDirections().testFlag(direction);
}

/// A widget without a parent is a window, which a layout item takes to have no size and no wish to grow.
QWidget* adopt(QWidget* child, QWidget* parent)
{
    child->setParent(parent);
    return child;
}

// Fills the panel with the items along one direction and returns the box, so that callers can
// change the margins, stretches or alignment set here.
QBoxLayout* fillBox(Form& form, QWidget* panel, Qt::Orientation direction, const Items& items, int spacing)
{
    const bool across = direction == Qt::Horizontal;
    auto* box = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, panel);
    box->setContentsMargins({});
    box->setSpacing(spacing);
    for (const Item& item : items) {
        QWidget* widget = item(form);
        if (dynamic_cast<Spacer*>(widget)) {
            delete widget;
            box->addStretch(1);
        } else {
            // Growing widgets get equal stretch and the rest none, so the spare room goes to those
            // that want it. The widget is adopted first because grows() needs it to have a parent.
            box->addWidget(widget, grows(adopt(widget, panel), direction) ? 1 : 0);
        }
    }
    // With nothing to take the spare room, the box keeps to its own size at the start of the
    // panel; otherwise Qt would spread the items apart. A stretch counts as expanding, so it also
    // prevents this alignment.
    if (!box->expandingDirections().testFlag(direction))
        box->setAlignment(across ? Qt::AlignLeft : Qt::AlignTop);
    return box;
}

/// Lets a column of cards fill the height of its row, so that the cards of the row end level.
void levelCards(QWidget* column)
{
    const auto parts = column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto isCard = [](QWidget* part) { return dynamic_cast<Card*>(part) != nullptr; };
    // Clears the top alignment that fillBox gave the column, and the cards then share the full
    // height. One part that is not a card is enough to leave the column as it was, and a card
    // standing directly in the row needs no change.
    if (!isCard(column) && qobject_cast<QBoxLayout*>(column->layout()) && std::ranges::all_of(parts, isCard))
        column->layout()->setAlignment({});
}

QGridLayout* makeGrid(QWidget* panel, int horizontalGap)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(horizontalGap);
    grid->setVerticalSpacing(smallGap);
    return grid;
}

// Must be called after the cells are added, since the directions in which a grid grows come from
// its contents. Directions in `filling` count as growing even if no cell asks for them.
void keepToTopLeft(QGridLayout* grid, Qt::Orientations filling = {})
{
    const Qt::Orientations growing = grid->expandingDirections() | filling;
    grid->setAlignment((growing & Qt::Horizontal ? Qt::Alignment() : Qt::AlignLeft) |
                       (growing & Qt::Vertical ? Qt::Alignment() : Qt::AlignTop));
}

/// Gives the label's words to the controls that have none of their own. Returns the first of them.
QWidget* nameControls(QWidget* widget, const QString& name)
{
    QList<QWidget*> controls{widget};
    // Only a plain QWidget is searched for controls inside it; a control with a class of its own
    // is named as a whole.
    if (widget->metaObject() == &QWidget::staticMetaObject)
        controls += widget->findChildren<QWidget*>();
    QWidget* first = nullptr;
    for (QWidget* control : controls) {
        // A child of anything but a plain panel is a part of a compound control, such as the line
        // edit inside a spin box, and does not get the label's name.
        const bool isPart = control != widget && control->parentWidget()->metaObject() != &QWidget::staticMetaObject;
        if (control->focusPolicy() == Qt::NoFocus || isPart)
            continue;
        if (control->accessibleName().isEmpty())
            control->setAccessibleName(name);
        first = first ? first : control;
    }
    // A panel with a button group also carries the name itself, because its buttons may have words
    // of their own that do not say what the choice is about.
    if (widget->accessibleName().isEmpty() && widget->findChild<QButtonGroup*>())
        widget->setAccessibleName(name);
    return first;
}

struct Pair {
    QWidget* label;
    QWidget* control;
};

// Builds the label before the control and makes both children of the panel. A single item is used
// as it is; several are put side by side in a panel of their own.
Pair buildPair(Form& form, const Labelled& line, QWidget* panel)
{
    QWidget* label = adopt(line.label ? (*line.label)(form) : new FieldCaption(captionAsRead(line.caption)), panel);
    QWidget* control = line.items.size() == 1 ? line.items.front()(form) : new QWidget;
    if (line.items.size() > 1)
        fillBox(form, control, Qt::Horizontal, line.items, smallGap);

    QWidget* first =
        nameControls(adopt(control, panel), line.label ? label->accessibleName() : captionAsRead(line.caption));
    if (!line.label) {
        auto* plain = static_cast<QLabel*>(label);
        plain->setTextFormat(Qt::PlainText);
        plain->setForegroundRole(QPalette::PlaceholderText);
        // QLabel reads "&" as an access key mark only when it has a buddy. If nothing in the
        // control takes the focus, the caption therefore stays in its form without the mark.
        if (first) {
            plain->setText(captionWithAccessKey(line.caption));
            plain->setBuddy(first);
        }
    }
    return {label, control};
}

Qt::Alignment alignmentOf(QWidget* control)
{
    return grows(control, Qt::Horizontal) ? Qt::Alignment() : Qt::AlignLeft;
}

} // namespace

QWidget* Column::build(Form& form) const
{
    auto* panel = new QWidget;
    fillBox(form, panel, Qt::Vertical, items_, gap);
    traits_.apply(form, panel);
    return panel;
}

QWidget* Row::build(Form& form) const
{
    auto* panel = new QWidget;
    QBoxLayout* box = fillBox(form, panel, Qt::Horizontal, items_, gap);
    // Shares replace the stretches chosen by fillBox and go by position, so a Stretch among the
    // items needs a number too. With {2, 1, 0} the first two items divide the width two to one and
    // the third keeps its own.
    for (int i = 0; i < std::ssize(shares_); ++i) {
        box->setStretch(i, shares_[i]);
        // Under the left alignment the row would stay at its own width and leave nothing to share.
        box->setAlignment({});
    }
    for (QWidget* part : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        levelCards(part);
    traits_.apply(form, panel);
    return panel;
}

QWidget* Stretch::build(Form&) const
{
    return new Spacer;
}

QWidget* Group::build(Form& form) const
{
    Items items = items_;
    // A title that is worked out gets its label even while it is empty, since a later refresh may
    // give it words.
    if (!title_.isFixed() || !title_().empty()) {
        auto* title = new QLabel(toQt(title_.isFixed() ? title_() : ""));
        title->setTextFormat(Qt::PlainText);
        title->setFont(boldFont());
        // The fixed height keeps the title from taking part of the extra height when a card is
        // stretched to level its row.
        title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        if (!title_.isFixed())
            form.onRefresh([title, text = title_] { title->setText(toQt(text())); }, title);
        items.insert(items.begin(), title);
    }
    auto* card = new Card;
    // Sideways the card asks for spare room; downwards it accepts extra height but does not ask
    // for it, so a column of cards still keeps to the top.
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    fillBox(form, card, Qt::Vertical, items, gap - 2)->setContentsMargins(10, gap, 10, 10);
    traits_.apply(form, card);
    return card;
}

QWidget* Fields::build(Form& form) const
{
    auto* panel = new QWidget;
    // With the labels above, a pair takes one grid column and the grid's spacing parts the pairs.
    // Beside their controls, that spacing parts label from control, and the label's margin makes
    // up the rest.
    QGridLayout* grid = makeGrid(panel, labelsAbove_ ? gapBetweenPairs : gap);
    for (int i = 0; i < std::ssize(lines_); ++i) {
        const auto [label, control] = buildPair(form, lines_[i], panel);
        const int row = i / across_;
        const int column = i % across_;
        if (labelsAbove_) {
            grid->addWidget(label, 2 * row, column, Qt::AlignLeft | Qt::AlignBottom);
            grid->addWidget(control, 2 * row + 1, column, alignmentOf(control));
            continue;
        }
        // A label stays level with the first line of a tall control.
        const bool tall = control->sizeHint().height() > 3 * controlHeight(control) / 2;
        // From the second pair on, 14 - 8 = 6 pixels are added to the grid's spacing of 8. A
        // control is tall beyond one and a half control heights: if that height is 24, from 37
        // upwards.
        label->setContentsMargins(column > 0 ? gapBetweenPairs - gap : 0, tall ? 3 : 0, 0, 0);
        grid->addWidget(label, row, 2 * column, Qt::AlignLeft | (tall ? Qt::AlignTop : Qt::AlignVCenter));
        grid->addWidget(control, row, 2 * column + 1, alignmentOf(control));
    }
    keepToTopLeft(grid);
    traits_.apply(form, panel);
    return panel;
}

QWidget* Tiles::build(Form& form) const
{
    auto* panel = new QWidget;
    QGridLayout* grid = makeGrid(panel, gap);
    const int count = static_cast<int>(items_.size());
    // Rounds up, so that 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + across_ - 1) / across_;
    for (int i = 0; i < count; ++i) {
        // Unless it is aligned, a tile of fixed width holds its whole column to that width.
        QWidget* tile = items_[i](form);
        // Fixed and Maximum policies lack the grow flag. The policy is read directly, which works
        // before addWidget gives the tile its parent.
        const bool fixed = !(tile->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag);
        // Of 7 items in 3 columns, item 5 lands in row 1, column 2 when filling by rows, and in
        // row 2, column 1 when filling downwards.
        grid->addWidget(tile, downwards_ ? i % rows : i / across_, downwards_ ? i / rows : i % across_,
                        fixed ? Qt::AlignLeft : Qt::Alignment());
    }
    // Columns left empty get their share too, so the width of a tile does not depend on how many
    // items there are.
    for (int column = 0; column < across_; ++column)
        grid->setColumnStretch(column, 1);
    keepToTopLeft(grid, Qt::Horizontal);
    traits_.apply(form, panel);
    return panel;
}

QWidget* Scrolled::build(Form& form) const
{
    auto* area = new FittingScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(contents(form));
    // This has to follow setWidget, which turns the filling on. With both fills off, the
    // background behind the area shows through.
    area->widget()->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

QWidget* Pages::build(Form& form) const
{
    auto* tabs = new QTabWidget;
    tabs->setUsesScrollButtons(false); // the window is made wide enough for every tab
    for (const Page& page : pages_) {
        auto* sheet = new QWidget;
        fillBox(form, sheet, Qt::Vertical, {page.contents}, gap)->setContentsMargins(0, gap, 0, 0);
        // Tabs are added in the order of pages_, so a tab's index is also its page's position; the
        // callbacks below rely on that.
        const int index = tabs->addTab(sheet, captionWithAccessKey(page.caption()));
        if (!page.tip.empty())
            tabs->setTabToolTip(index, toQt(page.tip));
        if (!page.caption.isFixed()) {
            const auto showCaption = [tabs, index, caption = page.caption] {
                const std::string text = caption();
                // A doubled "&" is shown as the character itself, so "R&D" is set as "R&&D" and
                // gets no access key.
                const QString shown = toQt(text).replace("&", "&&");
                if (shown != tabs->tabText(index))
                    tabs->setTabText(index, shown);
                // The two sides are equal just when the icon is out of step: no words and no icon
                // yet, or words beside an icon left from before.
                if (text.empty() == tabs->tabIcon(index).isNull())
                    tabs->setTabIcon(
                        index, text.empty() ? tabs->style()->standardIcon(QStyle::SP_FileDialogDetailedView) : QIcon());
            };
            showCaption();
            form.onRefresh(showCaption, tabs);
        }
        if (page.enabledIf) {
            tabs->setTabEnabled(index, page.enabledIf());
            form.onRefresh([tabs, index, enabled = page.enabledIf] { tabs->setTabEnabled(index, enabled()); }, tabs);
        }
    }
    const auto firstEnabled =
        std::ranges::find_if(pages_, [](const Page& page) { return !page.enabledIf || page.enabledIf(); });
    // Set before currentChanged is connected, so choosing the front page does not run its onShow
    // here; the form's opening does. If no page is enabled, the current tab stays and pageShown
    // passes it over.
    if (firstEnabled != pages_.end())
        tabs->setCurrentIndex(static_cast<int>(firstEnabled - pages_.begin()));

    std::vector<Action> showActions;
    for (const Page& page : pages_)
        showActions.push_back(page.onShow);
    const auto pageShown = [tabs, showActions] {
        const int index = tabs->currentIndex();
        // The index is -1 when there are no tabs, and onShow may be empty.
        if (index >= 0 && tabs->isTabEnabled(index) && showActions[index])
            showActions[index]();
    };
    form.onOpen(pageShown);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [&form, tabs, pageShown] {
        // Changes of tab while the widget is not visible run nothing; pageShown is given to onOpen
        // for the page that is in front by then.
        if (tabs->isVisible())
            form.act(tabs->tabText(tabs->currentIndex()).toStdString(), pageShown);
    });
    traits_.apply(form, tabs);
    return tabs;
}

} // namespace talvs
