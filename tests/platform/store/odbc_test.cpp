/*
 * Runs ODBC connections against a live database and checks how values are bound, how transactions
 * end, when a log-in is asked for and what errors carry. The fixture makes table t through its own
 * connection, the tests write to it there or through a second connection, and all() reads it back
 * in the order of n.
 */
#include "platform/store/odbc.h"
#include "support/odbc_server.h"

#include <gmock/gmock.h>

namespace talvs::odbc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class OdbcTest : public testing::Test {
protected:
    OdbcTest() { server.execute("CREATE TABLE t (n integer, words text, day date)"); }

    std::vector<Row> all() const { return server.query("SELECT n, words, day FROM t ORDER BY n"); }

    // Must stay above server: members are built in this order and destroyed in reverse, so the
    // connection closes before the database object goes.
    OdbcDatabase database;
    Connection server = database.connect();
};

TEST_F(OdbcTest, EveryValueIsBoundAndAnAbsentOneComesBackAsNothing)
{
    // Pasted into the statement, the quote in this text would end the literal and the rest would
    // run as SQL. Bound, it comes back letter for letter.
    const std::string hostile = "it's \"quoted\"'); DROP TABLE t; --";
    EXPECT_EQ(
        server.execute("INSERT INTO t (n, words, day) VALUES (?, ?, ?)", {std::int64_t{1}, hostile, Date(2026, 3, 11)}),
        1);
    // Both nullptr and an empty Date are stored as NULL and so come back as nullopt.
    server.execute("INSERT INTO t (n, words, day) VALUES (?, ?, ?)", {std::int64_t{2}, nullptr, Date()});
    server.execute("INSERT INTO t (n, words) VALUES (?, ?)", {std::int64_t{3}, std::string(700, 'x')});

    const std::vector<Row> rows = all();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_THAT(rows[0],
                ElementsAre(Optional(std::string("1")), Optional(hostile), Optional(std::string("2026-03-11"))));
    EXPECT_THAT(rows[1], ElementsAre(Optional(std::string("2")), std::nullopt, std::nullopt));
    EXPECT_EQ(rows[2][1], std::string(700, 'x')) << "a value longer than a fetch's chunk";
    EXPECT_EQ(server.query("SELECT n FROM t WHERE words = ?", {hostile}).size(), 1U);
}

TEST_F(OdbcTest, ATransactionIsWholeOrNotAtAll)
{
    // The first insert succeeds and the second fails, so an empty table afterwards shows that the
    // first was undone.
    EXPECT_THROW(server.transaction([&] {
        server.execute("INSERT INTO t (n) VALUES (?)", {std::int64_t{1}});
        server.execute("INSERT INTO no_such_table (n) VALUES (?)", {std::int64_t{2}});
    }),
                 OdbcError);
    EXPECT_TRUE(all().empty());
    server.transaction([&] { server.execute("INSERT INTO t (n) VALUES (?)", {std::int64_t{3}}); });
    EXPECT_EQ(all().size(), 1U);
    server.execute("INSERT INTO t (n) VALUES (?)", {std::int64_t{4}});
    // A second connection sees only what is committed, so it finds row 4 only if that insert was
    // not left in an open transaction.
    EXPECT_EQ(database.connect().query("SELECT n FROM t").size(), 2U) << "autocommit is back on";
}

TEST_F(OdbcTest, TheLogInIsAskedOnlyWhenTheDataSourceHasNone)
{
    std::vector<std::string> asked;
    const AskCredentials ask = [&](const std::string& dataSource) -> std::optional<Credentials> {
        asked.push_back(dataSource);
        return Credentials{database.user(), "secret"};
    };
    EXPECT_TRUE(definesUser(OdbcDatabase::dataSource));
    EXPECT_FALSE(definesUser(OdbcDatabase::anonymous));
    Connection::open(OdbcDatabase::dataSource, ask);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Connection::open(OdbcDatabase::anonymous, ask).query("SELECT current_user").at(0).at(0), database.user());
    EXPECT_THAT(asked, ElementsAre(OdbcDatabase::anonymous));

    // Giving no credentials ends the attempt with an error instead of trying without them.
    EXPECT_THROW(Connection::open(OdbcDatabase::anonymous, [](const std::string&) { return std::nullopt; }), OdbcError);
}

TEST_F(OdbcTest, ABadNameOrAMissingDatabaseIsRefused)
{
    // A semicolon, brace or equals sign could change the connection string the name goes into, so
    // such names are refused as a Refusal and not as a driver's error.
    for (const char* name : {"", "talvs_test;DATABASE=postgres", "talvs_test}", "a=b"})
        EXPECT_THROW(Connection::open(name, {}), Refusal) << name;
    // Whether the data source exists has to be settled before the user is asked for anything.
    EXPECT_THROW(Connection::open("talvs_undefined",
                                  [](const std::string&) -> std::optional<Credentials> {
                                      ADD_FAILURE() << "a log-in is asked for a data source that is not there";
                                      return std::nullopt;
                                  }),
                 OdbcError);
    try {
        Connection::open(OdbcDatabase::missing, {});
        ADD_FAILURE() << "connected to a database that is not there";
    } catch (const OdbcError& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("talvs_no_such_database"));
    }
}

TEST_F(OdbcTest, AConnectionStringConnectsAndARefusalCarriesTheDriversNumberAndState)
{
    const Connection byString = Connection::connect(std::string("DSN=") + OdbcDatabase::dataSource + ";");
    byString.execute("INSERT INTO t (n) VALUES (?)", {std::int64_t{7}});
    EXPECT_EQ(all().size(), 1U);
    try {
        Connection::connect("DSN=talvs_no_such_source;");
        ADD_FAILURE() << "connected to a data source that is not defined";
    } catch (const OdbcError& failure) {
        EXPECT_EQ(failure.state(), "IM002") << "the driver manager's: no such data source";
    }
    try {
        byString.execute("INSERT INTO no_such_table (n) VALUES (1)");
        ADD_FAILURE() << "wrote to a table that is not there";
    } catch (const OdbcError& failure) {
        // PostgreSQL's state for a table that does not exist.
        EXPECT_EQ(failure.state(), "42P01");
        EXPECT_NE(failure.number(), 0);
    }
}

} // namespace
} // namespace talvs::odbc
