#pragma once

#include "support/driver.h"
#include "support/driver/suspended_loop.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QWindow;

namespace talvs {

QString withoutAccessKey(QString caption);
/// A name as it is compared: without the ampersand of an access key, a trailing colon or surrounding blanks.
std::string plainName(const QString& name);
/// The names in quotation marks, for a failure's message.
std::string listed(const Texts& names);
std::string nameOf(const QWidget* control);

/// What the driver has before it: a mouse, a keyboard, and the windows, which it stacks as a window manager would.
class Desk : public QObject {
public:
    Desk();
    ~Desk() override;

    void run(std::function<void()> action);
    bool hasQuit() const { return loop_->hasQuit(); }

    /// From back to front.
    std::vector<QWidget*> windows() const;
    /// Null when no window is open.
    QWidget* active() const;
    bool isBlocked(const QWidget* window) const;
    void activate(QWidget* window);

    /// The active window's controls that are in sight, in the order of its layout.
    std::vector<QWidget*> controls() const;
    Texts offered() const;
    QWidget* search(const Called& control) const;
    /// The same, but ends the test when there is none.
    QWidget* find(const Called& control) const;
    /// Also when it is disabled. Scrolls it into view.
    QWidget* reach(const Called& control);
    void scrollTo(QWidget* widget);
    /// Ends the test.
    [[noreturn]] void fail(const std::string& problem, std::source_location where) const;

    /// The window in front at a point of the screen, or null.
    QWindow* windowAt(QPoint global) const;
    void click(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton, int times = 1);
    void press(QKeyCombination key, const QString& text = {});
    /// While on, presses go to the window at once instead of through the loop: the program is at work, and the test
    /// acts from within it.
    void pressAtWork(bool on) { atWork_ = on; }
    /// Opens a drop-down list and takes an entry.
    void select(QComboBox* list, int position);
    /// Letter by letter.
    void write(const std::string& text);
    /// Selects all that the focused box holds, and writes over it.
    void overwrite(const std::string& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dismissPrompts();

    std::optional<SuspendedLoop> loop_;
    std::vector<QPointer<QWidget>> stack_;
    std::set<const QObject*> blocked_;
    bool atWork_ = false;
};

} // namespace talvs
