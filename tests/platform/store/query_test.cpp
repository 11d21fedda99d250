/*
 * Checks that terms mean the same to the database engine and to the code that evaluates them in
 * memory. The fixture stores six entries, chosen for blanks, signs, accents and ties, and the
 * tests name the expected ones by row number. Conditions and orders are run both ways against one
 * list of rows; totals, joins, subqueries and streaming are checked through the engine, and the
 * last test adds up a million amounts.
 */
#include "platform/store/term_tools.h"
#include "tables.h"

namespace talvs::store_test {
namespace {

using testing::ElementsAre;
using Ids = std::vector<RowId>;
using Total = Output::Total;

const Term code = &Entry::code;
const Term name = &Entry::name;
const Term amount = &Entry::amount;
const Term rate = &Entry::rate;
const Term day = &Entry::day;
const Date newYear(2026, 1, 1);

class Queries : public StoreTest {
protected:
    // Ends each value with a bar and each row with a line break, so a blank value still shows as a
    // bar of its own.
    static std::string text(const std::vector<AnyRecord>& results)
    {
        std::string lines;
        for (const AnyRecord& result : results) {
            for (const ColumnInfo& column : result.type().columns())
                lines += column.get(result.record()).display() + "|";
            lines += "\n";
        }
        return lines;
    }

    const RecordType& type = entries.type();
    // These become rows 1 to 6 in this order, so row n is rows[n - 1]. Rows 1 and 6 share a code
    // and a day, and row 5 has a name only.
    const std::vector<Entry> rows = add({
        {.code = "10", .name = "émile", .amount = 1, .rate = 1, .day = newYear, .stamp = DateTime(newYear, 9)},
        {.code = "9", .name = "Émile", .amount = 1.01_d, .rate = 1.005_d, .units = 3, .paid = true},
        {.code = " 9x", .name = "Zed \"%_\\", .amount = -1.01_d, .day = newYear + 1, .paid = true},
        {.code = "-2.9", .name = "ab c", .day = newYear - 1},
        {.name = "AB"},
        {.code = "10", .name = "\tab", .amount = 1, .day = newYear},
    });
};

TEST_F(Queries, AConditionPicksTheSameRowsInTheEngineAndInMemory)
{
    // Text compares without trailing blanks and character by character: "10  " finds rows 1 and 6,
    // and code > "10" finds only "9", as " 9x" and "-2.9" begin with lower characters. val() reads
    // the leading number and drops its fraction: " 9x" is 9, "-2.9" is -2 and a blank code is 0.
    // digitsFrom(code, 2) turns "-2.9" into "9". A value finer than its column is not rounded
    // first: amount > 1.005 finds 1.01 in row 2, while amount == 1.005 finds nothing.
    const std::pair<Term, Ids> cases[] = {
        {code == "10  ", {1, 6}},
        {code.empty(), {5}},
        {code > "10", {2}},
        {val(code) == 9, {2, 3}},
        {val(code).between(-2, 0), {4, 5}},
        {upper(name) == "ÉMILE", {1, 2}},
        {upper(trimmed(name)) == "AB", {5, 6}},
        {left(name, 3) == "ab ", {4}},
        {left(name, 1) == "É", {2}},
        {digitsFrom(code, 1) == "9", {2, 3}},
        {digitsFrom(code, 2).startsWith("9"), {4}},
        {digitsFrom(code, 2) == "0" || digitsFrom(code, 3).startsWith("0"), {1, 6}},
        {upper(name).startsWith("AB"), {4, 5}},
        {upper(name).startsWith("AB "), {4, 5}},
        {name.startsWith("É"), {2}},
        {name.startsWith("%"), {}},
        {name.contains("%_"), {3}},
        {name.contains("'; --"), {}},
        // In capitals, as a find by a part of a name asks; the signs of a pattern are only themselves.
        {upper(name).contains("MIL"), {1, 2}},
        {upper(name).contains("ÉMI"), {1, 2}},
        {upper(name).contains("B"), {4, 5, 6}},
        {upper(name).contains("\tAB"), {6}},
        {upper(name).contains("ab"), {}},
        {upper(name).contains("%"), {3}},
        {upper(name).contains("_"), {3}},
        {upper(name).contains("\\"), {3}},
        {upper(name).contains("\"%_\\"), {3}},
        {upper(name).contains("A_"), {}},
        {upper(name).contains("%B"), {}},
        {upper(name).contains(""), {1, 2, 3, 4, 5, 6}},
        {upper(code + name).contains("9É"), {2}},
        {upper(name + Term(std::string("x"))).contains("EX"), {1, 2}},
        {upper(trimmed(name)).contains("D \"%"), {3}},
        {name == "\xFF", {}},
        {name.in({"Zed \"%_\\", "\tab", "AB ", "émile"}), {1, 3, 5, 6}},
        {code.in({}), {}},
        {code + name == "9Émile", {2}},
        {amount == 1.005_d, {}},
        {amount != 1.005_d, {1, 2, 3, 4, 5, 6}},
        {amount > 1.005_d, {2}},
        {amount >= 1.004_d, {2}},
        {amount <= 1.005_d && amount > 0, {1, 6}},
        {amount < 1.004_d && amount > 0, {1, 6}},
        {-1.005_d > amount, {3}},
        {amount < 100'000'000'000'000'000'000_d && col(&Entry::units) > 2.5_d, {2}},
        {amount.in({1.005_d, 1, -1.01_d}), {1, 3, 6}},
        {amount == rate, {1, 4, 5}},
        {amount - rate == 0.005_d, {2}},
        {col(&Entry::units) + amount > 4, {2}},
        {day < newYear, {2, 4, 5}},
        {day.in({Date(), newYear + 1}), {2, 3, 5}},
        {(day + 1).empty(), {2, 5}},
        {day - newYear == -1, {4}},
        {col(&Entry::stamp).within({newYear, newYear}), {1}},
        {col(&Entry::paid) && !(code == "9"), {3}},
        {!col(&Entry::paid) && (day.empty() || rowId() == 1), {1, 5}},
        {col("PAID").in({true}), {2, 3}},
        {Term(false) || !Term(), {}},
    };
    // The number in the trace counts the cases from 1, so a failure can be found in the list
    // above.
    for (int number = 0; const auto& [condition, expected] : cases) {
        SCOPED_TRACE(++number);
        Ids inMemory;
        for (const Entry& row : rows) {
            if (meets(condition, type, row))
                inMemory.push_back(row.rowId);
        }
        EXPECT_EQ(inMemory, expected);
        // No order is asked for, so this also holds ids() to the order of the row numbers.
        EXPECT_EQ(db.from(entries).where(condition).ids(), expected);
    }
}

TEST_F(Queries, UpperCaseIsTheSameForEveryLetter)
{
    std::string letters;
    // Writes each code point as two bytes of UTF-8, a form that reaches to 0x7FF and so covers the
    // range. For 0xE9 the upper bits are 3 and the lower six 0x29, which gives 0xC3 0xA9.
    for (int point = 0x80; point < 0x500; ++point)
        letters.append({static_cast<char>(0xC0 | point >> 6), static_cast<char>(0x80 | (point & 0x3F))});
    const Entry row = db.insert(history, {.note = letters + "az"});
    const Term capitals = upper(col(&Entry::note));
    // With a single row in the table, the largest value is simply the engine's own capitals for
    // it, to be compared with those made in memory.
    EXPECT_EQ(db.from(history).largest(capitals), capitals.evaluate(type, row));
}

TEST_F(Queries, AnOrderIsTheSameInTheEngineInMemoryAndFromAnyRowOn)
{
    // A blank day comes before every date. Ties go by row number, and descending(day) turns these
    // round too: rows 1 and 6 share a day and come as 1, 6 in one case and 6, 1 in the other.
    const std::pair<Order, Ids> cases[] = {
        {{}, {1, 2, 3, 4, 5, 6}},
        {{code}, {5, 3, 4, 1, 6, 2}},
        {{name}, {6, 5, 3, 4, 2, 1}},
        {{upper(name)}, {6, 5, 4, 3, 1, 2}},
        {{day}, {2, 5, 4, 1, 6, 3}},
        {{descending(day)}, {3, 6, 1, 4, 5, 2}},
        {{descending(val(code)), amount}, {1, 6, 3, 2, 5, 4}},
        {{descending(amount > 0), day.empty(), Term()}, {1, 6, 2, 3, 4, 5}},
    };
    for (const auto& [order, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(expected));
        const auto query = db.from(entries).orderBy(order);
        EXPECT_EQ(query.ids(), expected);
        // Each row in turn serves as the place to go on from. In the order by code, position 2 is
        // row 4: follows() must give 1, 6, 2, and precedes() with the order reversed must give 3,
        // 5, nearest first.
        for (auto at = expected.begin(); at != expected.end(); ++at) {
            const Entry& row = rows[*at - 1];
            // Compares with the row at position 2, so the expected sign is that of the distance
            // between the positions.
            EXPECT_EQ(compare(order, type, row, rows[expected[2] - 1]), at - expected.begin() <=> 2);
            EXPECT_EQ(query.where(follows(order, type, row)).ids(), Ids(at + 1, expected.end()));
            EXPECT_EQ(query.where(precedes(order, type, row)).orderBy(reversed(order)).ids(),
                      Ids(std::reverse_iterator(at), expected.rend()));
        }
    }
}

TEST_F(Queries, TotalsKeepToTheLimitAndAreBlankOverNoRows)
{
    Selection page = db.from(entries).orderBy({amount}).limit(2).selection();
    // By amount the rows run 3, 4, 5, 1, 6, 2, so skipping four leaves 6 and 2. Their amounts and
    // rates add up to 1 + 1.01 + 1.005 = 3.015; a total that ignored the limit would differ.
    page.offset = 4;
    EXPECT_THAT(AnyQuery(db, page).ids(), ElementsAre(6, 2));
    EXPECT_EQ(AnyQuery(db, page).count(), 2);
    EXPECT_EQ(AnyQuery(db, page).sum(amount + rate), 3.015_d);
    EXPECT_EQ(db.from(entries).smallest(amount), Value(-1.01_d));
    EXPECT_TRUE(db.from(entries).max(&Entry::paid));

    // Nothing is in history, so a sum must be 0 and a largest value the blank of its type, not an
    // error.
    const auto none = db.from(history);
    EXPECT_FALSE(none.exists());
    EXPECT_EQ(none.sum(amount), 0);
    EXPECT_EQ(none.max(&Entry::day), Date());
    EXPECT_EQ(none.max(&Entry::code), "");
}

TEST_F(Queries, JoinsGroupsAndSubqueries)
{
    db.insert(accounts, {.code = "10", .name = "Cash", .rate = 1});
    db.insert(accounts, {.code = "9", .name = "Bank"});
    const Term on = col(&Account::code) == code;

    EXPECT_THAT(db.from(entries).join(accounts, on).orderBy({&Account::name}).ids(), ElementsAre(2, 1, 6));
    // The third argument keeps entries that match no account, and for these the account's columns
    // are blank.
    EXPECT_THAT(db.from(entries).join(accounts, on, true).where(col("accounts.name").empty()).ids(),
                ElementsAre(3, 4, 5));
    // Outputs without a total form the groups. Rows 3, 4 and 5 have no account and share the blank
    // one, with -1.01 + 0 + 0 as their sum; the only Bank entry has no day, so its last day is
    // blank.
    EXPECT_EQ(text(db.from(entries)
                       .join(accounts, on, true)
                       .select({{"account", &Account::name},
                                {"lines", {}, Total::Count},
                                {"total", amount, Total::Sum},
                                {"last", day, Total::Max}})),
              "|3|-1.01|01/02/2026|\nBank|1|1.01||\nCash|2|2|01/01/2026|\n");
    // As text "9" comes after "10", so the two rows taken are 9 and a 10, and the output adds one
    // to each.
    EXPECT_EQ(text(db.from(entries).orderBy({descending(code)}).limit(2).select({{"next", val(code) + 1}})),
              "10|\n11|\n");

    EXPECT_THAT(db.from(entries).where(!db.from(accounts).holds(&Account::code, code)).ids(), ElementsAre(3, 4, 5));
    EXPECT_THAT(
        db.from(entries).where(db.from(accounts).where(&Account::name, "Cash").holds(&Account::rate, rate)).ids(),
        ElementsAre(1));
    // A subquery is written after the other conditions, each with its own values.
    const Term cash = db.from(accounts).where(&Account::name, "Cash").holds(&Account::rate, rate);
    EXPECT_THAT(db.from(entries).where(cash && code == "10").ids(), ElementsAre(1));
    EXPECT_THAT(db.from(entries).where(cash && code == "9").ids(), ElementsAre());
    EXPECT_THAT(db.from(entries).where(!db.from(accounts).holds(&Account::code, code) || name == "Cash").ids(),
                ElementsAre(3, 4, 5));
}

TEST_F(Queries, CountsLeaveOutTheRowsAmongASubquery)
{
    db.insert(accounts, {.code = "10", .name = "Cash"});
    db.insert(accounts, {.code = "10", .name = "Till"}); // a value twice is still left out once
    db.insert(accounts, {.code = "9", .name = "Bank"});
    const Term notAccount = !db.from(accounts).holds(&Account::code, code);
    const Term notCash = !db.from(accounts).where(&Account::name, "Cash").holds(&Account::code, code);
    const Term notBank = !db.from(accounts).where(&Account::name, "Bank").holds(&Account::code, code);
    // The negated subquery stands alone, on either side of another condition, repeated, and inside
    // an or. There a row left out by one side can return by the other: notCash || code == "10"
    // keeps all six rows.
    for (const Term& filter : {notAccount, notCash && code != "11", day != Date() && notBank, notCash && notBank,
                               notBank && notCash && notBank, notCash || code == "10", code == "none" && notCash}) {
        const auto rows = db.from(entries).where(filter);
        EXPECT_EQ(rows.count(), std::ssize(rows.ids()));
        EXPECT_EQ(rows.limit(2).count(), std::min<std::int64_t>(2, std::ssize(rows.ids())));
    }
    // Cash has code 10, which leaves out rows 1 and 6 of the six.
    EXPECT_EQ(db.from(entries).where(notCash).count(), 4);
}

TEST_F(Queries, SelectedRowsStreamInOrder)
{
    const std::vector<Output> outputs{{"code", code}, {"next", val(code) + 1}};
    const auto selected = db.from(entries).where(col(&Entry::code) != "11").orderBy({descending(code)});
    std::vector<AnyRecord> streamed;
    selected.eachSelected(outputs, [&](const AnyRecord& row) { streamed.push_back(row); });
    EXPECT_EQ(text(streamed), text(selected.select(outputs)));
    EXPECT_EQ(std::ssize(streamed), selected.count());
    // A count is known only after the last row, so totals cannot be streamed and are refused.
    EXPECT_THROW(selected.eachSelected({{"lines", {}, Total::Count}}, [](const AnyRecord&) {}), Error);
}

TEST_F(Queries, LongListsAndChainsOfConditionsWork)
{
    // Makes 69,990 codes, more than the 65,535 parameters PostgreSQL takes in one statement, so
    // they cannot each be bound on their own.
    std::set<std::string> codes;
    for (int i = 10; i < 70'000; ++i)
        codes.insert(std::to_string(i));
    EXPECT_THAT(db.from(entries).where(code.in(codes)).ids(), ElementsAre(1, 6));

    // Each step wraps the chain so far, which nests the condition 500 deep. The codes 0 to 499
    // include both 9 and 10, hence rows 1, 2 and 6.
    Term chain = false;
    for (int i = 0; i < 500; ++i)
        chain = chain || code == std::to_string(i);
    EXPECT_THAT(db.from(entries).where(chain).ids(), ElementsAre(1, 2, 6));
}

TEST_F(Queries, StreamingReadsOnlyWhatIsNamedAndEndsCleanlyWhenTheVisitorThrows)
{
    const Entry row = *db.from(entries).only({&Entry::name}).first();
    // No differences from an entry with just this name means that the columns not asked for were
    // left blank. The row version is still read.
    EXPECT_EQ(differences(row, Entry{.name = "émile"}).size(), 0);
    EXPECT_EQ(row.rowVersion, rows[0].rowVersion);

    // A second query on the same connection is refused during a stream, and that error passes out
    // through the visitor.
    EXPECT_THAT([&] { db.from(entries).each([&](const Entry&) { db.from(history).count(); }); },
                Says<Error>("while it streams"));
    // Removing the rows through another connection shows that the broken-off stream let go of its
    // read.
    EXPECT_EQ(db.connect().from(entries).remove(), 6) << "no read stays open";
    EXPECT_EQ(db.from(entries).count(), 0);
}

TEST_F(Queries, MistakenTermsAreRefusedBeforeTheyReachTheEngine)
{
    // In turn: text against a number, a date among numbers, a number as a condition, capitals of a
    // number, and a column name with a quote in it.
    for (const Term& mistake : {code == 1, day.in({1}), Term(amount), upper(amount) == "", col("x\" OR 1 --") == 1}) {
        EXPECT_THAT([&] { db.from(entries).where(mistake).count(); },
                    testing::ThrowsMessage<Error>(testing::ContainsRegex("mixes values|names a column")));
        // typeOf() finds the same mistakes from the record type alone, without a database.
        EXPECT_THROW(typeOf(!mistake, type), Error);
    }
}

struct Amount : Record {
    RECORD(Amount);
    COLUMN(value, Number<18, 2>);
};

TEST(Sums, AMillionAmountsAddUpToTheCentAndTooMuchIsAnError)
{
    const Table<Amount> amounts{"amounts"};
    const TestDatabase db{{1, {&amounts}}};
    std::vector<Amount> rows;
    // The amounts run from 1,000,000,000.00 upwards in steps of one cent. Their sum is about 10 to
    // the 17th cents, more than a double can count exactly, so adding in floating point could lose
    // cents.
    for (int cents = 1; cents <= 1'000'000; ++cents)
        rows.push_back({.value = Decimal::fromScaled(99'999'999'999 + cents, 2)});
    db.insertAll(amounts, rows);
    EXPECT_EQ(db.from(amounts).sum(&Amount::value), 1'000'004'999'995'000.00_d);
    // Leaves out the first two amounts, 1,000,000,000.00 and 1,000,000,000.01, so the sum falls by
    // 2,000,000,000.01.
    EXPECT_EQ(db.from(amounts).where(rowId() > 2).sum(&Amount::value), 1'000'002'999'994'999.99_d);

    // This is the largest value the column holds. Ten of them come to nearly 10 to the 19th cents,
    // beyond a signed 64-bit integer, and the sum must fail rather than wrap round.
    db.from(amounts).limit(10).update({{&Amount::value, 9'999'999'999'999'999.99_d}});
    EXPECT_THAT([&] { db.from(amounts).sum(&Amount::value); }, Says<StoreError>("too large"));
}

} // namespace
} // namespace talvs::store_test
