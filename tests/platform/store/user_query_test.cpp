/*
 * Runs queries as a user would fill in their boxes and compares the rows, as lines of text, with
 * those of SQL written by hand or with lists worked out from the fixture's five entries and two
 * accounts. The handwritten SQL goes straight to sqlite3 or libpq through plainSql, so a mistake
 * in the store's own query building cannot hide in both sides. The lines() function brings the
 * results of runUserQuery to the same form. Bad queries must fail with a message that names the
 * box. The last test stands apart from the fixture and takes a result file through writing,
 * reopening and replacement.
 */
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "platform/store/result_file.h"
#include "platform/store/user_query.h"
#include "support/temp_folder.h"
#include "tables.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <fstream>

namespace talvs::store_test {
namespace {

/// The rows of a select written by hand, run on the engine itself: each row its columns joined by "|".
std::vector<std::string> plainSql(const Database& db, const std::string& sql)
{
    std::vector<std::string> rows;
    if (testPostgres().empty()) {
        sqlite3* handle = nullptr;
        // This second connection reads the store's file, so it sees what the store has committed
        // and nothing it may still hold open.
        sqlite3_open_v2((db.directory() / store::sqliteFile).c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        // A failed check does not return, so the handles below are still released; a statement
        // that could not be prepared yields no rows.
        EXPECT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
            << sqlite3_errmsg(handle);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string line;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                // A null column becomes an empty string. The text is copied at once because
                // SQLite's pointer holds only until the next step.
                line += std::string(i ? "|" : "") + (text ? text : "");
            }
            rows.push_back(line);
        }
        sqlite3_finalize(statement);
        sqlite3_close(handle);
        return rows;
    }
    PGconn* connection = PQconnectdb(store::readConnectionFile(db.directory()).c_str());
    PGresult* result = PQexec(connection, sql.c_str());
    EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(connection);
    for (int row = 0; row < PQntuples(result); ++row) {
        std::string line;
        // PQgetvalue gives an empty string for a null, so both engines write a null the same way.
        for (int i = 0; i < PQnfields(result); ++i)
            line += std::string(i ? "|" : "") + PQgetvalue(result, row, i);
        rows.push_back(line);
    }
    PQclear(result);
    PQfinish(connection);
    return rows;
}

// Writes a result in the form of plainSql. A number takes the decimal places of its column, so
// 15.5 in a column of two places becomes "15.50"; a text goes in as it is, and other kinds as they
// are displayed.
std::vector<std::string> lines(const UserQueryResult& result)
{
    std::vector<std::string> rows;
    for (const auto& row : result.rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line +=
                (i ? "|" : "") + (row[i].type() == Value::Type::Number ? row[i].number().text(result.columns[i].places)
                                  : row[i].type() == Value::Type::Text ? row[i].text()
                                                                       : row[i].display());
        rows.push_back(line);
    }
    return rows;
}

// The rows get the ids 1 to 5 in the order given, which is the order expected wherever a query
// asks for none. A1 and B2 come twice, to form groups; C3 has no account, to leave a gap in a left
// join; and "ab" has neither day nor units and is the one name in small letters. Changing a row
// here changes the expected lists of several tests.
class UserQueries : public StoreTest {
protected:
    UserQueries()
    {
        add({
            {.code = "A1", .name = "Adams", .amount = 10, .units = 3, .day = Date(2026, 3, 1), .paid = true},
            {.code = "B2", .name = "Baker", .amount = 20, .units = 1, .day = Date(2026, 3, 2)},
            {.code = "A1", .name = "Chase", .amount = 5.5_d, .units = 4, .day = Date(2026, 3, 9), .paid = true},
            {.code = "C3", .name = "ab", .amount = 1, .units = 0},
            {.code = "B2", .name = "Dent", .amount = 7, .units = 3, .day = Date(2026, 2, 28)},
        });
        std::vector<Account> accountRows{{.code = "A1", .name = "Cash", .rate = 1.5_d},
                                         {.code = "B2", .name = "Bank", .rate = 2}};
        db.insertAll(accounts, accountRows);
    }
};

// The select must name its columns in the order of the query's fields, since whole lines are
// compared.
struct Case {
    UserQueryText query;
    std::string sql;
};

// Each query's rows equal those of the same select written by hand. Ties fall to the row id in both.
TEST_F(UserQueries, GiveTheRowsOfTheSameSelectWrittenByHand)
{
    // The handwritten selects spell out the order that runUserQuery adds by itself: _id where no
    // order is given, _id DESC after a descending name, and the group's code after GROUP BY. In
    // the totals A1 has 2 rows and 3 + 4 = 7 units, B2 has 2 rows and 1 + 3 = 4, and C3 has 1 row
    // and 0. HAVING therefore keeps A1 and B2, whose equal counts leave the order to the code. The
    // left join gives "ab" a blank account, which coalesce matches.
    const std::vector<Case> cases{
        {{.fields = "code, name", .tables = "entries", .where = "units >= 3"},
         "SELECT code, name FROM entries WHERE units >= 3 ORDER BY _id"},
        {{.fields = "name", .orderBy = "name DESC", .tables = "entries"},
         "SELECT name FROM entries ORDER BY name DESC, _id DESC"},
        // Worked out over the rows read: no term of the store has len().
        {{.fields = "upper(name) AS big", .orderBy = "len(name), name", .tables = "entries", .where = "len(name) > 4"},
         "SELECT upper(name) FROM entries WHERE length(name) > 4 ORDER BY length(name), name, _id"},
        {{.fields = "entries.name, accounts.name AS account",
          .tables = "entries JOIN accounts ON entries.code = accounts.code"},
         "SELECT e.name, a.name FROM entries e JOIN accounts a ON e.code = a.code ORDER BY e._id"},
        {{.fields = "entries.name, accounts.name AS account",
          .tables = "entries LEFT JOIN accounts ON entries.code = accounts.code"},
         "SELECT e.name, coalesce(a.name, '') FROM entries e LEFT JOIN accounts a ON e.code = a.code ORDER BY e._id"},
        {{.fields = "entries.name, accounts.name AS account",
          .tables = "entries, accounts",
          .where = "entries.code = accounts.code and accounts.name $ \"Bank\""},
         "SELECT e.name, a.name FROM entries e, accounts a WHERE e.code = a.code AND a.name = 'Bank' ORDER BY e._id"},
        {{.fields = "code, count() AS n, sum(units) AS units", .groupBy = "code", .tables = "entries"},
         "SELECT code, count(*), sum(units) FROM entries GROUP BY code ORDER BY code"},
        // A call shorter than the name that stands in for its total
        {{.fields = "code, sum(1) AS one, sum(units) AS units", .groupBy = "code", .tables = "entries"},
         "SELECT code, sum(1), sum(units) FROM entries GROUP BY code ORDER BY code"},
        {{.fields = "code, count(*) AS n",
          .groupBy = "code",
          .orderBy = "n DESC, code",
          .tables = "entries",
          .having = "count() > 1"},
         "SELECT code, count(*) FROM entries GROUP BY code HAVING count(*) > 1 ORDER BY count(*) DESC, code"},
        {{.fields = "code", .orderBy = "code", .tables = "entries", .distinct = true},
         "SELECT DISTINCT code FROM entries ORDER BY code"},
        {{.fields = "name", .orderBy = "name", .tables = "entries", .top = 2},
         "SELECT name FROM entries ORDER BY name, _id LIMIT 2"},
        {{.fields = "name",
          .orderBy = "name",
          .tables = "entries",
          .where = "inlist(code, \"A1\", \"C3\") or not paid"},
         "SELECT name FROM entries WHERE code IN ('A1', 'C3') OR paid = 0 ORDER BY name, _id"},
        {{.fields = "max(name) AS last, min(code) AS first", .tables = "entries"},
         "SELECT max(name), min(code) FROM entries"},
    };
    for (const Case& c : cases) {
        std::string sql = c.sql;
        // PostgreSQL does not compare a boolean with the number 0, while SQLite keeps a flag as a
        // number, so this one comparison is reworded for the server.
        if (!testPostgres().empty())
            sql = replaced(sql, "paid = 0", "paid = false");
        EXPECT_EQ(lines(runUserQuery(db, c.query)), plainSql(db, sql)) << c.query.fields << " / " << c.sql;
    }
}

// SQL's BETWEEN, IN, IS NULL and NOT, compiled into the store's own terms, give the rows of the same select.
TEST_F(UserQueries, TakeTheComparisonsOfSqlAsTheEngineWouldWorkThemOut)
{
    // Expected by hand: the first case gives Adams and Dent, as Baker is shut out by name; the
    // second Adams, Chase and ab; the third Baker and ab; the fourth Baker, ab and Dent. IS NULL
    // means a blank value here, so an unticked flag counts as null and an empty text would too,
    // which is why the select says NOT paid and name <> ''. A bare paid reads the same on both
    // engines, so nothing is reworded in the loop.
    const std::vector<Case> cases{
        {{.fields = "name", .tables = "entries", .where = "units BETWEEN 1 AND 3 and name NOT IN ('Baker', 'ab')"},
         "SELECT name FROM entries WHERE units BETWEEN 1 AND 3 AND name NOT IN ('Baker', 'ab') ORDER BY _id"},
        {{.fields = "name", .tables = "entries", .where = "code in (\"A1\", \"C3\") or units not between 1 and 3"},
         "SELECT name FROM entries WHERE code IN ('A1', 'C3') OR units NOT BETWEEN 1 AND 3 ORDER BY _id"},
        {{.fields = "name", .tables = "entries", .where = "not (units in (3, 4) or paid)"},
         "SELECT name FROM entries WHERE NOT (units IN (3, 4) OR paid) ORDER BY _id"},
        {{.fields = "name", .tables = "entries", .where = "paid is null and name is not null"},
         "SELECT name FROM entries WHERE NOT paid AND name <> '' ORDER BY _id"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lines(runUserQuery(db, c.query)), plainSql(db, c.sql)) << c.query.where;

    // The report dates as the clerk types them; ab's entry has no units, and a blank is what IS NULL finds.
    const UserQueryResult dated = runUserQuery(
        db, {.fields = "name", .tables = "entries", .where = "day between sdate and fdate or units is null"},
        {{"sdate", Date(2026, 3, 1)}, {"fdate", Date(2026, 3, 2)}});
    // Adams on 1 March and Baker on 2 March lie on the two limits, which BETWEEN includes. Chase
    // on 9 March and Dent on 28 February fall outside. The names sdate and fdate are no columns;
    // their values come from the third argument.
    EXPECT_EQ(lines(dated), (std::vector<std::string>{"Adams", "Baker", "ab"}));
}

// LIKE heeds case on both engines, as = does, whether the store or the rows read work it out.
TEST_F(UserQueries, MatchLikeByOneRuleOnBothEngines)
{
    using Names = std::vector<std::string>;
    // SQLite's own LIKE ignores the case of plain letters and PostgreSQL's does not, so 'A%'
    // beside 'a%' shows which rule holds. An underscore stands for exactly one character: '_a%'
    // finds Baker but not ab, whose second letter is b. A pattern without wildcards has to match
    // the whole name.
    const std::vector<std::pair<std::string, Names>> cases{
        {"name LIKE 'A%'", {"Adams"}},
        {"name like 'a%'", {"ab"}},
        {"upper(name) like 'A%'", {"Adams", "ab"}},
        {"name like '%a%'", {"Adams", "Baker", "Chase", "ab"}},
        {"name like 'Dent'", {"Dent"}},
        {"name like 'dent'", {}},
        {"name like '%'", {"Adams", "Baker", "Chase", "ab", "Dent"}},
        {"name like '_a%'", {"Baker"}},
        {"name like '%e'", {"Chase"}},
        {"name not like '%e%'", {"Adams", "ab"}},
        {"code like 'A_' and name like 'C%'", {"Chase"}},
    };
    for (const auto& [where, names] : cases) {
        EXPECT_EQ(lines(runUserQuery(db, {.fields = "name", .tables = "entries", .where = where})), names) << where;
        // The same worked out over the rows read, beside a condition that the store has no term for.
        EXPECT_EQ(
            lines(runUserQuery(db, {.fields = "name", .tables = "entries", .where = where + " and len(name) > 0"})),
            names)
            << where;
    }
}

TEST_F(UserQueries, WorkOutTotalsTopsAndVariablesAsAClerkWouldByHand)
{
    // Amounts 10 + 5.50 of A1 and 20 + 7 of B2; the average of A1's units is (3 + 4) / 2.
    const UserQueryResult totals = runUserQuery(db,
                                                {.fields = "code, sum(amount) AS total, avg(units) AS average",
                                                 .groupBy = "code",
                                                 .tables = "entries",
                                                 .where = "day >= sdate and day <= fdate"},
                                                {{"sdate", Date(2026, 2, 28)}, {"fdate", Date(2026, 3, 31)}});
    // C3 is missing because its entry has no day and so fails the date condition. B2's average is
    // (1 + 3) / 2, written with one decimal place like A1's 3.5.
    EXPECT_EQ(lines(totals), (std::vector<std::string>{"A1|15.50|3.5", "B2|27.00|2.0"}));
    EXPECT_EQ(totals.columns[1].kind, Kind::Number);
    EXPECT_EQ(totals.columns[1].places, 2); // a sum of money keeps its cents

    // Top with Percent is that share of the rows, rounded up: 40% of 5 is 2, 50% of 5 is 2.5 and so 3.
    const auto top = [&](Decimal share, bool percent) {
        // Without an order the choice of rows is left open to the reader, so the number of rows
        // alone is compared.
        return runUserQuery(db, {.fields = "name", .tables = "entries", .top = share, .percent = percent}).rows.size();
    };
    EXPECT_EQ(top(40, true), 2u);
    EXPECT_EQ(top(50, true), 3u);
    // The fraction is cut off, not rounded: 2.75 would otherwise give 3.
    EXPECT_EQ(top(2.75_d, false), 2u); // a whole number of rows
    // A top of 0 sets no limit, even as a percentage.
    EXPECT_EQ(top(0, true), 5u);

    // Totals over no rows give one row; fields take the kinds and widths of their columns.
    const UserQueryResult none =
        runUserQuery(db, {.fields = "count() AS n, sum(amount) AS total", .tables = "entries", .where = "units > 99"});
    // SQL's own sum over no rows is null; here it is a zero with the places of the amount.
    EXPECT_EQ(lines(none), (std::vector<std::string>{"0|0.00"}));
    const UserQueryResult all = runUserQuery(db, {.fields = "*", .tables = "accounts"});
    // Stops the test here if the count is wrong, since the next lines reach into the columns by
    // index.
    ASSERT_EQ(all.columns.size(), 3u);
    EXPECT_EQ(all.columns[1].width, 4);
    EXPECT_EQ(all.columns[2].places, 2);
}

TEST_F(UserQueries, RefuseABadBoxByItsNameAndPlace)
{
    // Each message begins with the caption of the box, so a fault in where is reported under "How
    // Related" and one in tables under "Table Names". Places count from 1 within that box: in
    // "code, nosuch" the unknown name begins at character 7, and in "sum(name)" the argument
    // begins at character 5. A similar name is suggested when there is one, as name for nmae, and
    // left out for nosuch. The expected texts are parts of the messages; where just "Fields: " or
    // "How Related: " stands, the test fixes the box and leaves the wording free.
    const std::vector<std::pair<UserQueryText, std::string>> cases{
        {{.tables = "entries"}, "Fields: Fields are required"},
        {{.fields = "code"}, "Table Names: Table names are required"},
        {{.fields = "code", .tables = "nosuch"}, "Table Names: The table \"nosuch\" is not known (at character 1"},
        {{.fields = "code, nosuch", .tables = "entries"}, "Fields: The name \"nosuch\" is not known (at character 7"},
        {{.fields = "code, nmae", .tables = "entries"},
         "Fields: The name \"nmae\" is not known; the nearest known name is name (at character 7"},
        {{.fields = "code", .tables = "entries", .where = "entries.unit > 1"},
         "How Related: The name \"entries.unit\" is not known; the nearest known name is entries.units"},
        {{.fields = "code", .tables = "entires"},
         "Table Names: The table \"entires\" is not known; the nearest known table is entries (at character 1"},
        {{.fields = "code", .tables = "entries", .where = "name like"}, "How Related: A value is missing (at the end"},
        {{.fields = "code, name AS code", .tables = "entries"}, "Fields: The field name code is given twice"},
        {{.fields = "code, name", .groupBy = "code", .tables = "entries"},
         "Fields: The field name is neither a total nor named in Group By (at character 7"},
        {{.fields = "code", .tables = "entries", .where = "code = "}, "How Related: A value is missing"},
        {{.fields = "code", .tables = "entries", .where = "sum(units) > 1"}, "How Related: A total such as sum()"},
        {{.fields = "code", .tables = "entries, entries"}, "Table Names: The table entries is named twice"},
        {{.fields = "code", .tables = "entries JOIN accounts"}, "Table Names: ON and the join's condition are missing"},
        {{.fields = "sum(max(units))", .tables = "entries"}, "Fields: A total cannot hold another total"},
        {{.fields = "code", .orderBy = "code, ", .tables = "entries"}, "Order By: A name or an expression is missing"},
        // Found only when the rows are read: the places are those of the box.
        {{.fields = "code, name + 1", .tables = "entries"}, "Fields: "},
        {{.fields = "sum(name)", .tables = "entries"}, "Fields: Only numbers can be totalled here (at character 5"},
        {{.fields = "code", .tables = "entries", .where = "units > 1 and len(name) + \"x\" > 1"}, "How Related: "},
    };
    for (const auto& [query, message] : cases)
        EXPECT_THAT([&] { runUserQuery(db, query); }, Says<UserQueryError>(message)) << message;
}

TEST(ResultFiles, HoldTheirRowsAndReplaceOnlyAResult)
{
    const TempFolder folder;
    const auto file = folder.path() / "quertemp.db";
    const std::vector<ColumnInfo> columns{{.name = "ok", .kind = Kind::Flag},
                                          {.name = "name", .kind = Kind::Text, .width = 10},
                                          {.name = "amount", .kind = Kind::Number, .width = 12, .places = 2},
                                          {.name = "day", .kind = Kind::Date}};
    // Each row gives its values in the order of the columns. The quotes in the second name and its
    // empty date test what the file can hold.
    ResultFile result = ResultFile::create(
        file, columns, {{false, "Adams", 12.5_d, Date(2026, 3, 1)}, {false, "O'Hara \"x\"", -1, Date()}});
    // The alias is the file's name without folder or extension.
    EXPECT_EQ(result.alias(), "quertemp");
    ASSERT_EQ(result.rows().size(), 2u);

    // A tick and a new row go to the file at once.
    AnyRecord ticked = result.rows()[1];
    ticked.set("ok", true);
    // The tick is set on a record of its own and handed back with the column to write, so the
    // other columns are not named for writing.
    result.write({&ticked.record()}, {"ok"});
    // The record has to be of the result's own type; the columns not set here stay blank.
    AnyRecord added(result.sharedType());
    added.set("name", "Zed");
    result.append(added.record());

    // Opened afresh while the first result is still there, so the checks below see what reached
    // the file and not the rows that the first one holds in memory.
    const ResultFile reread = ResultFile::open(file);
    ASSERT_EQ(reread.rows().size(), 3u);
    EXPECT_EQ(reread.rows()[0].get("amount"), Value(12.5_d));
    EXPECT_EQ(reread.rows()[0].get("day"), Value(Date(2026, 3, 1)));
    EXPECT_EQ(reread.rows()[1].get("name"), Value("O'Hara \"x\""));
    EXPECT_TRUE(reread.rows()[1].get("ok").flag());
    EXPECT_EQ(reread.rows()[2].get("name"), Value("Zed"));

    // Another result replaces it; a file that is no result is refused and kept as it was.
    ResultFile::create(file, columns, {});
    // The three rows are gone although the same path and columns were used: creating a result
    // starts again from the rows given, here none.
    EXPECT_TRUE(ResultFile::open(file).rows().empty());
    const auto letter = folder.path() / "letter.db";
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // create looks at it.
    std::ofstream(letter) << "Dear Sir";
    EXPECT_THAT([&] { ResultFile::create(letter, columns, {}); },
                Says<Refusal>("The file " + letter.string() + " is not a result of a query, so it is not replaced."));
    // The refusal has to come before the file is opened for writing, or the letter would already
    // be emptied.
    EXPECT_EQ(readFile(letter), "Dear Sir");
    EXPECT_FALSE(isResultFile(letter));
}

} // namespace
} // namespace talvs::store_test
