/*
 * Sets a second connection against the windows of the first: it deletes, locks or changes a row
 * while a window shows it, and the test then clicks or types on. The checks look at both sides,
 * the message the user gets and the rows left in the store, since an action meant for a vanished
 * row must not land on the next one. Moving between windows matters too, as typing holds a lock on
 * its row only while its window is in front.
 */
#include "platform/forms/fixture.h"
#include "platform/store/connection.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <thread>

// What a window does when another workstation gets in its way.
namespace talvs::forms_test {
namespace {

class SharingTest : public FormsTest {
protected:
    static Field name(PartsForm& form) { return field(form.rows, &Part::name).named("Name"); }
    static Item justClose(PartsForm&) { return CloseButton{}; }

    // The row is looked up by its code first, so it must still be stored when this is called.
    void eraseElsewhere(const std::string& code) { other.remove(parts, stored(code)); }
    void execute(const std::string& sql) { db.handle().connection->execute({sql}); }

    // Members are built after the base class, so db is ready to connect from.
    const Database other = db.connect();
};

TEST_F(SharingTest, ClickMeantForADeletedRowDoesNotReachItsSuccessor)
{
    open([](PartsForm& form) {
        return Row{name(form), tick("Stocked", form.rows, &Part::stocked),
                   Button{"Del", [&form] { form.rows.remove(); }}};
    });
    eraseElsewhere("A");
    ui.click("Del");
    EXPECT_THAT(ui.answer(), HasSubstr("another window or workstation"));
    EXPECT_EQ(ui.text("Name"), "Bolt");

    eraseElsewhere("B");
    ui.click("Stocked");
    EXPECT_THAT(ui.answer(), HasSubstr("another window or workstation"));
    // Row B was on screen when the tick was clicked; had the click gone through to the row that
    // took its place, C would now be stocked.
    EXPECT_FALSE(stored("C").stocked);
}

TEST_F(SharingTest, RowDeletedBehindAModalScreenIsNotReplacedForItsAnswer)
{
    open([&](PartsForm& form) {
        const auto answered = [&form] { form.rows.set(&Part::name, "Chosen"); };
        return Button{"Open", [&, answered] { (new PartsForm(db, "Modal", justClose))->openOver(&form, answered); }};
    });
    QWidget* caller = ui.window();
    ui.click("Open");
    eraseElsewhere("A");
    // The window beneath is told that it became active while the modal one is still open, which
    // gives it an occasion to notice the deletion before the answer arrives. Qt takes ownership of
    // the posted event.
    ui.run([caller] { QApplication::postEvent(caller, new QEvent(QEvent::WindowActivate)); });
    ui.click("Close");
    EXPECT_THAT(ui.answer(), HasSubstr("deleted"));
    EXPECT_EQ(stored("B").name, "Bolt");
}

TEST_F(SharingTest, RowDeletedBehindAQuestionIsNotReplacedInMidAction)
{
    Handle box;
    open([&](PartsForm& form) {
        const auto erase = [&] {
            if (confirm("Erase?"))
                box.focus(), form.rows.remove();
        };
        return Row{Button{"Del", erase}, name(form).as(box).onEnter(note("entered"))};
    });
    ui.click("Del");
    eraseElsewhere("A");
    ui.answer("OK");
    EXPECT_THAT(ui.answer(), HasSubstr("deleted"));
    // Of three parts one was erased elsewhere; a count of 1 would mean that the confirmed deletion
    // had hit Bolt instead.
    EXPECT_EQ(db.from(parts).count(), 2);
}

TEST_F(SharingTest, TypingOutlastsARefusedLock)
{
    open(justClose, "Other");
    open([](PartsForm& form) { return Row{name(form), CloseButton{}}; });
    ui.keys("Pi");
    ui.toWindow("Other");
    // This succeeds although "Pi" is still unstored in the other window, because leaving that
    // window gave up its lock; otherwise InUse would be thrown here, as it is further down.
    Lock held = other.lockRow(parts, stored("A").rowId);
    ui.toWindow("Parts");
    ui.keys("n{Tab}");
    EXPECT_THAT(ui.answer(), HasSubstr("cannot be changed"));
    EXPECT_EQ(ui.text("Name"), "Pin");

    held.release();
    ui.keys("s");
    EXPECT_THROW(other.lockRow(parts, stored("A").rowId).release(), InUse) << "typing on takes the lock again";
    ui.keys("{Tab}");
    EXPECT_EQ(stored("A").name, "Pins");
}

TEST_F(SharingTest, TypingInACellOutlastsARefusedLock)
{
    open(justClose, "Other");
    open([](PartsForm& form) { return Grid{form.rows, {column("Name", &Part::name)}}.editable(); });
    ui.keys("Pi");
    ui.toWindow("Other");
    Lock held = other.lockRow(parts, stored("A").rowId);
    ui.toWindow("Parts");
    ui.keys("n{Enter}");
    EXPECT_THAT(ui.answer(), HasSubstr("cannot be changed"));
    held.release();
    // Nothing is typed again: the cell has kept "Pin" through the refusal, and Enter alone stores
    // it.
    ui.keys("{Enter}");
    EXPECT_EQ(stored("A").name, "Pin");
}

TEST_F(SharingTest, UserIsToldWhenTheRowOrTheTypingInItGoes)
{
    open(justClose, "Other");
    open(name);
    eraseElsewhere("A");
    ui.poll();
    EXPECT_THAT(ui.notice(), HasSubstr("another window or workstation"));

    ui.keys("Pin");
    ui.toWindow("Other");
    eraseElsewhere("B");
    ui.toWindow("Parts");
    EXPECT_THAT(ui.notice(), HasSubstr("not stored"));
    EXPECT_EQ(ui.text("Name"), "Nut");
}

TEST_F(SharingTest, OpenListShowsAnotherWorkstationsChangeWithinASecond)
{
    PartsForm& form = open([](PartsForm& form) { return Grid{form.rows, {column("Name", &Part::name)}}; });
    // The window looks for changes at least twice a second, so a change is on screen within one.
    const QList<QTimer*> timers = form.findChildren<QTimer*>();
    EXPECT_TRUE(std::ranges::any_of(timers, [](const QTimer* timer) {
        return timer->isActive() && !timer->isSingleShot() && timer->interval() <= 500;
    }));
    // And what the timer finds is shown, each time again, without a click or a key.
    Part bolt = stored("B");
    bolt.name = "Hex Bolt";
    for (int round = 0; round < 3; ++round) {
        bolt.name += "!";
        other.update(parts, bolt);
        QElapsedTimer since;
        since.start();
        // Ten seconds only end a hopeless wait; the promise of one second rests on the timer
        // interval checked above.
        while (ui.grid().column("Name").at(1) != bolt.name && !since.hasExpired(10'000)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // An empty action gives the window a turn to handle its timer, which the sleep alone
            // would not.
            ui.run([] {});
        }
        EXPECT_EQ(ui.grid().column("Name").at(1), bolt.name);
    }
}

TEST_F(SharingTest, UnreadableDatabaseIsToldOnceForAllWindowsAndOnceForEachAction)
{
    ui.allowFailures();
    for (const char* title : {"First", "Second", "Third"})
        open(
            [](PartsForm& form) {
                return Row{Button{"Next", [&form] { form.rows.set(&Part::name, "Pin"); }}};
            },
            title);
    execute("ALTER TABLE talvs_tables RENAME TO mislaid");
    for (int round = 0; round < 3; ++round) {
        ui.poll();
        // The first poll brings one message for the three windows, and the next two bring none
        // while the trouble lasts.
        EXPECT_EQ(ui.message().text.empty(), round > 0);
        if (!ui.message().text.empty())
            ui.answer();
    }
    ui.click("Next");
    EXPECT_THAT(ui.answer(), HasSubstr("The database at"));
    EXPECT_EQ(ui.message().text, "");

    execute("ALTER TABLE mislaid RENAME TO talvs_tables");
    ui.click("Next");
    EXPECT_EQ(stored("A").name, "Pin");
}

} // namespace
} // namespace talvs::forms_test
