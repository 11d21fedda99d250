/*
 * Sends reports to the screen, printer and files, and checks what each target reports back and
 * receives. It also checks reports that are laid out once and sent several times, and which layout
 * is used when a picked, a company and a standard one compete. The capture plays the user and the
 * printer, so its answers have to be set before the send() that needs them.
 */
#include "platform/printing/layout/layout.h"
#include "printing_fixture.h"

#include <QProcess>

#include <numeric>

namespace talvs {
namespace {

using testing::HasSubstr;

class Sending : public PrintingTest {
protected:
    /// The text of a PDF as poppler reads it, a form feed after each page.
    static std::string textOfPdf(const std::filesystem::path& file)
    {
        // Needs the pdftotext program; "-" makes it write to standard output. The checks are
        // EXPECT because ASSERT cannot be used in a function that returns a value.
        QProcess reader;
        reader.start("pdftotext", {QString::fromStdString(file.string()), "-"});
        EXPECT_TRUE(reader.waitForFinished());
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        return reader.readAllStandardOutput().toStdString();
    }

    Report names() { return report("title = 'Names'\ncolumns = [['Name', 'name']]", shifts); }
};

TEST_F(Sending, OnlyAJobThatThePrinterTookIsOnPaper)
{
    EXPECT_EQ(send({names()}, PrintTarget::nowhere()), Printed::No);
    EXPECT_TRUE(capture.all().empty());
    EXPECT_EQ(send({names()}, PrintTarget::screen()), Printed::OnScreen);
    EXPECT_EQ(send({names()}, PrintTarget::printer()), Printed::OnPaper);
    capture.cancelPrinter();
    EXPECT_EQ(send({names()}, PrintTarget::printer()), Printed::No);
}

TEST_F(Sending, ReportsFollowEachOtherIntoAFile)
{
    const Report second = names().where(col(&Shift::client) == "B");
    const auto text = folder.path() / "out.txt";
    const auto pdf = folder.path() / "out.PDF";

    // No path is given and no answer is prepared yet, so there is no file to write to.
    EXPECT_EQ(send({names(), second}, PrintTarget::file()), Printed::No);
    capture.answerFile(text);
    EXPECT_EQ(send({names(), second}, PrintTarget::file()), Printed::ToFile);
    // A form feed stands between two reports, not after the last.
    EXPECT_EQ(readFile(text), reportText(names(), folder.path()) + "\f" + reportText(second, folder.path()));

    saveCompanyLayout(folder.path(), "turned", "landscape = true\ncolumns = [['Name', 'name']]");
    send({names(), Report("turned", shifts)}, PrintTarget::file(pdf));
    // 8.5 inches are 612 points and 11 are 792, so the first page is upright and the turned one
    // wide. The ending .PDF counts in capitals too.
    EXPECT_THAT(readFile(pdf), testing::AllOf(testing::StartsWith("%PDF"), HasSubstr("/MediaBox [0 0 612"),
                                              HasSubstr("/MediaBox [0 0 792")));
    const std::string read = textOfPdf(pdf);
    EXPECT_EQ(std::ranges::count(read, '\f'), 2) << "a page for each report";
    EXPECT_THAT(read, testing::AllOf(HasSubstr("Lakeside Staffing, Inc."), HasSubstr("Names"),
                                     HasSubstr("Alvarez, Maria"), HasSubstr("Okafor, Ngozi")));
    EXPECT_THROW(send({names()}, PrintTarget::file(folder.path() / "missing" / "out.txt")), Refusal);
}

TEST_F(Sending, ReportsLaidOutAheadGoOutWithEveryPageOfThoseAdded)
{
    const Report many = report("title = 'Names'\ncolumns = [['Name', 'name']]", manyShifts(150));
    const Report second = names().where(col(&Shift::client) == "B");
    LaidOutReports reports(folder.path());
    std::vector<std::size_t> counted;
    reports.add(many, [&](std::size_t pages) { counted.push_back(pages); });
    reports.add(second);
    // A report that cannot be added leaves the two before it in place.
    EXPECT_THROW(reports.add(Report("nosuchlayout")), Refusal);
    EXPECT_EQ(reports.size(), 2U);

    EXPECT_EQ(printReports(reports, PrintTarget::nowhere()), Printed::No);
    EXPECT_EQ(printReports(reports, PrintTarget::screen()), Printed::OnScreen);
    ASSERT_EQ(capture.all().size(), 2U);
    EXPECT_EQ(capture.all()[0].text, reportText(many, folder.path()));
    EXPECT_EQ(capture.all()[1].text, reportText(second, folder.path()));
    const std::size_t pages = capture.all()[0].pages.size();
    ASSERT_GT(pages, 1U);
    // The callback gets the number of pages so far after each page: 1, 2, 3 and so on to the last.
    std::vector<std::size_t> each(pages);
    std::iota(each.begin(), each.end(), 1);
    EXPECT_EQ(counted, each) << "told after each page";
    EXPECT_EQ(printReports(reports, PrintTarget::printer()), Printed::OnPaper);
    // Two from the screen and two from the printer; nowhere adds none.
    EXPECT_EQ(capture.all().size(), 4U);
}

TEST_F(Sending, FindsTheLayoutThatIsMeant)
{
    const auto picked = folder.path() / "picked.toml";
    writeFile(picked, "[[section]]\ntext = 'picked'");
    makeFolder(folder.path() / "REPORTS");
    // Folder, name and ending differ in case from what is asked for, and are found all the same.
    writeFile(folder.path() / "REPORTS" / "Letter.TOML", "[[section]]\ntext = 'company'");

    EXPECT_THAT(shown(Report("LETTER")).text, HasSubstr("company"));
    EXPECT_THAT(shown(Report("letter").useLayoutFile(picked)).text, HasSubstr("picked"));
    EXPECT_THAT([&] { shown(Report("letter").useStandardLayout()); },
                testing::ThrowsMessage<Refusal>(HasSubstr("letter.toml was not found")));
    // Seen from the reports folder, ../picked.toml does exist, but a name may not lead out of that
    // folder, neither to read nor to save.
    EXPECT_THROW(shown(Report("../picked")), Refusal);
    EXPECT_THROW(saveCompanyLayout(folder.path(), "../picked", ""), Refusal);
}

TEST_F(Sending, EveryStandardLayoutReadsAndGivesWayToTheCompanysOwn)
{
    for (const std::string& name : layoutNames()) {
        // This text is no valid layout, which does not matter, as findLayout returns it without
        // parsing it.
        saveCompanyLayout(folder.path(), name, "own");
        EXPECT_EQ(findLayout(Report(name), folder.path()).text, "own");
        EXPECT_NO_THROW(printing::Layout::parse(findLayout(Report(name).useStandardLayout(), folder.path())));
    }
}

} // namespace
} // namespace talvs
