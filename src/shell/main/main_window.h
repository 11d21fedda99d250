#pragma once

#include "shell/main/error_handler.h"
#include "shell/main/function_keys.h"

#include <QLabel>
#include <QMainWindow>

namespace talvs {

/// The window with the menu bar. While it lives, the function keys and the error handler are in force.
class MainWindow : public QMainWindow {
public:
    /// `quit` ends the program; it runs once every window has closed.
    MainWindow(Workstation& station, std::function<void()> quit);
    ~MainWindow() override;

    /// Runs the log-in, and ends the program when that leaves it without a data directory.
    void logIn();

protected:
    /// `doexit`: the close box, the Quit pad and the end of the desktop session.
    void closeEvent(QCloseEvent* event) override;

private:
    /// Does not wait for a window that refuses to close.
    void quitRegardless();

    Workstation& station_;
    std::function<void()> quit_;
    ErrorHandler errorHandler_;
    FunctionKeys functionKeys_;
    QLabel* identity_;
};

} // namespace talvs
