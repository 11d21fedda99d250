#pragma once

#include <QMenu>
#include <QPointer>

namespace talvs {

/// The Edit pad. The menu bar has a window of its own, so its commands go to the control that had the focus last.
class EditMenu : public QMenu {
public:
    explicit EditMenu(QWidget* mainWindow);

private:
    /// A command that types keys into the text control.
    QAction* addTyping(const QString& label, const QKeySequence& shortcut, std::vector<QKeySequence> keys);
    /// A command that presses the window's own button of the same caption.
    QAction* addPressing(const QString& label, const QKeySequence& shortcut, const QString& statusText);
    void returnToControl();

    QPointer<QWidget> control_;
};

} // namespace talvs
