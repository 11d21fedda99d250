/*
 * Runs the image editor and the resume screen against real files in a documents folder, with a
 * test scanner in place of a device. Most results are read back from disk or from the record
 * rather than from the view, so they show what was saved. Pages are recognised by width: each
 * typed page is 1100 high, so one saved 1100 wide has been turned on its side. The usual path is
 * to put a file name in the record, open the editor from the employee form, go to a page, change
 * it and save.
 */
#include "employees/forms/screens.h"
#include "platform/core/files.h"
#include "platform/imaging/image_file.h"
#include "platform/imaging/image_view.h"
#include "shell/screens/employees.h"
#include "support/office.h"
#include "support/test_scanner.h"

#include <QListWidget>
#include <QMouseEvent>

namespace talvs::employees {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int scanned = 200; // the width of a page from the test scanner

/// A letter-shaped page with some lines of type. Tests tell pages apart by their widths.
ImagePage typedPage(int width)
{
    QImage picture(width, 1100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The baselines run from 120 to 560, so the type fills the upper half of the page and a
    // highlight near the top falls on the first line.
    for (int line = 0; line < 12; ++line)
        painter.drawText(90, 120 + line * 40, "Warehouse associate, 2019 to 2025: picking, packing and fork lift");
    // The result is built while the painter still exists, so painting has to end before the
    // picture is copied into it.
    painter.end();
    return {picture};
}

class EmployeeImages : public OfficeTest {
protected:
    EmployeeImages() : OfficeTest(registerScreens)
    {
        test_scanner::plugIn();
        writeImageFile(documents / "adams.tif", {typedPage(851), typedPage(852), typedPage(853)});
    }

    // Updates every premploy row, which does no harm as this fixture adds only one. The default is
    // in capitals although the file is adams.tif, so the editor has to find it regardless of case.
    void openEditor(const char* resname = "ADAMS.TIF")
    {
        db.from(premploy).update({{&Premploy::resname, resname}});
        open(screens::employee, {ann.emp_number});
        ui.click("View/Edit");
    }
    std::string resname() { return stored(premploy, ann).resname; }
    std::vector<int> widthsIn(const char* name)
    {
        std::vector<int> widths;
        for (const ImagePage& page : readImageFile(documents / name))
            widths.push_back(page.picture.width());
        return widths;
    }
    // Pages count from 1 and list items from 0. The number must exist, because item() gives null
    // beyond the end. The thumbnails have to be showing before the click, and the last step
    // returns to the page view, where drag works.
    void turnToPage(int number)
    {
        ui.page("Page Select/Thumbnail View");
        const auto* list = static_cast<QListWidget*>(ui.widget("Pages"));
        const QPoint middle = list->visualItemRect(list->item(number - 1)).center();
        ui.clickAt(list->viewport(), middle.x(), middle.y());
        ui.picture("imageedit_thumbnails");
        ui.page("Current Page");
    }
    ImageView& view() { return *static_cast<ImageView*>(ui.widget("Image")); }
    /// Between two points that are given in hundredths of the page.
    void drag(QPoint from, QPoint to)
    {
        QWidget* viewport = view().viewport();
        const QRectF page = view().pageRect();
        const auto send = [&](QEvent::Type type, QPoint at) {
            // Hundredths of the page keep the tests independent of zoom and window size: 30 on a
            // page drawn 500 wide is 150 from its left edge.
            const QPointF point = page.topLeft() + QPointF(at.x() * page.width(), at.y() * page.height()) / 100;
            ui.run([=] {
                QMouseEvent event(type, point, point, Qt::LeftButton, Qt::LeftButton, {});
                QApplication::sendEvent(viewport, &event);
            });
        };
        send(QEvent::MouseButtonPress, from);
        // No move is sent between press and release. With equal points the drag is a plain click.
        send(QEvent::MouseButtonRelease, to);
    }
    void scanWithOption(int option)
    {
        // Options count from 1 as in the results table, and at() throws if the list is shorter.
        ui.choose("Page option", ui.entries("Page option").at(option - 1));
        ui.click("Scan");
        // A question comes up before some scans only, so it is answered just when there is one.
        if (!ui.message().text.empty())
            ui.answer("OK");
        ui.picture("scan_dialog");
        ui.click("Scan");
    }

    Premploy ann = addEmployee("300000003", "ADAMS, ANN M.");
};

TEST_F(EmployeeImages, SaveKeepsEveryPageAtFullSizeAndAnnotationsCanBeDeletedLater)
{
    // The folders in the record, with either kind of slash, are ignored; the name alone is looked
    // up in the documents folder.
    openEditor("..\\elsewhere/ADAMS.TIF");
    EXPECT_EQ(ui.title(), "Adams, Ann M.-300000003");
    EXPECT_EQ(ui.text("Image path"), (documents / "adams.tif").string());
    turnToPage(2);
    ui.click("Tools");
    ui.choose("Tool", "Highlight");
    drag({10, 9}, {60, 12});
    ui.choose("Tool", "Line");
    drag({10, 30}, {60, 30});
    ui.choose("Tool", "Note");
    // A click places the note, and the keys that follow fill in its text.
    drag({62, 20}, {62, 20});
    ui.keys("Reference checked{Enter}");
    ui.click("Fit");
    ui.picture("imageedit");
    ui.click("R");
    ui.click("Save");
    // The second page comes back 1100 wide, its former height, while its neighbours keep their
    // widths.
    EXPECT_THAT(widthsIn("adams.tif"), ElementsAre(851, 1100, 853));
    ui.click("Print");
    ui.click("Screen");
    EXPECT_EQ(printed.of("image_pages").pages.size(), 3U);
    ui.close();

    ui.click("View/Edit");
    turnToPage(2);
    ui.click("L");
    // The page has been turned back, so this point lies on the line drawn from 10 to 60 at height
    // 30. The click selects the line, and the next step deletes it.
    drag({30, 30}, {30, 30});
    ui.rightClick("Tools");
    ui.close();
    // Cancel must leave the editor open with its changes, or there would be nothing to close and
    // save next.
    EXPECT_EQ(ui.answer("Cancel"), "Save the changes to adams.tif?");
    ui.close();
    ui.answer("Yes");
    const ImagePage page = readImageFile(documents / "adams.tif").at(1);
    EXPECT_THAT(page.annotations, ElementsAre(testing::Field(&Annotation::kind, Annotation::Kind::Highlight),
                                              testing::Field(&Annotation::text, "Reference checked")));
    // Back at the original width: turning twice and saving twice has not shrunk the picture.
    EXPECT_EQ(page.picture.width(), 852);
}

TEST_F(EmployeeImages, AnotherFormatIsKeptUntilItCannotHoldThePage)
{
    writeImageFile(documents / "photo.jpg", {typedPage(850)});
    openEditor("");
    // The folder does not exist and the case differs. The editor takes the name and uses photo.jpg
    // from the documents folder.
    ui.willChooseFile("/some/other/folder/PHOTO.JPG");
    ui.click("Select");
    ui.click("R");
    ui.click("Save");
    EXPECT_EQ(resname(), "photo.jpg");
    // Turning a page needs nothing a JPEG cannot hold, so the format stays and so does the name.
    EXPECT_THAT(readFile(documents / "photo.jpg"), testing::StartsWith("\xFF\xD8"));
    EXPECT_THAT(widthsIn("photo.jpg"), ElementsAre(1100));

    ui.click("Tools");
    ui.choose("Tool", "Line");
    drag({10, 10}, {20, 20});
    ui.click("Save");
    // An annotation cannot be kept in the JPEG, so saving changes to TIFF and the record has to
    // follow the new name.
    EXPECT_EQ(resname(), "photo.TIF");
    EXPECT_EQ(readImageFile(documents / "photo.TIF").at(0).annotations.size(), 1U);
}

TEST_F(EmployeeImages, ThePageOptionSaysWhereScannedPagesGo)
{
    // One entry per option, with page 2 current: scanned pages alone, at the end, before page 2,
    // in place of page 2 (twice), and alone again. Options 1 and 6 leave the same file but differ
    // in what they do to the record.
    const std::vector<int> results[] = {{scanned},           {851, 852, 853, scanned}, {851, scanned, 852, 853},
                                        {851, scanned, 853}, {851, scanned, 853},      {scanned}};
    const std::string threePages = readFile(documents / "adams.tif");
    for (int option = 1; option <= 6; ++option) {
        SCOPED_TRACE(option);
        // Each pass changes the file, so all three pages are put back first.
        writeFile(documents / "adams.tif", threePages);
        open(screens::imageedit, {ann.emp_number, ann.emp_name});
        ui.type("Image path", "adams.tif");
        turnToPage(2);
        scanWithOption(option);
        EXPECT_EQ(widthsIn("adams.tif"), results[option - 1]);
        // Only the first two options enter the file in the record. The name is cleared after each
        // pass so that the next one shows its own effect.
        EXPECT_EQ(resname(), option <= 2 ? "adams.tif" : "");
        ui.close();
        db.from(premploy).update({{&Premploy::resname, ""}});
    }
}

TEST_F(EmployeeImages, ANewFileIsNamedScannedAndAddedTo)
{
    openEditor("");
    ui.click("Scan");
    EXPECT_EQ(ui.notice(), "Type a new file name to scan into.");
    // The folder is dropped and the ending becomes .TIF, whatever was typed.
    ui.type("New File Name", "../smith.jpg");
    EXPECT_EQ(ui.text("New File Name"), "smith.TIF");
    scanWithOption(1);
    EXPECT_EQ(resname(), "smith.TIF");
    EXPECT_EQ(ui.text("New File Name"), "");

    scanWithOption(2);
    ui.click("Start Scan");
    // The first scan makes the file, option 2 adds a page, and Start Scan adds another without
    // asking for the option again.
    EXPECT_THAT(widthsIn("smith.TIF"), ElementsAre(scanned, scanned, scanned));
}

TEST_F(EmployeeImages, AFailedScanOrSaveIsToldAndLeavesTheFileWhole)
{
    const std::string before = readFile(documents / "adams.tif");
    openEditor();
    test_scanner::jam();
    // Option 6 would replace the whole file, so the old pages must not be given up before the scan
    // has succeeded.
    scanWithOption(6);
    EXPECT_THAT(ui.answer(), HasSubstr("The scan failed"));
    test_scanner::unplug();
    ui.click("Scan");
    EXPECT_THAT(ui.answer(), HasSubstr("No scanner was found"));
    EXPECT_EQ(readFile(documents / "adams.tif"), before);

    ui.click("F");
    // With the folder gone the save has to fail. The message names the file and the change stays
    // pending, so closing still asks.
    std::filesystem::remove_all(documents.path());
    ui.click("Save");
    EXPECT_THAT(ui.answer(), HasSubstr("adams.tif"));
    ui.close();
    ui.answer("No");
}

TEST_F(EmployeeImages, TextFilesAreAppendedToTheResumeOrReplaceIt)
{
    writeFile(documents / "latin.txt", "R\xE9sum\xE9\r\n");
    // The length is given because the text contains zero bytes; without it the string would end
    // after the "h". The six bytes are a UTF-16 mark and two characters.
    writeFile(documents / "wide.txt", std::string("\xFF\xFEh\0i\0", 6));
    openEditor();
    ui.click("Text");
    for (int time = 0; time < 2; ++time) {
        ui.willChooseFile(documents / "latin.txt");
        ui.click("Add Resume Text");
    }
    // Added twice, so the text appears twice. The single-byte accents arrive as UTF-8, and each CR
    // LF as a plain line feed.
    EXPECT_THAT(valuesOf(resumes, &Resumes::resume2), ElementsAre("Résumé\nRésumé\n"));
    ui.picture("imageocr");
    ui.willChooseFile(documents / "wide.txt");
    // The right button replaces, so nothing of the two earlier additions is left.
    ui.rightClick("Add Resume Text");
    EXPECT_EQ(ui.text("Resume"), "hi");

    ui.type("File", "resume.txt");
    ui.click("View");
    EXPECT_THAT(valuesOf(resumes, &Resumes::prdocname), ElementsAre("resume.doc"));
    EXPECT_THAT(desktop.opened(), ElementsAre((documents / "resume.doc").string()));
}

TEST_F(EmployeeImages, ANameTheRecordCannotHoldIsRefusedBeforeAnythingIsWritten)
{
    // The record holds 120 characters of the bare name; the path box takes no more than that after the last slash.
    openEditor("");
    ui.click("Image path");
    // Joining an empty name leaves the path ending in a slash, so the 130 letters all count as the
    // name and the last ten are not taken.
    ui.keys((documents / "").string() + std::string(130, 'p'));
    EXPECT_EQ(ui.text("Image path"), (documents / std::string(120, 'p')).string());

    // A picture whose name fits, but whose TIFF's would not.
    const std::string name = std::string(117, 'q') + ".jp";
    writeImageFile(documents / "long.jpg", {typedPage(850)});
    std::filesystem::rename(documents / "long.jpg", documents / name);
    ui.type("Image path", (documents / name).string());
    ui.click("Tools");
    ui.choose("Tool", "Line");
    drag({10, 10}, {20, 20});
    ui.click("Save");
    EXPECT_THAT(ui.answer(), HasSubstr("too long for resname"));
    // The length has to be checked before the file is written, or a TIFF would be left that no
    // record names.
    EXPECT_FALSE(std::filesystem::exists(documents / (std::string(117, 'q') + ".TIF")));
    EXPECT_EQ(resname(), "");
    EXPECT_EQ(ui.title(), "Adams, Ann M.-300000003");
}

TEST_F(EmployeeImages, OnlyAPictureIsStoredInTheRecord)
{
    writeFile(documents / "broken.tif", "not a picture");
    open(screens::employee, {ann.emp_number});
    ui.rightClick("View/Edit");
    EXPECT_EQ(ui.title(), "Resume  --  ADAMS, ANN M.");
    ui.choose("Format", "TIF");
    ui.willChooseFile(documents / "adams.tif");
    ui.click({"IMAGE", 1});
    // The file dialog's filter follows the format chosen above.
    EXPECT_THAT(ui.lastFileQuestion().filter, HasSubstr("*.tif"));
    EXPECT_FALSE(view().pageRect().isEmpty());
    ui.picture("resume");

    ui.willChooseFile(documents / "broken.tif");
    ui.click({"IMAGE", 1});
    EXPECT_THAT(ui.answer(), HasSubstr("broken.tif"));
    // The refused file must not disturb the picture stored before it. The record holds the file's
    // exact bytes, and EXPECT_TRUE keeps them out of the failure text.
    EXPECT_TRUE(valuesOf(resumes, &Resumes::resume).at(0) == readFile(documents / "adams.tif"));

    ui.close();
    ui.click("Print");
    ui.tick("Resume");
    ui.click("Print");
    ui.click("Screen");
    // The stored file has three pages, but the resume prints as one.
    EXPECT_EQ(printed.of("resume").pages.size(), 1U);
}

} // namespace
} // namespace talvs::employees
