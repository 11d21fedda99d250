/*
 * Double-clicks in a window that closes on a click and checks that no part of the double-click
 * falls through to the window beneath. Each case supplies a step that opens a window and a
 * function that finds the point to hit once it is open. A filter on the whole application notes
 * which mouse events arrive at the lower window, and the check reads those notes after the
 * double-click and again after a later single click. The cases share one lower window, so each
 * must leave it in front and clear for the next.
 */
#include "platform/forms/fixture.h"

#include <QComboBox>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QTableView>

namespace talvs::forms_test {
namespace {

using testing::IsEmpty;

/// The mouse's buttons as they reach the controls of one window.
class Reached : public QObject {
public:
    // Installed on the application, the filter sees an event before the control it is meant for,
    // so it needs no list of the window's controls.
    explicit Reached(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~Reached() override { qApp->removeEventFilter(this); }

    // Returns what was noted and starts afresh, so that two calls divide the events between them.
    std::set<std::string> take() { return std::exchange(seen_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        static const std::map<QEvent::Type, std::string> buttons = {{QEvent::MouseButtonPress, "press"},
                                                                    {QEvent::MouseButtonDblClick, "double click"},
                                                                    {QEvent::MouseButtonRelease, "release"}};
        // Events also pass through objects that are not widgets; the cast gives null for these and
        // they are not counted.
        const auto* control = qobject_cast<const QWidget*>(watched);
        if (control && control->window() == &window_ && buttons.contains(event->type()))
            seen_.insert(buttons.at(event->type()));
        // False lets the event go on to its control: the filter watches and never blocks, or the
        // test would itself cause what it checks.
        return false;
    }

private:
    const QWidget& window_;
    // A set counts an event once even if it is passed on from a child to its parents. It is sorted
    // by name, so "press" comes before "release" wherever the notes are compared.
    std::set<std::string> seen_;
};

/// Where a case double-clicks: a control of the window that it opened, and a point of it.
using Aim = std::function<std::pair<QWidget*, QPoint>()>;

struct Case {
    std::string name;
    /// Opens the window, in the program's loop, and calls `answered` once the window has given its answer.
    std::function<void(const Action& answered)> opening;
    Aim aim;
};

class ClosingClickTest : public FormsTest {
protected:
    ClosingClickTest()
    {
        // It covers the screen, so that whatever closes lies over it.
        ui.run([this] { beneath.setGeometry(QGuiApplication::primaryScreen()->geometry()); });
    }

    /// Opens the case's window over the one beneath and double-clicks where it aims.
    void check(const Case& example)
    {
        // A failed assertion below ends only this call and the remaining cases still run, so the
        // trace has to tell which case it was.
        SCOPED_TRACE(example.name);
        // The opening may still be waiting inside its window when the next line looks for the
        // control, so the step holds its own copy of the case.
        ui.run([this, example] { example.opening([this, name = example.name] { log.push_back(name); }); });
        const auto [control, point] = example.aim();
        ASSERT_NE(control->window(), &beneath);
        // Worked out before the click, because the control may be gone once its window has closed.
        const QPoint there = control->mapToGlobal(point);
        // Drops whatever reached the lower window while the other one was opening.
        reached.take();
        ui.clickAt(control, point.x(), point.y(), 2);
        // The name is there exactly once: the window did give its answer, and the second click did
        // not give another.
        EXPECT_THAT(noted(), ElementsAre(example.name));
        EXPECT_EQ(ui.title(), "Beneath");
        EXPECT_THAT(reached.take(), IsEmpty());

        // After the double-click interval a click there is a click of its own.
        const QPoint again = beneath.mapFromGlobal(there);
        ui.clickAt(&beneath, again.x(), again.y());
        EXPECT_THAT(reached.take(), ElementsAre("press", "release"));
    }

    // The list is looked up when the aim is called, not when the case is written down, since its
    // window does not exist until then.
    Aim row(int row)
    {
        return [this, row] {
            auto* list = ui.window()->findChild<QTableView*>();
            return std::pair<QWidget*, QPoint>(list->viewport(),
                                               list->visualRect(list->model()->index(row, 0)).center());
        };
    }

    static Aim middleOf(const std::function<QWidget*()>& control)
    {
        return [control] {
            QWidget* widget = control();
            return std::pair(widget, widget->rect().center());
        };
    }

    // Declared ahead of the three members below, whose initialisers all use it.
    PartsForm& beneath = open(
        [](PartsForm& form) {
            return Column{Fields{{"Shelf", field(form.rows, &Part::shelf).choices({{"U", "Upper"}, {"L", "Lower"}})}},
                          Stretch{}};
        },
        "Beneath");
    Reached reached{beneath};
    QComboBox& dropDown = *beneath.findChild<QComboBox*>();
    QMenu menu{&beneath};
};

TEST_F(ClosingClickTest, NoClickOfADoubleClickThatClosesAWindowReachesTheOneBeneath)
{
    const auto picking = [this](const Action& answered) {
        Picker{"Locate A Part", db, parts, {column("Name", &Part::name)}}.pick();
        answered();
    };
    QAction* entry = menu.addAction("Entry");
    const std::vector<Case> cases = {
        {"a list that closes on a click",
         [this](const Action& answered) {
             Form list("Codes");
             Cursor<Part> rows{list};
             rows.assign(db.from(parts).all());
             // Accepting on a single click closes the list halfway through the double-click, which
             // leaves a whole second click without a window of its own.
             list.setContents(Grid{rows, {column("Code", &Part::code)}}.onClick([&] { list.accept(); }));
             list.exec();
             answered();
         },
         row(1)},
        // It closes on the second click, and only the release is left.
        {"the pick list", picking, row(1)},
        {"the pick list's button",
         [this](const Action& answered) {
             Picker{"Locate A Part", db, parts, {column("Name", &Part::name)}}.button("None", Part{}).pick();
             answered();
         },
         middleOf([this] { return ui.widget("None"); })},
        {"a message's button",
         [](const Action& answered) {
             inform("Done.");
             answered();
         },
         middleOf([this] { return ui.widget("OK"); })},
        {"a box that any click closes",
         [](const Action& answered) {
             waitMessage("Wait.");
             answered();
         },
         middleOf([this] { return ui.window(); })},
        {"a drop-down list",
         [this](const Action& answered) {
             // showPopup returns while the list is still open, so the answer has to come from the
             // signal. The box outlives the case, and a single-shot connection leaves nothing
             // behind on it.
             QObject::connect(&dropDown, &QComboBox::activated, &dropDown, answered, Qt::SingleShotConnection);
             dropDown.showPopup();
         },
         [this] {
             QAbstractItemView& list = *dropDown.view();
             return std::pair<QWidget*, QPoint>(list.viewport(), list.visualRect(list.model()->index(0, 0)).center());
         }},
        {"a menu",
         [this, entry](const Action& answered) {
             // As with the drop-down list, popup does not wait, and the entry's signal reports the
             // choice.
             QObject::connect(entry, &QAction::triggered, &menu, answered, Qt::SingleShotConnection);
             menu.popup(beneath.mapToGlobal(QPoint(300, 200)));
         },
         [this, entry] { return std::pair<QWidget*, QPoint>(&menu, menu.actionGeometry(entry).center()); }},
    };
    for (const Case& example : cases)
        check(example);
}

} // namespace
} // namespace talvs::forms_test
