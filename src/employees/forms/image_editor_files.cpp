#include "employees/forms/image_editor.h"
#include "platform/core/files.h"
#include "platform/imaging/image_file.h"
#include "platform/imaging/scan_dialog.h"
#include "platform/store/member.h"
#include "shell/documents.h"

namespace talvs::employees {

namespace {

namespace fs = std::filesystem;

constexpr auto editorTitle = "Image Editor";

bool isOnDisk(const fs::path& file)
{
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

/// The file as it is spelt on the disk, if it is there.
fs::path inAnyCase(const fs::path& file)
{
    return findFile(file.parent_path(), file.filename().string()).value_or(file);
}

/// The file itself, or its TIFF namesake beside it.
fs::path asTiff(fs::path file)
{
    return hasTiffName(file) ? file : inAnyCase(file.replace_extension(".TIF"));
}

bool isDocument(const Workstation& station, const fs::path& file)
{
    return documentPath(station, file.filename().string()) == file;
}

/// A file of the documents folder becomes the employee's by its bare name: one that the record cannot hold is refused
/// before anything is written.
void requireNameFits(const Workstation& station, const fs::path& file)
{
    if (isDocument(station, file))
        store::fitted(recordType<Premploy>()[&Premploy::resname], Value(file.filename().string()), premploy.name());
}

bool confirmReplace(const fs::path& file)
{
    return confirm(file.filename().string() + " already exists. Replace it?", editorTitle, Preselect::Second);
}

} // namespace

std::optional<fs::path> choosePicture(const Workstation& station, const std::string& title)
{
    return chooseFile({.title = title,
                       .start = station.documentsFolder,
                       .filter = "ALL Pictures (*.tif *.awd *.awf *.pcx *.gif *.dcx *.jpg *.xif *.bmp)"});
}

/// What keeps a file from being shown is said in its place.
void ImageEditor::showFile(const fs::path& file)
{
    current_ = 0;
    if (file.empty())
        return showPages(file, {}, "Select a file, or type a new file name and scan.");
    const fs::path found = inAnyCase(file);
    try {
        showPages(found, readImageFile(found));
    } catch (const Refusal& reason) {
        showPages(found, {}, reason.what());
    }
}

/// Offers to save what has been changed. False when the user would rather stay.
bool ImageEditor::maySetAside()
{
    if (!unsaved_)
        return true;
    enum Answer { Yes, No };
    const int answer = showMessage({"Save the changes to " + file_.filename().string() + "?",
                                    editorTitle,
                                    Icon::Question,
                                    {"Yes", "No", "Cancel"}});
    return answer == Yes ? save() : answer == No;
}

void ImageEditor::select()
{
    const auto chosen = choosePicture(*this, "Select");
    if (!chosen || !maySetAside())
        return;
    showFile(documentPath(*this, chosen->filename().string()));
    rememberFile();
}

/// Pages that the file's own format cannot hold go into a TIFF of the same stem, which becomes the employee's file.
bool ImageEditor::save()
{
    if (canHold(file_, pages_))
        return store(file_, pages_), true;

    const fs::path tiff = asTiff(file_);
    requireNameFits(*this, tiff);
    if (isOnDisk(tiff) && !confirmReplace(tiff))
        return false;
    store(tiff, pages_);
    rememberFile();
    return true;
}

void ImageEditor::store(const fs::path& file, ImagePages pages)
{
    writeImageFile(file, pages);
    showPages(file, std::move(pages));
    notify("Saved " + file.filename().string());
}

/// Makes the file shown the employee's, provided that its bare name will find it again.
void ImageEditor::rememberFile()
{
    if (isDocument(*this, file_))
        employee_.set(&Premploy::resname, file_.filename().string());
    employee_.unlock();
}

void ImageEditor::scan()
{
    const std::string name = std::exchange(newName_, {});
    if (option_ != PageOption::NewFile && !isOnDisk(file_))
        return notify("This page option needs an existing image file.");
    const fs::path target = name.empty() ? file_ : documentPath(*this, name);
    if (target.empty())
        return notify("Type a new file name to scan into.");
    requireNameFits(*this, asTiff(target));

    if (!mayScanInto(target, option_) || !askScanSettings(scanner_))
        return;
    lastUsedOption_ = option_;
    scanInto(target, option_);
    if (option_ <= PageOption::Append)
        rememberFile();
}

void ImageEditor::startScan()
{
    if (file_.empty())
        return notify("Select a file, or type its path, to scan into.");
    requireNameFits(*this, asTiff(file_));
    if (mayScanInto(file_, lastUsedOption_))
        scanInto(fs::path(file_), lastUsedOption_);
}

/// Asks before a scan that would lose pages which the user has not chosen to overwrite.
bool ImageEditor::mayScanInto(const fs::path& file, PageOption option)
{
    if (file != file_ && !maySetAside())
        return false;
    const fs::path tiff = asTiff(file);
    if (isOnDisk(tiff) && (option == PageOption::NewFile || tiff != file))
        return confirmReplace(tiff);
    return option != PageOption::AskToOverwrite ||
           confirm("Overwrite from page " + std::to_string(current_ + 1) + " on with the scanned pages?", editorTitle);
}

/// The file is written only once every page has been scanned.
void ImageEditor::scanInto(const fs::path& file, PageOption option)
{
    using enum PageOption;
    ImagePages pages;
    if (option != NewFile && option != OverwriteAll && isOnDisk(file))
        pages = file == file_ && unsaved_ ? pages_ : readImageFile(file);

    const ImagePages scanned = [this] {
        ProgressWindow progress("Scanner");
        return scanPages(scanner_, progress);
    }();
    const std::size_t place = option == Append ? pages.size() : std::min(current_, pages.size());
    const std::size_t replaced = option == Insert ? 0 : std::min(scanned.size(), pages.size() - place);
    const auto at = pages.begin() + static_cast<std::ptrdiff_t>(place);
    pages.insert(pages.erase(at, at + static_cast<std::ptrdiff_t>(replaced)), scanned.begin(), scanned.end());

    store(asTiff(file), std::move(pages));
    showPage(place);
    if (file_ != file)
        rememberFile();
}

} // namespace talvs::employees
