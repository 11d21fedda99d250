/*
 * Builds the main window and ties the end of the program to it. The constructor announces the
 * window in the Workstation, fills the menu bar from mainMenu() and lays out the status bar.
 * logIn() reports its result there and ends the program when no data directory is open. An
 * ordinary close can be refused by another window, while quitRegardless() goes ahead in any case.
 */
#include "shell/main/main_window.h"

#include "platform/forms/kit.h"
#include "shell/main/branding.h"
#include "shell/main/edit_menu.h"
#include "shell/main/log_in.h"
#include "shell/main/menu.h"
#include "shell/main/windows.h"
#include "shell/workstation.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

namespace talvs {
namespace {

constexpr QSize openingSize{800, 600};

/// The background picture, with the version in its corner.
class Backdrop : public QWidget {
public:
    Backdrop()
    {
        // The label lies over the painted picture at the bottom left, 24 pixels from the lower
        // edge, half the margin used on the other sides.
        auto* version = new QLabel(toQt("Version " + programVersion()));
        version->setStyleSheet("color: rgba(255, 255, 255, 170); background: transparent");
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(margin, margin, margin, margin / 2);
        layout->addWidget(version, 0, Qt::AlignLeft | Qt::AlignBottom);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintBackground(painter, rect());
        paintWordmark(painter, {margin, margin}, iconSize);
    }

private:
    static constexpr int margin = 48;
    static constexpr int iconSize = 76;
};

std::string whoIsHere(const Workstation& station)
{
    if (!station.loggedIn)
        return "Not logged in. Choose Maintenance > Setup to log in.";
    return "Logged in as " + station.user;
}

} // namespace

MainWindow::MainWindow(Workstation& station, std::function<void()> quit)
    : station_(station),
      quit_(std::move(quit)),
      errorHandler_(station, [this] { quitRegardless(); }),
      functionKeys_(station),
      identity_(new QLabel)
{
    // Cleared again in the destructor, since others test this pointer before they use the window.
    station.mainWindow = this;
    setWindowTitle(productName);
    QApplication::setWindowIcon(programIcon());
    setCentralWidget(new Backdrop);

    addMenuEntries(*menuBar(), mainMenu(), station);
    menuBar()->addMenu(new EditMenu(this));
    menuBar()->addAction("&Quit", this, [this] { close(); });

    // A user name is shown letter for letter, even if it looks like markup.
    identity_->setTextFormat(Qt::PlainText);
    identity_->setContentsMargins(8, 2, 8, 2);
    statusBar()->addWidget(identity_, 1);
    statusBar()->addPermanentWidget(new QLabel("F1 opens the user guide"));

    // Takes the larger value in each direction: a menu bar 950 wide and 25 high gives a window of
    // 950 by 600.
    resize(openingSize.expandedTo(menuBar()->sizeHint()));
    move(0, 0);
}

MainWindow::~MainWindow()
{
    station_.mainWindow = nullptr;
}

void MainWindow::logIn()
{
    identity_->clear();
    // Stays false if clogdata() throws, and the program then ends.
    bool hasData = false;
    guard("Log In", [&] {
        hasData = clogdata(station_);
        identity_->setText(toQt(whoIsHere(station_)));
    });
    if (!hasData)
        quitRegardless();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // An event that is not accepted makes Qt keep the window open, so quit_ must not run then.
    event->setAccepted(closeWindows(station_));
    if (event->isAccepted())
        quit_();
}

void MainWindow::quitRegardless()
{
    // The answer is ignored on purpose. hide() is used because close() would come back through
    // closeEvent(), which can refuse.
    closeWindows(station_);
    hide();
    quit_();
}

} // namespace talvs
