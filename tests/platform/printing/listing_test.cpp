/*
 * Prints lists of shifts and checks their values, totals, page breaks and error messages. Tests of
 * the text go through shown(), which prints to the captured screen. Tests of positions, or of how
 * much is laid out, use documentOf(), which parses the layout and hands back a document whose
 * pages are asked for afterwards. The expected figures come from the three shifts and two
 * customers of the fixture, or from manyShifts().
 */
#include "platform/core/text.h"
#include "platform/printing/render/document.h"
#include "printing_fixture.h"

namespace talvs {
namespace {

using testing::HasSubstr;
using testing::Not;

using Listing = PrintingTest;

// A report with this layout has to set "ending", because a name that the report does not know is
// refused. "once" leaves the invoice blank where it repeats the one above.
constexpr const char* registerLayout = R"(
title = "Invoice Register"
subtitle = "Week ending {ending}"
columns = [
  ["Invoice", "invoice", "once"],
  ["Employee", "name"],
  ["Worked", "worked"],
  ["Hours", "hours", "total"],
  ["Rate", "rate"],
  ["Amount", "hours * rate", "total"],
]
lines = ["Note: {note}"]
[[group]]
by = "client"
heading = "{customer.name}"
)";

/// No text may leave the paper's margins or touch another.
void expectTidy(const printing::Page& page)
{
    std::vector<QRectF> taken;
    for (const printing::TextMark& text : page.drawing.texts) {
        // The box is a little smaller than the line: a text of 10 points at y = 100 takes 102 to
        // 111, so lines set close together do not count as touching.
        const QRectF box(text.left(), text.y + text.style.size * 0.2, text.style.width(text.text),
                         text.style.size * 0.9);
        EXPECT_TRUE(QRectF({}, page.size).adjusted(35, 35, -35, -20).contains(box)) << text.text;
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(box); }))
            << text.text;
        taken.push_back(box);
    }
}

printing::Document documentOf(const Report& report, const std::filesystem::path& directory)
{
    printing::Document document;
    document.add(report, printing::Layout::parse(findLayout(report, directory)));
    return document;
}

TEST_F(Listing, GroupsAndTotals)
{
    shifts[1].note = "Left early";
    const auto out = shown(shiftReport(registerLayout, shifts).set("ending", Date(2026, 3, 8)));

    EXPECT_EQ(out.line("Register"), "Lakeside Staffing, Inc. Invoice Register");
    EXPECT_THAT(out.text, HasSubstr("Week ending 03/08/2026"));
    EXPECT_EQ(out.line("Alvarez"), "1001 Alvarez, Maria 03/06/2026 40.00 31.5000 1,260.00");
    EXPECT_EQ(out.line("Chen"), "Chen, Li 03/06/2026 8.25 20.0000 165.00");
    EXPECT_EQ(out.line("Note:"), "Note: Left early");
    // 40 * 31.5 + 8.25 * 20 = 1,260 + 165. The total of the whole report adds 12 * 45.125 =
    // 541.50.
    EXPECT_EQ(out.line("Total for Acme"), "Total for Acme Tool Works 48.25 1,425.00");
    EXPECT_EQ(out.line("1,966.50"), "Total 60.25 1,966.50");
    EXPECT_EQ(out.line("Page"), "Printed 03/09/2026 2:05 PM Page 1 of 1");
}

TEST_F(Listing, SummaryOnlyAndFilters)
{
    Report summary = shiftReport(registerLayout, shifts).set("ending", Date()).summaryOnly();
    const auto out = shown(summary);
    EXPECT_THAT(out.text, Not(HasSubstr("Alvarez")));
    EXPECT_EQ(out.line("Acme"), "Acme Tool Works 48.25 1,425.00");

    // Without Chen's 8.25 hours, 40 + 12 are left, and 1,260.00 + 541.50.
    EXPECT_EQ(shown(summary.where(col(&Shift::hours) > 10)).line("Total"), "Total 52.00 1,801.50");

    // Here the layout itself filters and sorts. Alvarez has 40 hours and is left out, the higher
    // invoice comes first, and "row" counts the rows in their printed order.
    const auto ordered = shown(report(R"(columns = [["#", "row"], ["Name", "name"]]
                                         where = "hours < 40"
                                         order = ["invoice desc", "name"]
                                         total = "{count()} people")",
                                      shifts));
    EXPECT_EQ(ordered.line("Okafor"), "1 Okafor, Ngozi");
    EXPECT_EQ(ordered.line("Chen"), "2 Chen, Li");
    EXPECT_EQ(ordered.line("people"), "2 people");
}

TEST_F(Listing, SaysWhenEmpty)
{
    for (const Rows& none : {Rows(std::vector<Shift>{}), Rows(std::vector<AnyRecord>{})})
        EXPECT_THAT(shown(shiftReport(registerLayout, none).set("ending", Date())).text,
                    HasSubstr("There is nothing to list."));
}

TEST_F(Listing, ValuesAndFormats)
{
    // The values are those of the first row, Alvarez, with 40 hours. Sums, counts and averages
    // take in her group, client A, while grand() takes in the whole report: 48.25 / 60.25 * 100
    // gives 80.1%, and avg(hours) is 48.25 / 2 = 24.125, shown as 24.13. A colon or brace inside a
    // quoted text does not end the expression, and a doubled brace prints as one.
    const std::pair<std::string, std::string> cases[] = {
        {"{invoice}", "1001"},
        {"{invoice:0}", "1,001"},
        {"{-hours * rate:$}", "-$1,260.00"},
        {"{-hours:(1}", "(40.0)"},
        {"<{hours - 40:z}> x", "<> x"},
        {"{fee} {days}", "100.00 5"},
        {"{worked:MMM d}", "Mar 6"},
        {"{customer.phone:(999) 999-9999}", "(212) 555-0101"},
        {"{paid} {paid:Paid/Open}", "No Open"},
        {"{if(worked > {1/1/2026}, 'a:}', 'b')} {{x}}", "a:} {x}"},
        {"{count()} {count(hours > 10)} {avg(hours)} {highest(name)} {lowest(hours)}", "2 1 24.13 Chen, Li 8.25"},
        {"{sum(hours) / grand(hours) * 100:1%}", "80.1%"},
        {"{running(hours)} {today}", "40.00 03/09/2026"},
    };
    for (const auto& [text, expected] : cases) {
        // The cell stands in double quotes because some cases contain single ones. The leading =
        // marks the line to look for.
        const std::string layout = "columns = [['', \"=" + text + "\"]]\n[[group]]\nby = 'client'";
        EXPECT_EQ(shown(shiftReport(layout, shifts).set("fee", 100_d).set("days", 5)).line("="), "=" + expected);
    }
    EXPECT_EQ(shown(report("columns = [['', 'name'], ['', 'running(hours)']]", shifts)).line("Oka"),
              "Okafor, Ngozi 60.25");
}

TEST_F(Listing, RepeatsHeadingsAndLosesNoRow)
{
    const auto out = shown(shiftReport(registerLayout, manyShifts(100)).set("ending", Date()));

    ASSERT_EQ(out.pages.size(), 3u);
    EXPECT_THAT(out.pages[1], testing::AllOf(HasSubstr("Employee"), HasSubstr("Acme Tool Works (continued)"),
                                             HasSubstr("Page 2 of 3")));
    for (const Shift& row : manyShifts(100))
        EXPECT_THAT(out.text, HasSubstr(row.name));
}

TEST_F(Listing, KeepsAHeadingWithItsFirstRow)
{
    // Ten lengths move the second group down one row at a time. On each page its heading and its
    // only row must be both there or both missing. The line end in the search keeps the group's
    // total, which has figures after the name, from passing for the heading.
    for (int count = 34; count < 44; ++count) {
        std::vector<Shift> rows = manyShifts(count);
        rows.push_back(shifts.back());
        for (const std::string& page : shown(shiftReport(registerLayout, rows).set("ending", Date())).pages)
            EXPECT_EQ(contains(page, "Bayview Hospital\n"), contains(page, "Okafor")) << count;
    }
}

TEST_F(Listing, CrowdedColumnsNeverOverlap)
{
    std::string columns = "['Name', 'name'], ['Note', 'note'],";
    for (int index = 0; index < 12; ++index)
        columns += "['Gross Pay To Date', 'hours * rate * 1000', 'total'],";
    shifts[0].note = std::string(150, 'W');
    for (int word = 0; word < 900; ++word)
        shifts[1].note += "word" + std::to_string(word) + " ";
    const Report crowded = report("title = 'Crowded'\ncolumns = [" + columns + "]", shifts);

    printing::Document document = documentOf(crowded, folder.path());
    for (const printing::Page* page : document.pagesOf(0)) {
        // The layout does not ask for a wide page; its fourteen columns bring it about.
        EXPECT_GT(page->size.width(), page->size.height());
        expectTidy(*page);
    }
    const auto out = shown(crowded);
    EXPECT_GT(out.pages.size(), 2u);
    EXPECT_THAT(out.line("Total"), testing::EndsWith("1,966,500.00 1,966,500.00"));
    for (int word = 0; word < 900; ++word)
        ASSERT_THAT(out.text, HasSubstr("word" + std::to_string(word)));
}

TEST_F(Listing, LaysOutOnlyThePagesAskedFor)
{
    // The last row cannot be printed, and is not among those that are measured.
    const Report faulty = report("columns = [['Name', 'if(row < 5000, name, name + 1)']]", manyShifts(5000));
    printing::Document document = documentOf(faulty, folder.path());

    // The first page is laid out by itself and does not reach row 5000. Asking for all pages does,
    // and adding 1 to a name is an error there.
    EXPECT_NE(document.page(0), nullptr);
    EXPECT_THROW(document.pagesOf(0), printing::LayoutError);
}

TEST_F(Listing, PagesAHundredThousandLinesOfOneRowLookingAtEachLineAFewTimes)
{
    constexpr int lines = 100'000;
    std::string note;
    for (int line = 1; line <= lines; ++line)
        note += "Line " + std::to_string(line) + "\n";
    Shift row = shift("A", 1001, "Long", 1);
    row.note = note;
    const Report memo = report("columns = [['Name', 'name'], ['Note', 'note']]", std::vector<Shift>{row});

    // The counter is shared by all documents, so only the difference belongs to this one.
    const std::int64_t lookedBefore = printing::marksLookedAtByCutters;
    printing::Document document = documentOf(memo, folder.path());
    const std::size_t pages = document.pagesOf(0).size();

    EXPECT_GT(pages, lines / 100);
    // Each cut looks at the lines that it takes and at the one below, not at all that is left.
    EXPECT_LE(printing::marksLookedAtByCutters - lookedBefore, 3 * lines)
        << "the pages are cut in time that grows with the square of their lines";
    std::size_t shown = 0;
    for (std::size_t page = 0; page < pages; ++page)
        shown += std::ranges::count_if(document.page(page)->drawing.texts,
                                       [](const printing::TextMark& text) { return text.text.starts_with("Line "); });
    EXPECT_EQ(shown, lines) << "no line is lost or shown twice";
    const auto& last = document.page(pages - 1)->drawing.texts;
    EXPECT_TRUE(std::ranges::any_of(last, [](const printing::TextMark& text) { return text.text == "Line 100000"; }));
}

TEST_F(Listing, NamesTheFileAndLineOfAMistake)
{
    const std::pair<std::string, std::string> cases[] = {
        {"title = 'x'\ncolums = []", "line 2: \"colums\" is not one of the keys"},
        {"title = 'x'\n\ncolumns = [['A' 'name']]", "line 3: "},
        {"columns = [\n['A', 'name'],\n['B', 'nmae']]", "line 3: the report has no \"nmae\""},
        {"columns = [['A', 'customer.fax']]", "line 1: the report has no \"customer.fax\""},
        {"\ncolumns = [['A', 'name', 'blod']]", "line 2: \"blod\" is not an option"},
        {"\ncolumns = [['A', 'hours *']]", "line 2: "},
        {"\ncolumns = [['A', 'name + 1']]", "line 2: "},
        {"\ncolumns = [['A', 'hours:MM']]", "line 2: \"MM\" is not a format for a number"},
        {"\ncolumns = [['A', 'name', 'total']]", "line 2: \"name\" is not a number"},
        {"\ncolumns = [['A', 'note']]", "line 2: \"note\" is both a column and a variable"},
        {"title = 'Due {name'\ncolumns = [['A', 'name']]", "line 1: a {"},
        {"[[section]]\nrows = 'days'", "line 2: the report has no rows called \"days\""},
        {"[detail]\nheight = 1\nitems = [[1, 1, 'name']]", "line 3: [x, y, width, \"text\"] is expected"},
    };
    for (const auto& [layout, expected] : cases) {
        // The empty variable "note" shares its name with a column, which matters only to the
        // layout that uses note.
        const Report faulty = shiftReport(layout, shifts).set("note", "");
        EXPECT_THAT([&] { shown(faulty); }, testing::ThrowsMessage<Refusal>(HasSubstr(".toml, " + expected))) << layout;
    }
    // Names are checked against the columns of Shift, so a wrong one is found even with no row to
    // print.
    EXPECT_THROW(shown(report("columns = [['A', 'nmae']]", std::vector<Shift>{})), Refusal);
}

} // namespace
} // namespace talvs
