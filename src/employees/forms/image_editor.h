#pragma once

#include "data/employees.h"
#include "platform/imaging/scanner.h"
#include "shell/screen.h"
#include "shell/screens/employees.h"

class QListWidget;

namespace talvs {
class ImageView;
}

namespace talvs::employees {

/// The file dialog for an employee's image file, opened on the documents folder.
std::optional<std::filesystem::path> choosePicture(const Workstation& station, const std::string& title);

/// `imageedit`: views, scans, annotates, saves and prints the image file that an employee's `resname` names.
/// Its page is in image_editor.cpp and its work on files in image_editor_files.cpp.
class ImageEditor : public Screen {
public:
    ImageEditor(Workstation& station, screens::EmployeeRef employee);

private:
    /// Where scanned pages go.
    enum class PageOption { NewFile = 1, Append, Insert, Overwrite, AskToOverwrite, OverwriteAll };

    Item pathRow();
    Item pageCard();
    Item annotationCard();
    Item scannerCard();
    Button pageButton(const char* caption, std::string tip, Action action);

    void showPage(std::size_t index);
    void listThumbnails();
    void turnPage(int quarterTurns);
    void pageChanged();
    void deleteAnnotations();
    void printPages();

    void showFile(const std::filesystem::path& file);
    void showPages(const std::filesystem::path& file, ImagePages pages, const std::string& whenNone = {});
    bool maySetAside();
    void select();
    bool save();
    void store(const std::filesystem::path& file, ImagePages pages);
    void rememberFile();
    void scan();
    void startScan();
    bool mayScanInto(const std::filesystem::path& file, PageOption option);
    void scanInto(const std::filesystem::path& file, PageOption option);

    screens::EmployeeRef who_;
    Cursor<Premploy> employee_;

    std::filesystem::path file_;
    ImagePages pages_;
    std::size_t current_ = 0;
    bool unsaved_ = false;

    ImageView* view_;
    QListWidget* thumbnails_;
    bool thumbnailsStale_ = true;
    bool showsTools_ = false;

    PageOption option_ = PageOption::NewFile;
    PageOption lastUsedOption_ = PageOption::Append; // for Start Scan
    std::string newName_;
    ScanSettings scanner_;
};

} // namespace talvs::employees
