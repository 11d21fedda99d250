#pragma once

#include "platform/core/date.h"
#include "support/driver.h"

#include <functional>
#include <set>

class QPushButton;

namespace talvs {

/// A curious but careful user. In a screen, and in every window that it leads to, the visitor turns each page and
/// presses each button, also with the right click that its tool tip names, and right-clicks each other control that
/// has a command there; takes what a prompt proposes, previews every
/// report, and says no to every other question. Each window seen must fit the smallest office screen, and gets its
/// picture taken. Into each box that can be typed into, it types more than the box says it takes, unseen by the
/// window, and takes it back: a box must say what it feeds, and take no more than that holds.
class Visitor {
public:
    /// `name` begins the names of the pictures. `period` is the answer whenever a date range is asked for.
    Visitor(Driver& ui, std::string name, DateRange period);

    /// Explores whatever `open` brings up, and closes it again.
    void visit(const std::function<void()>& open);
    /// Answers and closes whatever has come up over the window `base`.
    void returnTo(const QWidget* base);

private:
    /// A page of the outermost tabs, then one of the tabs on that page.
    using Pages = std::vector<int>;

    /// A button, by the pages that lead to it.
    struct Stop {
        Pages pages;
        std::string button;
        int nth = 1;
        const QWidget* found = nullptr; // only to know it again on another page
        bool rightClick = false;
        bool onButton = true; // or on another control
    };

    QWidget* answerPrompts(const QWidget* base);
    void answerMessage();
    void answerPrompt();
    void survey(const Pages& pages, std::vector<Stop>& stops);
    void press(const Stop& stop);
    void turnTo(const Pages& pages);
    void look();
    void typePastBoxes();

    Driver& ui_;
    std::string name_;
    DateRange period_;
    std::set<std::string> explored_;   // the titles of windows
    std::vector<const QWidget*> path_; // the windows that lead to the one in hand
};

} // namespace talvs
