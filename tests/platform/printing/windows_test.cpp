/*
 * Drives the print preview and the layout designer by key presses and reads the outcome from the
 * text of their labels, from the captured print job or from the layout saved in the test's folder.
 * The last test opens no window: it makes a sample report for a layout and checks the plain text
 * of its pages.
 */
#include "platform/printing/output/page_output.h"
#include "platform/printing/windows/designer.h"
#include "platform/printing/windows/preview.h"
#include "platform/printing/windows/sample_report.h"
#include "printing_fixture.h"

#include <QPlainTextEdit>
#include <QTest>

namespace talvs {
namespace {

using testing::HasSubstr;

class PrintWindows : public PrintingTest {
protected:
    // ASSERT_TRUE leaves only this helper, so a window that does not become active fails the test
    // without ending it.
    static void open(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The key goes to the native window, not to a chosen child, so focus and shortcuts decide what
    // handles it. windowHandle() needs the window shown, so open() comes first.
    static void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    static std::string labelsOf(const QWidget& window)
    {
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>())
            texts << label->text();
        return texts.join('|').toStdString();
    }
};

TEST_F(PrintWindows, PreviewWorksFromTheKeyboard)
{
    const Report names = report("title = 'Names'\ncolumns = [['Name', 'name'], ['Hours', 'hours']]", manyShifts(100));
    printing::Document document;
    document.add(names, printing::Layout::parse(findLayout(names, folder.path())));
    printing::Preview preview(document, nullptr);
    open(preview);

    // Page Up on page 1 must change nothing, so that the Page Down after it lands on page 2.
    press(preview, Qt::Key_PageUp);
    press(preview, Qt::Key_PageDown);
    EXPECT_THAT(labelsOf(preview), HasSubstr("Page 2 of 3"));
    press(preview, Qt::Key_End);
    press(preview, Qt::Key_PageDown);
    EXPECT_THAT(labelsOf(preview), HasSubstr("Page 3 of 3"));
    const std::string before = labelsOf(preview);
    press(preview, Qt::Key_Plus);
    EXPECT_NE(labelsOf(preview), before);

    press(preview, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(capture.last().where, Printed::OnPaper);
    capture.breakPrinter();
    press(preview, Qt::Key_P, Qt::ControlModifier);
    EXPECT_THAT(labelsOf(preview), HasSubstr("The printer did not take the job."));
    press(preview, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(PrintWindows, DesignerSavesOnlyALayoutThatReads)
{
    const std::string good =
        "title = \"Hours\"\ncolumns = [\n  [\"Name\", \"name\"],\n  [\"Hours\", \"hours\", \"total\"],\n]\n";
    saveCompanyLayout(folder.path(), "0first", good);
    LayoutDesigner designer(folder.path(), {});
    open(designer);
    auto& editor = *designer.findChild<QPlainTextEdit*>();
    const auto saved = [&] { return findLayout(Report("0first"), folder.path()).text; };
    EXPECT_THAT(labelsOf(designer), HasSubstr("Page 1 of 1"));

    editor.setPlainText(QString::fromStdString(good + "sise = 8"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return labelsOf(designer).find("0first.toml, line 6") != std::string::npos; }));
    press(designer, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved(), good);

    // Saved at once, while the labels may still show the earlier mistake, so saving has to judge
    // the present text.
    editor.setPlainText(QString::fromStdString(good + "size = 8"));
    press(designer, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved(), good + "size = 8");
}

TEST_F(PrintWindows, SampleValuesSuitTheirUse)
{
    // Field C gives boss.name only when active holds, so its sample must be true for the name to
    // show.
    const printing::Layout layout = printing::Layout::parse({"sample.toml", R"toml(
[[section]]
fields = [["A", "year(hired)"], ["B", "pay * factor"], ["C", "if(active, boss.name, '')"], ["D", "sum(days.length)"]]
[[section]]
rows = "days"
columns = [["Day", "on:MMM d"], ["Cost", "cost", "total"]]
)toml"});
    printing::Document document;
    document.add(sampleReport(layout, {}), layout);

    EXPECT_THAT(
        printing::plainTextOf(document.pagesOf(0)),
        testing::AllOf(HasSubstr("2026"), HasSubstr("Alvarez, Maria"), HasSubstr("Mar 9"), HasSubstr("488.25")));
}

} // namespace
} // namespace talvs
