/*
 * Puts one document in an application-modal window, from where it goes to the printer or into a
 * file. Both commands run through the status line's attempt, and the view's errors are told on the
 * same line. The document is held by reference and must outlive the window.
 */
#include "platform/printing/windows/preview.h"

#include "platform/printing/output/devices.h"
#include "platform/printing/windows/page_view.h"
#include "platform/printing/windows/status_line.h"

#include <QScreen>
#include <QToolBar>

namespace talvs::printing {

Preview::Preview(Document& document, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      document_(document),
      status_(new StatusLine)
{
    setWindowTitle(QString::fromStdString("Preview - " + document.title()));
    setWindowModality(Qt::ApplicationModal);

    auto* view = new PageView;
    auto* bar = new QToolBar;
    bar->addAction("Print", QKeySequence::Print, this, [this] { status_->attempt([this] { print(); }); });
    bar->addAction("Save As", QKeySequence::Save, this, [this] { status_->attempt([this] { save(); }); });
    bar->addAction("Close", this, &QDialog::reject);
    bar->addSeparator();
    view->addCommands(*bar, *this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(view, 1);
    column->addWidget(status_);
    status_->tell("Page Up and Page Down turn the pages, + and - zoom, Ctrl+P prints, Esc closes.");
    view->onError = [this](const Error& error) { status_->complain(error.what()); };
    // Set after onError, because this call already lays out pages and may meet a mistake.
    view->setDocument(&document);
    view->setFocus();
    resize(QSize(1120, 960).boundedTo(screen()->availableSize() * 0.92));
}

void Preview::print()
{
    const Printed printed = sendToPrinter(document_, false, this);
    // Only paper closes a one-copy preview. A print to a file leaves it open and is just told, and
    // Printed::No changes nothing.
    if (printed == Printed::OnPaper && document_.paperCopies() == PaperCopies::One)
        accept();
    else if (printed != Printed::No)
        status_->tell(printed == Printed::ToFile ? "Printed to the file." : "Sent to the printer.");
}

void Preview::save()
{
    const std::filesystem::path file = Devices::current().askForFile(this);
    // Without a file nothing is written and the status line keeps its text.
    if (file.empty())
        return;
    writeDocument(document_, file);
    status_->tell("Saved as " + file.string());
}

} // namespace talvs::printing
