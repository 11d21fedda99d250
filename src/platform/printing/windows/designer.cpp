/*
 * Ties the list of layout names, the text editor and the page preview together. Choosing a name
 * loads its text, each edit restarts a short timer, and when that runs out the text is parsed,
 * filled with sample rows and handed to the view. Saving parses first, then writes the company's
 * copy and refreshes the same preview. All of this works on name_, which must stay the name of the
 * layout whose text is in the editor. Mistakes end in the status line, with the faulty line marked
 * where it is known.
 */
#include "platform/printing/windows/designer.h"

#include "platform/core/text.h"
#include "platform/printing/windows/box_feeds.h"
#include "platform/printing/windows/page_view.h"
#include "platform/printing/windows/sample_report.h"
#include "platform/printing/windows/status_line.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>

namespace talvs {
namespace {

using printing::Layout;
using printing::LayoutError;

// Every change of the text starts this wait again, so the text is not parsed at each keystroke.
constexpr std::chrono::milliseconds typingPause{300};

QWidget* pane(std::initializer_list<QWidget*> widgets)
{
    auto* pane = new QWidget;
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    return pane;
}

} // namespace

LayoutDesigner::LayoutDesigner(std::filesystem::path dataDirectory, Schema schema, QWidget* parent,
                               const std::string& layout)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      dataDirectory_(std::move(dataDirectory)),
      schema_(std::move(schema)),
      names_(new QComboBox),
      editor_(new QPlainTextEdit),
      pause_(new QTimer(this)),
      view_(new printing::PageView),
      status_(new printing::StatusLine)
{
    setWindowTitle("Report Editor");
    arrange();
    for (const std::string& name : layoutNames(dataDirectory_))
        names_->addItem(QString::fromStdString(name));
    // A name that is not in the list gives -1 and leaves the first layout chosen.
    if (const int chosen = names_->findText(QString::fromStdString(::talvs::lower(layout))); chosen >= 0)
        names_->setCurrentIndex(chosen);
    // Called by hand because the signal is connected only below. Connected earlier, filling the
    // box would have loaded a layout already.
    choose(names_->currentText());

    pause_->setSingleShot(true);
    pause_->setInterval(typingPause);
    // Pages further on are laid out while the user turns to them, so their mistakes arrive here
    // and not in showPreview.
    view_->onError = [this](const Error& error) { showProblem(error); };
    connect(pause_, &QTimer::timeout, this, &LayoutDesigner::showPreview);
    connect(editor_, &QPlainTextEdit::textChanged, pause_, qOverload<>(&QTimer::start));
    connect(names_, &QComboBox::currentTextChanged, this, &LayoutDesigner::choose);
    resize(QSize(1400, 880).boundedTo(screen()->availableSize() * 0.95));
}

LayoutDesigner::~LayoutDesigner()
{
    // document_ is freed with the members, before the base class deletes the child widgets, so the
    // view has to let go of its pointer first.
    view_->setDocument(nullptr);
}

void LayoutDesigner::arrange()
{
    auto* commands = new QHBoxLayout;
    auto* label = new QLabel("&Layout");
    label->setBuddy(names_);
    names_->setMinimumContentsLength(18);
    names_->setMaxVisibleItems(25);
    commands->addWidget(label);
    commands->addWidget(names_);
    commands->addStretch();
    const auto addButton = [&](const QString& caption, const QString& tip, std::function<void()> run) {
        auto* button = new QPushButton(caption);
        button->setToolTip(tip);
        // Buttons in a dialog are auto-default, so Enter in another control could otherwise press
        // one of them.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, std::move(run));
        commands->addWidget(button);
    };
    addButton("Standard Layout", "Start again from the program's own layout", [this] { load(true); });
    addButton("Save", "Save as the company's own layout (Ctrl+S)", [this] { save(); });
    addButton("Save As...", "Save as the company's layout of another name", [this] { saveAs(); });
    addButton("Close", {}, [this] { reject(); });
    addAction("Save", QKeySequence::Save, this, [this] { save(); });

    editor_->setStyleSheet("QPlainTextEdit { font-family: 'Liberation Mono', 'Courier New', monospace }");
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    tellFeeds(editor_, "no column: file name", 0); // the layout's source, saved as its file
    editor_->setTabChangesFocus(true);
    auto* paging = new QToolBar;
    QWidget* preview = pane({paging, view_});
    view_->addCommands(*paging, *preview);

    auto* halves = new QSplitter;
    halves->addWidget(editor_);
    halves->addWidget(preview);
    halves->setChildrenCollapsible(false);
    // Only the proportion counts: the preview gets 55 parts of 100.
    halves->setSizes({4500, 5500});

    auto* column = new QVBoxLayout(this);
    column->addLayout(commands);
    column->addWidget(halves, 1);
    column->addWidget(status_);
}

// The box shows the new name already while name_ still holds the old one, so the question about
// changes, and a save that follows it, concern the old layout.
void LayoutDesigner::choose(const QString& name)
{
    if (!mayLeave()) {
        // Without the blocker, putting the old name back would call choose again and ask a second
        // time.
        const QSignalBlocker quiet(names_);
        names_->setCurrentText(QString::fromStdString(name_));
        return;
    }
    name_ = name.toStdString();
    // Emptied first, so that when loading fails the former layout's text does not stand under the
    // new name.
    editor_->clear();
    // This has to come before the document is taken away: without one, goTo leaves the kept page
    // number alone and the next layout would open on that page.
    view_->goTo(0);
    view_->setDocument(nullptr);
    load(false);
}

void LayoutDesigner::load(bool standard)
{
    // This report has no rows; it only carries the name and the wish for the standard layout to
    // findLayout.
    Report report(name_);
    if (standard)
        report.useStandardLayout();
    status_->attempt([&] {
        const QString text = QString::fromStdString(findLayout(report, dataDirectory_).text);
        if (standard) {
            // As an edit, so that it can be undone and is saved only when asked.
            editor_->selectAll();
            editor_->insertPlainText(text);
        } else {
            // Unlike the edit above, this drops the undo history and the modified mark, so a
            // layout just chosen counts as unchanged.
            editor_->setPlainText(text);
        }
        showPreview();
    });
}

void LayoutDesigner::showPreview()
{
    // A load or a save comes here directly, and a timer still waiting would only build the same
    // preview again.
    pause_->stop();
    try {
        const Layout layout = Layout::parse({name_ + layoutExtension, editor_->toPlainText().toStdString()});
        auto document = std::make_unique<printing::Document>();
        document->add(sampleReport(layout, schema_), layout, reportsFolder(dataDirectory_));
        // Done before the view is touched, so that an error thrown here leaves the former preview
        // standing.
        document->pagesOf(0);
        // The view takes the new document before the move below frees the old one, to which it
        // still points.
        view_->setDocument(document.get());
        document_ = std::move(document);
        markLine(0);
        status_->tell(
            std::string(companyLayoutFile(dataDirectory_, name_) ? "The company's own layout" : "The standard layout") +
            ", shown with made-up values.");
    } catch (const std::exception& problem) {
        showProblem(problem);
    }
}

void LayoutDesigner::showProblem(const std::exception& problem)
{
    const auto* mistake = dynamic_cast<const LayoutError*>(&problem);
    markLine(mistake ? mistake->line() : 0);
    status_->complain(problem.what());
}

/// Line 0 marks none.
void LayoutDesigner::markLine(int line)
{
    QList<QTextEdit::ExtraSelection> marks;
    if (const QTextBlock block = editor_->document()->findBlockByNumber(line - 1); block.isValid()) {
        QTextEdit::ExtraSelection& mark = marks.emplace_back();
        mark.cursor = QTextCursor(block);
        mark.format.setBackground(QColor(0xfdd9d5));
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    }
    editor_->setExtraSelections(marks);
}

// The result tells whether the text was written. mayLeave and saveAs go by it, so a failed save
// neither closes the window nor changes the layout's name.
bool LayoutDesigner::save()
{
    pause_->stop();
    try {
        const LayoutText source{name_ + layoutExtension, editor_->toPlainText().toStdString()};
        Layout::parse(source); // a layout that cannot be read would stop the report on every workstation
        saveCompanyLayout(dataDirectory_, name_, source.text);
        // Only after the write, so that the text still counts as changed when writing fails.
        editor_->document()->setModified(false);
        showPreview();
        // Told after showPreview, whose own message would otherwise replace this one.
        status_->tell("Saved as " + (reportsFolder(dataDirectory_) / source.fileName).string());
        return true;
    } catch (const std::exception& problem) {
        showProblem(problem);
        return false;
    }
}

void LayoutDesigner::saveAs()
{
    QInputDialog ask(this);
    ask.setWindowTitle("Save As");
    ask.setLabelText("Name of the layout");
    ask.setTextValue({});
    // The name becomes the layout's file name.
    for (QLineEdit* box : ask.findChildren<QLineEdit*>())
        tellFeeds(box, "no column: file name", 0);
    if (ask.exec() != QDialog::Accepted)
        return;
    const QString name = ask.textValue().trimmed().toLower();
    if (name.isEmpty())
        return;
    const bool isKnown = names_->findText(name) >= 0;
    if (isKnown && QMessageBox::question(this, "Save As", "Replace the layout " + name + "?") != QMessageBox::Yes)
        return;

    // save writes under name_, so the new name goes in first and is taken back when the save
    // fails.
    const std::string former = std::exchange(name_, name.toStdString());
    if (!save()) {
        name_ = former;
        return;
    }
    // Otherwise the change of name would reach choose and load again the text that was just saved.
    const QSignalBlocker quiet(names_);
    if (!isKnown)
        names_->addItem(name);
    names_->setCurrentText(name);
}

// True when there are no changes, or they were discarded or saved. Cancel and a failed save both
// give false.
bool LayoutDesigner::mayLeave()
{
    if (!editor_->document()->isModified())
        return true;
    const auto answer =
        QMessageBox::question(this, windowTitle(), QString::fromStdString("Save the changes to " + name_ + "?"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
}

// Esc and the window's close button end here too, as QDialog sends them to reject, so none of them
// gets past the question.
void LayoutDesigner::reject()
{
    if (mayLeave())
        QDialog::reject();
}

} // namespace talvs
