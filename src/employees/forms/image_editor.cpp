/*
 * Shows the pages of one image file, lets the user turn, annotate and print them, and lays out the
 * controls for scanning. The pages in memory are the working copy: a change to them sets unsaved_
 * and thumbnailsStale_ through pageChanged, and showPages resets the state when a file has been
 * read or written. The view works on a pointer into pages_, while the thumbnails are pictures made
 * from it, redrawn on a refresh once they are stale. Buttons that act on a page are enabled only
 * while there is one.
 */
#include "employees/forms/image_editor.h"

#include "employees/forms/resume_forms.h"
#include "platform/core/text.h"
#include "platform/imaging/image_file.h"
#include "platform/imaging/image_view.h"
#include "platform/printing/report.h"
#include "shell/documents.h"

#include <QListWidget>

namespace talvs::employees {

namespace {

constexpr QSize thumbnailSize(130, 168);

// One row of the printed report, holding a page as a PNG.
struct PrintedPage : Record {
    RECORD(PrintedPage);
    COLUMN(picture, Bytes);
};

QListWidget* makeThumbnailList()
{
    auto* list = new QListWidget;
    list->setAccessibleName("Pages");
    list->setViewMode(QListView::IconMode);
    // Static keeps the user from dragging thumbnails out of page order, which matters because a
    // row number is used as a page index.
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setIconSize(thumbnailSize);
    list->setSpacing(8);
    return list;
}

QIcon thumbnailOf(const ImagePage& page)
{
    // The page is fitted inside 130 by 168 with its proportions kept: 1300 by 840 becomes 130 by
    // 84. A very thin strip, such as 2600 by 10, would come to less than one pixel high, so each
    // side is held to at least 1.
    QImage small = page.rendered(page.trueSize().scaled(thumbnailSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    QPainter frame(&small);
    frame.setPen(inkOf(Tone::Muted));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle's size, so it is
    // made one smaller to keep them inside the image.
    frame.drawRect(small.rect().adjusted(0, 0, -1, -1));
    frame.end();
    return QPixmap::fromImage(small);
}

/// Texts whose values count from `first`, as those of an enum do.
Choices counted(int first, std::initializer_list<const char*> texts)
{
    Choices choices;
    // With first 0 and four texts the values are 0 to 3. The order of the texts therefore has to
    // follow the order of the enum.
    for (const char* text : texts)
        choices.emplace_back(first++, text);
    return choices;
}

} // namespace

// The title is made from the employee before it is moved into who_. From then on who_ must be
// used, and it has to stay declared before employee_, whose filter reads it.
ImageEditor::ImageEditor(Workstation& station, screens::EmployeeRef employee)
    : Screen(station, employee.emp_number.empty() ? "Talvs Image Editor" : nameAndNumber(employee)),
      who_(std::move(employee)),
      employee_(*this, premploy, {}, col(&Premploy::emp_number) == who_.emp_number),
      view_(new ImageView([this] { pageChanged(); })),
      thumbnails_(makeThumbnailList())
{
    const auto openText = [this] { (new ResumeTextForm(this->station(), who_))->openModeless(); };
    setContents(Column{
        pathRow(),
        Row{Pages{{"Current Page", view_}, {"Page Select/Thumbnail View", thumbnails_}},
            Column{pageCard(), annotationCard(), scannerCard()}}
            .shares({1, 0}),
        Row{Button{"Text", openText}.tip("The resume as text").needsRow(employee_), Stretch{},
            pageButton("Print", "Print every page", [this] { printPages(); }),
            pageButton("Save", "Save every page", [this] { save(); }).primary(), CloseButton{}},
    });
    setOpeningSize(1100, 680);

    onRefresh([this] { listThumbnails(); }, thumbnails_);
    // Qt reports row -1 when no row is current; cast to an unsigned index, that would become a
    // huge number.
    connect(thumbnails_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            act("Page Select", [&] { showPage(static_cast<std::size_t>(row)); });
    });
    // Closing asks the same question as changing files: No, or a save that succeeds, lets the
    // screen close, and Cancel keeps it open.
    closeOnlyIf([this] { return maySetAside(); });
    // A blank name is passed on as an empty path, for which showFile invites the user to select a
    // file and reads nothing.
    showFile(isBlank(employee_->resname) ? "" : documentPath(station, employee_->resname));
}

Item ImageEditor::pathRow()
{
    const auto path = [this] { return Value(file_.string()); };
    const auto follow = [this](const Value& typed) {
        // A bare name means a file of the documents folder.
        if (maySetAside())
            showFile(typed.empty() ? "" : station().documentsFolder / typed.text());
    };
    // The file's bare name becomes the employee's, which holds no more than its column.
    const Feeds feeds = Feeds(&Premploy::resname).bareName();
    return Row{Fields{{"Image", field(path, follow, feeds).named("Image path").trimmed().characters(60)}},
               Button{"Select", [this] { select(); }}.tip("Choose the employee's file in the documents folder")}
        .shares({1, 0});
}

Item ImageEditor::pageCard()
{
    // The title is a function because the page, the count and the unsaved mark change while the
    // screen is open. With current_ 0, three pages and a change it reads "Page 1 of 3  (not
    // saved)".
    const auto title = [this]() -> std::string {
        if (pages_.empty())
            return "Page";
        return "Page " + std::to_string(current_ + 1) + " of " + std::to_string(pages_.size()) +
               (unsaved_ ? "  (not saved)" : "");
    };
    using enum ImageView::Zoom;
    return Group{title, Tiles{4,
                              {pageButton("Fit", "Fit the width of the page", [this] { view_->setZoom(PageWidth); })
                                   .onRightClick("fit the whole page", [this] { view_->setZoom(WholePage); }),
                               pageButton("L", "Rotate left", [this] { turnPage(-1); }),
                               pageButton("R", "Rotate right", [this] { turnPage(1); }),
                               pageButton("F", "Flip upside down", [this] { turnPage(2); })}}};
}

Item ImageEditor::annotationCard()
{
    // The tool travels as a number in both directions, so the four radio texts below must keep the
    // order of ImageView::Tool.
    const auto tool = [this] { return Value(static_cast<int>(view_->tool())); };
    const auto takeTool = [this](const Value& chosen) {
        view_->setTool(static_cast<ImageView::Tool>(chosen.as<int>()));
    };
    return Group{
        "Annotations",
        Row{pageButton("Tools", "Right click to delete selected annotations", [this] { showsTools_ = true; })
                .onRightClick("delete", [this] { deleteAnnotations(); }),
            Stretch{}},
        field(tool, takeTool)
            .radiosInRow(counted(0, {"Pointer", "Note", "Line", "Highlight"}))
            .named("Tool")
            .visibleIf([this] { return showsTools_; }),
    };
}

Item ImageEditor::scannerCard()
{
    // The texts are numbered 1 to 6 from NewFile and must match PageOption in order. scan() also
    // relies on that order, treating options up to Append as ones that make the file the
    // employee's.
    Choices options =
        counted(static_cast<int>(PageOption::NewFile),
                {"Creates a new image file and adds image pages.", "Appends to an existing image file.",
                 "Inserts a page in the existing image file", "Overwrites an image file on an existing image page.",
                 "Prompt To Overwrite Pages", "Overwrite All Pages"});
    for (Choice& option : options)
        option.caption = std::to_string(option.value.as<int>()) + "  " + option.caption;

    const auto nameTiff = [](Value& name) { return name = withExtension(name.text(), ".TIF"), true; };
    return Group{
        "Scanner",
        field(option_).radios(options).named("Page option"),
        Fields{{"New File Name", field(newName_, &Premploy::resname).limit(40).characters(24).acceptChange(nameTiff)}},
        Row{Stretch{},
            Button{"Start Scan", [this] { startScan(); }}
                .tip("Scan into the file shown, with the settings last used")
                .onRightClick("zoom to 100%", [this] { view_->setZoom(ImageView::Zoom::Actual); }),
            Button{"Scan", [this] { scan(); }}},
        Stretch{},
    };
}

/// A button that needs a page.
Button ImageEditor::pageButton(const char* caption, std::string tip, Action action)
{
    // This condition is what lets turnPage index pages_ without checking that it has a page.
    return Button{caption, std::move(action)}.tip(std::move(tip)).enabledIf([this] { return !pages_.empty(); });
}

void ImageEditor::showPage(std::size_t index)
{
    // There must be at least one page, since size() - 1 would wrap around at zero. An index past
    // the end falls back to the last page: 4 among three pages gives 2.
    current_ = std::min(index, pages_.size() - 1);
    view_->showPage(&pages_[current_]);
}

void ImageEditor::showPages(const std::filesystem::path& file, ImagePages pages, const std::string& whenNone)
{
    file_ = file;
    // The old pages are gone after this, so the view has to be given a new page or nullptr below
    // before it is used again.
    pages_ = std::move(pages);
    // Callers pass pages just read, just written, or none, so there is nothing left to save.
    unsaved_ = false;
    thumbnailsStale_ = true;
    if (pages_.empty())
        view_->showPage(nullptr, whenNone);
    else
        showPage(current_);
}

void ImageEditor::listThumbnails()
{
    // Clears the mark as it tests it, so a refresh that follows no change skips rendering every
    // page again.
    if (!std::exchange(thumbnailsStale_, false))
        return;
    // Clearing and refilling the list moves its current row. Without the blocker that would look
    // like the user picking a page and would call showPage.
    const QSignalBlocker quiet(thumbnails_);
    thumbnails_->clear();
    for (const ImagePage& page : pages_)
        thumbnails_->addItem(new QListWidgetItem(thumbnailOf(page), QString::number(thumbnails_->count() + 1)));
    thumbnails_->setCurrentRow(static_cast<int>(current_));
}

void ImageEditor::turnPage(int quarterTurns)
{
    // Counts quarter turns: -1 is left, 1 is right and 2 is upside down, a half turn and not a
    // mirror image.
    pages_[current_].turn(quarterTurns);
    showPage(current_);
    pageChanged();
}

void ImageEditor::pageChanged()
{
    // The view also calls this, through the callback given to it in the constructor.
    unsaved_ = thumbnailsStale_ = true;
}

void ImageEditor::deleteAnnotations()
{
    if (!view_->deleteSelected())
        notify("First click an annotation with the Pointer.");
}

void ImageEditor::printPages()
{
    // Taken from pages_ and not from the file, so turns that are not yet saved are printed too.
    std::vector<PrintedPage> printed;
    for (const ImagePage& page : pages_)
        printed.push_back({.picture = pngOf(page)});
    print(Report{"image_pages", printed});
}

} // namespace talvs::employees
