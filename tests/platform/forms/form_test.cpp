/*
 * Tests windows as a user meets them: modal screens, prompts, messages, rights, progress and
 * refreshes. A test opens a PartsForm whose contents are built by a lambda, works it through the
 * driver, then checks the titles, the noted words or the stored part. Code that waits for an
 * answer goes through ui.run or a click, which hand control back while the box is still up, so
 * that the next lines can look at it and answer it.
 */
#include "platform/forms/fixture.h"
#include "platform/forms/theme.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest-spi.h>

#include <thread>

namespace talvs::forms_test {
namespace {

using FormTest = FormsTest;

Item justClose(PartsForm&)
{
    return CloseButton{};
}

TEST_F(FormTest, ModalScreenBlocksOnlyItsCallerAndAPromptBlocksAll)
{
    open(justClose, "Bystander");
    open([&](PartsForm& form) {
        // The action given to openOver runs when the screen closes: "then" is not in the log until
        // Close is clicked below.
        return Button{"Open", [&] { (new PartsForm(db, "Modal", justClose))->openOver(&form, note("then")); }};
    });
    QWidget* button = ui.widget("Open");
    ui.click("Open");
    EXPECT_FALSE(ui.isBlocked("Bystander"));
    ui.clickAt(button, 5, 5);
    EXPECT_THAT(ui.titles(), ElementsAre("Parts", "Bystander", "Modal")) << "a blocked window takes no click";

    // Unlike the modal screen, a prompt blocks Bystander too. Escape answers no, so confirm
    // returns false, and that is logged before the modal screen closes.
    ui.run([&] { log.push_back(confirm("Sure?") ? "yes" : "no"); });
    EXPECT_TRUE(ui.isBlocked("Bystander"));
    ui.keys("{Escape}");
    ui.click("Close");
    EXPECT_THAT(noted(), ElementsAre("no", "then"));
    EXPECT_EQ(ui.title(), "Parts");
}

TEST_F(FormTest, PromptGivesItsValueOnlyWhenConfirmed)
{
    // One box is the whole prompt, so Tab out of it confirms as Enter does. Typed ab comes back as
    // AB through upperCase; Escape makes prompt return false, and code is not looked at.
    for (const auto& [keys, answer] : {std::pair{"ab{Enter}", "AB"}, {"ab{Tab}", "AB"}, {"ab{Escape}", "none"}}) {
        ui.run([&] {
            std::string code;
            log.push_back(prompt("Enter A Code", "Code", field(code, Unstored::Search).upperCase()) ? code : "none");
        });
        ui.keys(keys);
        EXPECT_THAT(noted(), ElementsAre(answer));
    }
}

// Escape in a modal form is its close box: the box being typed is stored and its leave rule runs before it closes,
// and a refusal keeps the form open. A form that abandons on Escape drops what is typed, and no rule runs.
TEST_F(FormTest, EscapeClosesAModalFormAsItsCloseBoxDoesUnlessTheFormAbandons)
{
    struct Way {
        const char* name;
        bool abandons;
        std::function<void()> close;
    };
    const Way ways[] = {{"Escape", false, [&] { ui.keys("{Escape}"); }},
                        {"close box", false, [&] { ui.close(); }},
                        {"Escape where it abandons", true, [&] { ui.keys("{Escape}"); }}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        std::string code = "old";
        ui.run([&] {
            Form form("Code");
            if (way.abandons)
                form.abandonsOnEscape();
            // The rule takes any text but BAD: the comma runs complain first and then yields
            // false. Both boxes edit the same string, but the test types into the first alone.
            form.setContents(Fields{
                {"Code", field(code, Unstored::Search)
                             .accept([](Value& typed) { return typed.text() != "BAD" || (complain("Bad"), false); })
                             .onLeave(note("left"))},
                {"Other", field(code, Unstored::Search)}});
            log.push_back(form.exec() ? "accepted" : "closed");
        });
        ui.keys("BAD");
        way.close();
        if (!way.abandons) {
            EXPECT_EQ(ui.answer(), "Bad") << "a refused box keeps the form open";
            EXPECT_EQ(ui.title(), "Code");
            ui.keys("{Ctrl+A}new");
            way.close();
        }
        EXPECT_EQ(ui.title(), "");
        EXPECT_EQ(code, way.abandons ? "old" : "new");
        // The leave rule has run once although closing was tried twice: a refused value does not
        // count as left. It comes before "closed" because exec returns after it.
        EXPECT_EQ(noted(), (way.abandons ? Texts{"closed"} : Texts{"left", "closed"}));
    }

    // A modal screen over a record: Escape first gives back the stored value, a second closes with what is shown.
    const auto name = [](PartsForm& form) { return Fields{{"Name", field(form.rows, &Part::name)}}; };
    open([&](PartsForm& form) { return Button{"Open", [&] { (new PartsForm(db, "Modal", name))->openOver(&form); }}; });
    ui.click("Open");
    // Pin is typed over Washer but not yet stored, so the first Escape has something to undo and
    // leaves the form open.
    ui.keys("Pin{Escape}");
    EXPECT_EQ(ui.title(), "Modal");
    EXPECT_EQ(ui.text("Name"), "Washer");
    ui.keys("{Escape}");
    EXPECT_EQ(ui.title(), "Parts");
    EXPECT_EQ(stored("A").name, "Washer");
}

TEST_F(FormTest, RightsGuardClickRightClickAndMenuKey)
{
    open([&](PartsForm&) {
        return Row{Button{"Free", note("click")}.onRightClick("Second", note("right")),
                   Button{"Guarded", note("never")}.needs(PartsForm::withheld),
                   Button{"Grey", note("never")}.enabledWith(PartsForm::withheld)};
    });
    ui.click("Free");
    ui.rightClick("Free");
    // The Menu key works on the button with the focus, still Free, and so gives the second
    // "right".
    ui.keys("{Menu}");
    ui.click("Guarded");
    EXPECT_EQ(ui.answer(), "Not allowed");
    EXPECT_FALSE(ui.isEnabled("Grey"));
    EXPECT_THAT(noted(), ElementsAre("click", "right", "right"));
}

TEST_F(FormTest, FailedActionIsToldAndItsWritesVanishFromTheWindow)
{
    // Without this the driver would turn the failure of Post into a failure of the test.
    ui.allowFailures();
    open([](PartsForm& form) {
        const auto post = [&form] {
            // Opening a box inside a transaction is an error, as it would keep other workstations
            // waiting. The error leaves the transaction, so Lost is undone, and the window must
            // show Washer again.
            form.db().transaction([&] {
                form.rows.set(&Part::name, "Lost");
                inform("No box may open here");
            });
        };
        return Fields{{"Name", field(form.rows, &Part::name), Button{"Post", post}}};
    });
    ui.click("Post");
    EXPECT_THAT(ui.answer(), HasSubstr("other workstations wait"));
    EXPECT_EQ(ui.text("Name"), "Washer");
}

TEST_F(FormTest, WindowMayCloseItselfAndThenSpeak)
{
    open([](PartsForm& form) {
        // The action still reads form.rows after close(), so the form has to live until the action
        // has ended.
        return Button{"Finish", [&form] { form.close(), inform("Done"), notify("Saved " + form.rows->code); }};
    });
    ui.click("Finish");
    EXPECT_EQ(ui.answer(), "Done");
    EXPECT_EQ(ui.notice(), "Saved A");
    EXPECT_THAT(ui.titles(), ElementsAre());
}

TEST_F(FormTest, CommandIsDroppedWhenLeavingTheBoxClosesTheWindow)
{
    open([&](PartsForm& form) {
        // Clicking Post takes the focus from the name box first. Its leave rule closes the form,
        // and the click that caused it must then do nothing.
        return Row{field(form.rows, &Part::name).onLeave([&form] { form.close(); }), Button{"Post", note("never")}};
    });
    ui.click("Post");
    EXPECT_THAT(noted(), ElementsAre());
}

TEST_F(FormTest, ModalScreenOutlivesACallerThatCloses)
{
    const auto name = [](PartsForm& form) { return Row{field(form.rows, &Part::name), CloseButton{}}; };
    // Turns null when the caller is destroyed, which tells a destroyed form from a hidden one.
    const QPointer<Form> caller = &open([&](PartsForm& form) {
        // The caller closes right after opening the screen above it, and the screen must remain
        // usable: Pin is still stored.
        return Button{"Go On", [&] { (new PartsForm(db, "Modal", name))->openOver(&form), form.close(); }};
    });
    ui.click("Go On");
    ASSERT_THAT(ui.titles(), ElementsAre("Modal"));
    ui.keys("Pin");
    ui.click("Close");
    EXPECT_EQ(stored("A").name, "Pin");
    EXPECT_FALSE(caller);
}

TEST_F(FormTest, SecondWindowOfAKindDoesNotHideTheFirst)
{
    const QPoint first = open(justClose).pos();
    EXPECT_NE(open(justClose).pos(), first);
}

TEST_F(FormTest, SecondMessageInARowStillBelongsToTheWindow)
{
    const Form& form = open([](PartsForm&) { return Button{"Speak", [] { inform("One"), inform("Two"); }}; });
    ui.click("Speak");
    ui.answer();
    // The second box must hang on the form, not on the first box, which has just been answered.
    EXPECT_EQ(ui.window()->parentWidget(), &form);
    ui.answer();
}

TEST_F(FormTest, AWaitMessageHasNoFrameNorButtonAndAnyKeyOrClickClosesIt)
{
    open([](PartsForm&) { return Button{"Wait", [] { waitMessage("Hold on"), waitMessage("Again"); }}; });
    ui.click("Wait");
    EXPECT_EQ(ui.message().text, "Hold on");
    EXPECT_TRUE(ui.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_THAT(ui.message().buttons, testing::IsEmpty());
    EXPECT_FALSE(ui.window()->findChild<QPushButton*>()->isVisible());
    ui.keys("x");
    EXPECT_EQ(ui.message().text, "Again");
    ui.run([box = ui.window()] {
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(4, 4), box->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &click);
    });
    EXPECT_EQ(ui.message().text, "");
}

TEST_F(FormTest, ProgressShowsItsPhaseTakesNoInputAndHoldsBackRefreshes)
{
    open([](PartsForm& form) { return field(form.rows, &Part::price).named("Price"); });
    // Made by the first work() and kept between calls, so that two phases share one window and the
    // test decides when it ends.
    std::optional<ProgressWindow> progress;
    const auto work = [&](const std::string& phase, std::size_t steps) {
        ui.run([&] {
            if (!progress)
                progress.emplace("Posting");
            progress->phase(phase, steps);
            std::this_thread::sleep_for(std::chrono::milliseconds(250)); // quick work shows no window
            progress->step();
        });
    };
    const auto window = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::ranges::find_if(
            windows, [](const QWidget* each) { return each->isVisible() && each->windowTitle() == "Posting"; });
        return found == windows.end() ? nullptr : *found;
    };

    work("Check {done} of {steps}", 4);
    ASSERT_NE(window(), nullptr);
    QStringList labels;
    for (const QLabel* label : window()->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_THAT(labels.join('|').toStdString(),
                testing::AllOf(HasSubstr("Please Wait While Working"), HasSubstr("Check 1 of 4")));
    // One step of four done gives 25. The phase of 0 steps below has no share to work out and
    // shows a full bar.
    EXPECT_EQ(window()->findChild<QProgressBar*>()->value(), 25);
    EXPECT_EQ(ui.title(), "Parts") << "it takes no input";
    work("Sorting", 0);
    EXPECT_EQ(window()->findChild<QProgressBar*>()->value(), 100) << "a phase of no known length";

    // Written through a second connection, as another workstation would. The first poll must leave
    // the old price alone; the one after the progress has ended brings 8.00 into the window.
    db.connect().from(parts).update({{&Part::price, 8}});
    ui.poll();
    EXPECT_EQ(ui.text("Price"), "0.25") << "nothing is refreshed during the work";
    ui.run([&] { progress.reset(); });
    EXPECT_EQ(window(), nullptr);
    ui.poll();
    EXPECT_EQ(ui.text("Price"), "8.00");
}

TEST_F(FormTest, TheEscapeKeyIsBoundWhileItLivesAndNoOtherKeyOrClickGoesThrough)
{
    open([&](PartsForm& form) {
        return Column{field(form.rows, &Part::price).named("Price"), Button{"Count", note("click")}};
    });
    std::optional<EscapeKey> escape;
    const auto pressed = [&] {
        bool answer = false;
        ui.run([&] { answer = escape->pressed(); });
        return answer;
    };
    ui.run([&] { escape.emplace(); });
    // The typed 9 and the click are swallowed, not saved up: the price stays 0.25, and this click
    // is not noted even after the binding ends.
    ui.type("Price", "9");
    ui.click("Count");
    EXPECT_FALSE(pressed());
    EXPECT_EQ(ui.text("Price"), "0.25");
    EXPECT_THAT(noted(), testing::IsEmpty());
    ui.keys("{Escape}");
    EXPECT_TRUE(pressed());
    EXPECT_TRUE(pressed()) << "until the binding ends";

    ui.run([&] { escape.reset(); });
    ui.type("Price", "9");
    ui.click("Count");
    EXPECT_EQ(ui.text("Price"), "9.00");
    EXPECT_THAT(noted(), ElementsAre("click"));
}

TEST_F(FormTest, DriverReachesTheMenuBehindAWindow)
{
    QMainWindow main;
    main.menuBar()->addMenu("&Stock")->addAction("&Parts",
                                                 [&] { (new PartsForm(db, "Parts", justClose))->openModeless(); });
    ui.run([&] { main.show(); });
    ui.menu({"Stock", "Parts"});
    ui.menu({"Stock", "Parts"});
    // The empty title is that of the main window, which was given none. The second menu call has
    // to reach it although the first Parts window is open.
    EXPECT_THAT(ui.titles(), ElementsAre("Parts", "", "Parts"));
}

TEST_F(FormTest, DriverFailsTheTestOnAMissingControlOrAnError)
{
    open([](PartsForm&) { return Button{"Break", [] { throw Error("Broken"); }}; });
    // A missing control both records a failure and throws. The inner macro swallows the exception,
    // so that the outer one can check the single failure recorded.
    EXPECT_NONFATAL_FAILURE(EXPECT_ANY_THROW(ui.click("Mend")), "The window offers \"Break\"");
    EXPECT_NONFATAL_FAILURE(ui.click("Break"), "Broken");
}

TEST_F(FormTest, TipsGroundsAndTabCaptionsAreWorkedOutAtEveryRefresh)
{
    // The callbacks hold loss and title by reference, so a change shows up at the next refresh,
    // which a click on either button brings.
    bool loss = false;
    std::string title = "Welding";
    Handle pages;
    open([&](PartsForm& form) {
        const auto worded = [&] { return "Loss: " + std::string(loss ? "yes" : "no"); };
        return Pages{
            {.caption = "Main",
             .contents = Column{field(form.rows, &Part::name).named("Name").wash([&] {
                                    return loss ? Tone::Stop : Tone::Normal;
                                }),
                                Button{"Turn", [&] { loss = !loss; }}.tip(worded).onRightClick("nothing", [] {}),
                                Button{"Look", [] {}}}},
            {.caption = [&] { return title; }, .contents = Label{"Custom"}, .tip = "Custom Screens"}}
            .as(pages);
    });
    auto* tabs = qobject_cast<QTabWidget*>(pages.widget());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(ui.tip("Turn"), "Loss: no\nRight click: nothing");
    EXPECT_EQ(ui.widget("Name")->palette().color(QPalette::Base), washOf(Tone::Normal));
    EXPECT_EQ(tabs->tabText(1), "Welding");
    EXPECT_EQ(tabs->tabToolTip(1), "Custom Screens");
    EXPECT_TRUE(tabs->tabIcon(1).isNull());

    title.clear();
    ui.click("Turn");
    EXPECT_EQ(ui.tip("Turn"), "Loss: yes\nRight click: nothing");
    EXPECT_EQ(ui.widget("Name")->palette().color(QPalette::Base), washOf(Tone::Stop));
    // An empty caption gives way to a symbol, so that the tab stays in sight.
    EXPECT_EQ(tabs->tabText(1), "");
    EXPECT_FALSE(tabs->tabIcon(1).isNull());

    title = "R&D";
    ui.click("Look");
    // Qt takes a single ampersand in a tab caption as the mark of a shortcut letter, so it has to
    // be doubled to be shown.
    EXPECT_EQ(tabs->tabText(1), "R&&D");
    EXPECT_TRUE(tabs->tabIcon(1).isNull());
}

} // namespace
} // namespace talvs::forms_test
