/*
 * Prints sheets, invoices, checks and labels from small TOML layouts and checks what lands on
 * which page. Where the text is enough, a test builds its report with report() or shiftReport()
 * and reads what shown() captured. The tests of the check and of the picture files fill a
 * printing::Document themselves, because they look at the marks and pictures on a page.
 */
#include "platform/core/text.h"
#include "platform/printing/render/document.h"
#include "printing_fixture.h"

#include <QBuffer>

namespace talvs {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using Forms = PrintingTest;

TEST_F(Forms, RecordSheetWithItsChildren)
{
    const Report sheets = report(R"toml(
title = "Client {number}"
subtitle = "{name}"
[[section]]
title = "Account"
fields = [["Name", "name"], ["Phone", "phone:(999) 999-9999"], ["Hours", "sum(work.hours)"], ["Margin", "1", "if false"],
          ["Address", "{address}\n{address2}\nSpringfield", "wide"]]
[[section]]
title = "Screening"
checks = [["Has phone", "phone"], ["Has suite", "address2"]]
[[section]]
title = "Work"
rows = "work"
columns = [["Employee", "name"], ["For", "address"], ["Hours", "hours", "total"]]
[[section]]
text = "Dear {name},\n\nPlease confirm these hours."
sign = ["Supervisor", "Date"]
)toml",
                                 customers)
                              .child("work", shifts, &Shift::client, "number");
    const auto out = shown(sheets);

    ASSERT_EQ(out.pages.size(), 2u);
    EXPECT_EQ(out.line("Phone"), "Name Acme Tool Works Phone (212) 555-0101");
    // 40 and 8.25, the two shifts whose client equals the customer's number. "Margin" has a
    // condition that is false and leaves nothing on the line.
    EXPECT_EQ(out.line("Hours"), "Hours 48.25");
    EXPECT_EQ(out.line("Has"), "[x] Has phone [ ] Has suite");
    EXPECT_EQ(out.line("Chen"), "Chen, Li 12 Foundry Lane 8.25");
    EXPECT_THAT(out.pages[0], AllOf(HasSubstr("Client A"), HasSubstr("Supervisor"), Not(HasSubstr("Okafor"))));
    EXPECT_THAT(out.pages[1], AllOf(HasSubstr("Client B"), HasSubstr("Okafor"), HasSubstr("Dear Bayview Hospital,")));
}

TEST_F(Forms, InvoiceCountsItsOwnPages)
{
    // Fifty shifts of one hour at 20 bring invoice 1001 to 1,000.00 over two pages. The last
    // shift, 12 hours at 45.125, brings invoice 1002 to 541.50 on a third.
    std::vector<Shift> rows = manyShifts(50);
    rows.push_back(shifts.back());
    const auto out = shown(shiftReport(R"toml(
columns = [["Employee", "name"], ["Hours", "hours"], ["Rate", "rate:2"], ["Amount", "hours * rate", "total"]]
[[group]]
by = "invoice"
page = true
[page_header]
height = 2.6
items = [
  [0.5, 0.5, 4, "{company_name}", "bold size=15"],
  [0.5, 0.8, 4, "{company_address}", "muted"],
  [5, 0.5, 3, "INVOICE {invoice}", "right bold size=15"],
  [5, 0.8, 3, "Page {page} of {pages}", "right muted"],
  ["line", 0.5, 1.3, 7.5, 0],
  [0.9, 1.6, 3.5, "{customer.name}\n{customer.address2}\n{customer.address}"],
]
[page_footer]
height = 1.2
items = [
  ["box", 5, 0.1, 3, 0.35, "fill"],
  [5.1, 0.19, 2.8, "Amount due {sum(hours * rate):$}", "right bold if last_page"],
  [5.1, 0.19, 2.8, "See last page", "right if not last_page"],
]
)toml",
                                       rows));

    ASSERT_EQ(out.pages.size(), 3u);
    // Page numbers and sums count within the invoice. The footer's two texts share one place and
    // have opposite conditions, so just one of them shows.
    EXPECT_THAT(out.pages[0], AllOf(HasSubstr("Page 1 of 2"), HasSubstr("See last page"), Not(HasSubstr("due"))));
    EXPECT_THAT(out.pages[1], AllOf(HasSubstr("INVOICE 1001"), HasSubstr("Page 2 of 2"), HasSubstr("Employee"),
                                    HasSubstr("Amount due $1,000.00")));
    EXPECT_THAT(out.pages[2], AllOf(HasSubstr("INVOICE 1002"), HasSubstr("Page 1 of 1"), HasSubstr("Employee"),
                                    HasSubstr("Amount due $541.50"), Not(HasSubstr("1,541.50"))));
}

TEST_F(Forms, CheckKeepsEverythingInItsPlace)
{
    QBuffer png;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    logo.save(&png, "PNG");
    customers[0].logo = png.data().toStdString();
    const Report checks = report(R"toml(
[detail]
height = 11
items = [
  ["picture", 0.5, 0.25, 1, 1, "logo"],
  [1, 1.5, 0.5, "{name}"],
  ["list", 0.5, 4, 4, 2, "work", [["Earnings", "name"], ["Hours", "hours", "total"]]],
]
)toml",
                                 customers)
                              .child("work", manyShifts(20), &Shift::client, "number");
    printing::Document document;
    document.add(checks, printing::Layout::parse(findLayout(checks, folder.path())));

    ASSERT_EQ(document.pagesOf(0).size(), 2u);
    const printing::Drawing& first = document.page(0)->drawing;
    ASSERT_EQ(first.pictures.size(), 1u);
    // In points, 72 to the inch: 0.5 and 0.25 inches give 36 and 18. The logo is twice as wide as
    // it is high and keeps that shape, so it fills 72 by 36 of its square inch.
    EXPECT_EQ(first.pictures[0].box, QRectF(36, 18, 72, 36));
    const printing::TextMark& payee = first.texts.front();
    EXPECT_EQ(payee.text, "Acme Tool Works");
    EXPECT_EQ(payee.x, 72);
    // The name is squeezed into the half inch that the layout gives it, 36 points.
    EXPECT_NEAR(payee.style.width(payee.text), 36, 0.1);
    EXPECT_EQ(first.texts.back().text, "20.00");
    // The list starts at 4 inches and is 2 high, so even the total below its twenty rows must stay
    // above 6.
    EXPECT_LT(first.texts.back().y, 6 * 72);
    EXPECT_TRUE(document.page(1)->drawing.pictures.empty());
}

TEST_F(Forms, PicturesComeOnlyFromTheReportsFolderAndTheProgram)
{
    namespace fs = std::filesystem;
    const fs::path reports = reportsFolder(folder.path());
    fs::create_directories(reports / "art");
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    for (const fs::path& file : {reports / "logo.png", reports / "art" / "seal.png", folder.path() / "secret.png"})
        ASSERT_TRUE(logo.save(QString::fromStdString(file.string()), "PNG"));
    // The link itself lies in the Reports folder but leads out of it, and where it leads is what
    // counts.
    fs::create_symlink(folder.path() / "secret.png", reports / "link.png");

    const auto pictureShown = [&](const std::string& name) {
        const std::string layout =
            "[detail]\nheight = 2\nitems = [[\"picture\", 0.5, 0.25, 1, 1, \"'" + name + "'\"]]\n";
        const Report sheet = report(layout, customers);
        printing::Document document;
        document.add(sheet, printing::Layout::parse(findLayout(sheet, folder.path())), reports);
        return !document.page(0)->drawing.pictures.empty();
    };
    for (const char* name :
         {"logo.png", "art/seal.png", "art/../logo.png", ":/qt-project.org/styles/commonstyle/images/up-16.png"})
        EXPECT_TRUE(pictureShown(name)) << name;
    // A picture that is absent from the folder is left out without an error, while one outside the
    // folder stops the layout.
    EXPECT_FALSE(pictureShown("missing.png"));
    for (const std::string& name : std::vector<std::string>{"../secret.png", "art/../../secret.png",
                                                            (folder.path() / "secret.png").string(), "link.png"}) {
        EXPECT_THAT([&] { pictureShown(name); },
                    testing::ThrowsMessage<printing::LayoutError>(
                        AllOf(HasSubstr(", line 3: "), HasSubstr("\"" + name + "\" is not in the Reports folder"))))
            << name;
    }
}

TEST_F(Forms, LabelsFillTheSheetRowByRow)
{
    const auto out = shown(shiftReport("[labels]\ntext = \"{name}\\n{note}\\n{customer.address}\"", manyShifts(31)));

    ASSERT_EQ(out.pages.size(), 2u);
    // Three labels to a row and thirty to a sheet leave the last one for page two, where its empty
    // note takes up no line.
    EXPECT_EQ(out.line("Worker 4."), "Worker 4. Worker 5. Worker 6.");
    EXPECT_EQ(out.pages[1], "Worker 31.\n12 Foundry Lane\n");
}

TEST_F(Forms, WithoutRowsSpoilNoPaper)
{
    const Report none = report("[detail]\nheight = 11\nitems = [[1, 1, 3, '{name}']]", std::vector<Shift>{});

    // Without rows nothing goes to the printer, while the screen still says why.
    EXPECT_EQ(send({none}, PrintTarget::printer()), Printed::No);
    EXPECT_TRUE(capture.all().empty());
    EXPECT_THAT(shown(none).text, HasSubstr("There is nothing to print."));
}

} // namespace
} // namespace talvs
