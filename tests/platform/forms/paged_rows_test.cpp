#include "platform/forms/fixture.h"
#include "platform/forms/row_source.h"
#include "platform/store/term_tools.h"

namespace talvs::forms_test {
namespace {

/// A line of a long list: a part, and a tick that stays in memory.
struct Line : Record {
    RECORD(Line);
    COLUMN(code, Text<6>);
    COLUMN(name, Text<30>);
    COLUMN(picked, Flag);
};

/// The parts by code, read a page at a time, counting the rows read.
class PartLines : public PagedRows {
public:
    PartLines(const Database& db, std::int64_t& fetched) : db_(db), fetched_(fetched) {}

    const RecordType& type() const override { return recordType<Line>(); }
    std::int64_t count() const override { return db_.from(parts).count(); }

    void read(std::int64_t from, std::int64_t limit, const Visitor& visit) const override
    {
        AnyQuery(db_, {.table = &parts, .order = byCode, .limit = limit, .offset = from})
            .eachRecord([&](const Record& row) {
                ++fetched_;
                visit(copyByName(static_cast<const Part&>(row), Line{}));
            });
    }

    std::optional<std::int64_t> locate(const Term& condition, const Order& by) const override
    {
        const auto onParts = [](const ColumnRef& column) -> std::optional<Term> {
            const std::string& name = recordType<Line>()[column].name;
            return name == "picked" ? std::nullopt : std::optional(col(ColumnRef(name)));
        };
        const std::optional<Term> sought = withColumns(condition, onParts);
        if (!sought || !by.empty())
            return std::nullopt;
        const std::optional<Part> found = db_.from(parts).where(*sought).orderBy(byCode).first();
        return found ? db_.from(parts).where(precedes(byCode, recordType<Part>(), *found)).count() : -1;
    }

private:
    inline static const Order byCode{&Part::code};

    Database db_;
    std::int64_t& fetched_;
};

/// A window with the list of every part.
class LinesForm : public Form {
public:
    LinesForm(const Database& db, std::int64_t& fetched) : Form(db, "Lines")
    {
        lines.assignPaged(std::make_unique<PartLines>(db, fetched));
        setContents(Grid{
            lines,
            {column("Picked", &Line::picked).editable(), column("Code", &Line::code), column("Name", &Line::name)}});
    }

    Cursor<Line> lines{*this};
};

class PagedRowsTest : public FormsTest {
protected:
    PagedRowsTest()
    {
        std::vector<Part> many(10'000);
        for (int i = 0; i < std::ssize(many); ++i)
            many[i] = {.code = "P" + zeroFilled(i, 4), .name = "Part " + std::to_string(i)};
        db.insertAll(parts, many);
    }

    void openList() { lines = &ui.open<LinesForm>(db, fetched).lines; }

    std::int64_t fetched = 0;
    Cursor<Line>* lines = nullptr;
};

TEST_F(PagedRowsTest, OpensOnTheFirstPageAndReadsOnlyThePagesScrolledOrFoundTo)
{
    openList();
    // The three parts of the fixture come first, before "P".
    EXPECT_EQ(ui.grid().count(), 10'003);
    EXPECT_EQ(ui.grid().current(), 0);
    EXPECT_EQ(ui.grid().cell(0, "Code"), "A");
    EXPECT_LE(fetched, 128);

    // Typing finds a row far down by asking the store, and reads only the page that holds it.
    ui.keys("p95");
    EXPECT_EQ(ui.grid().current(), 9'503);
    EXPECT_EQ(lines->get(&Line::code).text(), "P9500");
    EXPECT_LE(fetched, 3 * 128);

    ui.keys("{Ctrl+End}");
    EXPECT_EQ(ui.grid().current(), 10'002);
    EXPECT_EQ(lines->get(&Line::name).text(), "Part 9999");
    ui.keys("{Up}");
    EXPECT_EQ(lines->get(&Line::code).text(), "P9998");
    ui.keys("{Ctrl+Home}");
    EXPECT_EQ(ui.grid().current(), 0);
    EXPECT_LE(fetched, 5 * 128);
    ui.close();
}

TEST_F(PagedRowsTest, AChangeStaysOnItsRowAndASearchOfChangedColumnsLooksThroughTheRows)
{
    openList();
    ui.run([&] { lines->find(col(&Line::code) == "P5000"); });
    const int place = ui.grid().current();
    ui.grid().click(place, "Picked");
    EXPECT_EQ(ui.grid().current(), place);
    EXPECT_EQ(ui.grid().cell(place, "Picked"), "Yes");
    EXPECT_TRUE(lines->get(&Line::picked).flag());

    // The store knows nothing of the tick, so that a search for it goes through the rows.
    ui.run([&] { lines->first(); });
    EXPECT_TRUE(lines->find(col(&Line::picked) == true));
    EXPECT_EQ(lines->get(&Line::code).text(), "P5000");
    EXPECT_FALSE(lines->find(col(&Line::code) == "Q"));
    EXPECT_EQ(lines->get(&Line::code).text(), "P5000");

    // Read again, the row keeps its tick, and the list its extent.
    ui.run([&] { lines->requery(); });
    EXPECT_EQ(ui.grid().cell(place, "Picked"), "Yes");
    EXPECT_EQ(ui.grid().count(), 10'003);
    EXPECT_THROW(lines->appendBlank(), Error);
    ui.close();
}

} // namespace
} // namespace talvs::forms_test
