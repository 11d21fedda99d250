#pragma once

#include "platform/forms/messages.h"

#include <QPointer>

#include <source_location>

class QModelIndex;
class QTableView;
class QWidget;

namespace talvs {

/// What a control, column or window is called: "Print", or {"Code", 2} for the second of that name.
/// A trailing colon, surrounding blanks and the ampersand of an access key do not count.
struct Called {
    Called(std::string text, int occurrence = 1, std::source_location place = std::source_location::current())
        : name(std::move(text)), nth(occurrence), where(place)
    {
    }
    Called(const char* text, int occurrence = 1, std::source_location place = std::source_location::current())
        : Called(std::string(text), occurrence, place)
    {
    }

    std::string name;
    int nth;
    std::source_location where;
};

using Texts = std::vector<std::string>;

class Desk;

/// A grid of the active window. Rows count from 0; columns are called by their headings.
class GridDriver {
public:
    GridDriver(Desk& desk, QTableView* grid);

    Texts headings() const;
    int count() const;
    /// As the cells read. A check box reads "Yes" or "No", a button its caption.
    std::vector<Texts> rows() const;
    Texts row(int row) const;
    Texts column(const Called& heading) const;
    /// What an open cell holds, or else what the cell shows.
    std::string cell(int row, const Called& heading) const;
    /// The first row with a cell that reads so.
    int rowOf(const Called& text) const;
    /// The highlighted row, or -1; and the heading of the column that the cursor is in.
    int current() const;
    std::string currentColumn() const;
    bool isEditable(int row, const Called& heading) const;
    /// Whether a cell is open for typing.
    bool isOpen() const;
    /// The colours of a cell's text and ground, by the name of their tone: "Normal", "Alert".
    std::string tone(int row, const Called& heading) const;
    std::string wash(int row, const Called& heading) const;
    bool isBold(int row, const Called& heading) const;
    /// Whether the cell's text is drawn in a font whose letters are all as wide.
    bool isFixedPitch(int row, const Called& heading) const;

    // With no heading these act on the first column that holds neither check boxes nor buttons.
    void click(int row, const Called& heading = "");
    void doubleClick(int row, const Called& heading = "");
    void rightClick(int row, const Called& heading = "");
    /// Goes to the cell, replaces its value (in a drop-down cell, chooses it) and leaves by Tab.
    void type(int row, const Called& heading, const std::string& text);
    /// The first row that the grid's lower edge cuts through, or -1.
    int cutByLowerEdge() const;
    /// Clicks the part of a row that is in sight as it lies, without scrolling to it first; times = 2 double-clicks.
    void clickAsItLies(int row, const Called& heading = "", int times = 1);
    void clickHeader(const Called& heading);
    void rightClickHeader(const Called& heading);

private:
    QTableView& view() const;
    std::vector<int> columnsInSight() const;
    int columnOf(const Called& heading) const;
    QModelIndex indexOf(int row, const Called& heading) const;
    void requireInFront(const Called& heading) const;
    void press(int row, const Called& heading, Qt::MouseButton button, int times);
    void pressHeader(const Called& heading, Qt::MouseButton button);

    Desk& desk_;
    QPointer<QObject> grid_;
};

/// Works the program as a person does. Each step gives its input to the active window and returns when the program
/// waits for more, be that in its main loop, a prompt or a message box:
///
///     ui.click("Del");
///     EXPECT_EQ(ui.answer("OK"), "Are you sure?");
///
/// A step that cannot be done ends the test and says what the window does offer; an error that reaches the action
/// guard fails it. The destructor closes every window, so declare the driver after whatever the windows use.
class Driver {
public:
    Driver();
    ~Driver();

    /// Runs code inside the program's event loop. It may block in a prompt, so what it captures must last.
    void run(std::function<void()> action);
    /// Opens a form beside the others: ui.open<CodeForm>(db).
    template <class F, class... Arguments>
    F& open(Arguments&&... arguments)
    {
        F* form = new F(std::forward<Arguments>(arguments)...);
        run([form] { form->openModeless(); });
        return *form;
    }
    /// Makes every form look for other workstations' changes now.
    void poll();

    // Input

    /// An entry of the menu bar, in whichever window has one, or of the pop-up menu that is open.
    void menu(const Texts& path, std::source_location where = std::source_location::current());
    /// A button, link, check box, radio button, tab or box.
    void click(const Called& control);
    void doubleClick(const Called& control);
    void rightClick(const Called& control);
    /// Goes to the box, replaces its text and leaves by Tab.
    void type(const Called& box, const std::string& text);
    /// Types wherever the cursor is. Keys are named in braces: keys("40{Tab}8{Enter}{Ctrl+End}{Menu}").
    void keys(const std::string& typed);
    /// From now on, as the program starts each phase of its work behind a progress window, `act` is given the phase's
    /// caption, and may press keys by `keysAtWork`. An empty function ends it.
    void atEachPhase(std::function<void(const std::string& caption)> act);
    /// From within `atEachPhase`: keys that the user presses while the program is at work, named as keys() names
    /// them. They go to the active window at once; the program takes them in when it looks.
    void keysAtWork(const std::string& typed);
    void tick(const Called& box, bool on = true);
    /// An entry of a drop-down list, a list or a group of radio buttons.
    void choose(const Called& control, const std::string& entry);
    void page(const Called& caption);
    /// In the picker that is up, double-clicks the row with a cell that reads so.
    void pick(const Called& text);
    /// The first grid in sight, or the nth.
    GridDriver grid(int nth = 1, std::source_location where = std::source_location::current());
    GridDriver grid(const Called& name);

    // Reading

    /// What a box, list, label or button shows; of a group of radio buttons, the chosen one.
    std::string text(const Called& control);
    Texts entries(const Called& list);
    std::string tip(const Called& control);
    bool has(const Called& control);
    /// Whether any label, button or box in sight contains the text.
    bool shows(const std::string& text);
    bool isEnabled(const Called& control);
    /// Enabled and not read-only.
    bool isEditable(const Called& box);
    bool isTicked(const Called& box);
    /// What the control with the focus is called.
    std::string focused();
    /// For a control of one's own.
    QWidget* widget(const Called& control);
    /// Clicks a point of such a control.
    void clickAt(QWidget* widget, int x, int y, int times = 1);

    // Windows

    /// Of the active window; empty when none is open.
    std::string title();
    /// Of the open windows, the active one last.
    Texts titles();
    QWidget* window();
    /// Brings a window to the front, which a blocked one refuses.
    void toWindow(const Called& title);
    bool isBlocked(const Called& title);
    /// Whether the program has asked to end.
    bool hasQuit() const;
    /// Presses the close box.
    void close(std::source_location where = std::source_location::current());

    // Messages

    /// The box that is up; its text is empty when there is none.
    Message message();
    /// Presses that button of the box that is up, and returns the box's text.
    std::string answer(const Called& button = "OK");
    /// The notice in sight, or nothing.
    std::string notice();
    /// What the next file dialog answers; nothing for Cancel.
    void willChooseFile(std::optional<std::filesystem::path> file);
    const FileQuestion& lastFileQuestion() const;
    /// Lets errors that reach the action guard go to the program's own handler, and no longer fail the test.
    void allowFailures();

    /// Saves the active window as <name>.png in the folder that TALVS_GALLERY names, if it is set.
    void picture(const std::string& name);

private:
    struct State;

    std::unique_ptr<State> state_;
    std::unique_ptr<Desk> desk_;
};

} // namespace talvs
