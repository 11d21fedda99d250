/*
 * Writes rows by every way the tests know, singly, in batches and by queries over whole tables,
 * and checks what the database then holds. Most tests either reread a row by its id or compare
 * dump(db), which lists the rows with their filled columns, with an expected text or with a dump
 * taken before a write that must fail. A test starts with empty tables, so the ids it expects
 * begin at 1. Many checks depend on the order of the steps, because ids, row versions and counters
 * move on with each successful write.
 */
#include "platform/store/write_hook.h"
#include "tables.h"

namespace talvs::store_test {
namespace {

using testing::ElementsAre;
using Writing = StoreTest;

TEST_F(Writing, EveryKindComesBackAsItWasWrittenAndUpdated)
{
    // The values sit at the awkward ends: a leading blank, quotes and a backslash, a large
    // negative amount, the smallest step of the rate, a trailing tab. The picture is given with
    // its length of 5 because it holds zero bytes, which would otherwise end it, and its last
    // blank has to survive.
    const Entry full{.code = " 12",
                     .name = "Zoë \"O'Neil\" \\",
                     .amount = -999'999'999'999.99_d,
                     .rate = 0.0001_d,
                     .units = -99'999,
                     .day = Date(2026, 12, 25),
                     .stamp = DateTime(Date(2026, 1, 2), 23, 59, 58),
                     .paid = true,
                     .note = "one\ntwo\t",
                     .picture = std::string("\0\xFF \0 ", 5),
                     .class_ = "A",
                     .hours = {0, 100, 0.05_d}};
    std::vector<Entry> rows = add({full, {}});
    EXPECT_EQ(differences(*db.reread(entries, 1), full).size(), 0);
    EXPECT_EQ(differences(*db.reread(entries, 2), Entry{}).size(), 0);

    // The fields come from the first argument and the row's identity from the second, so the two
    // rows trade contents but keep their ids. Updating thus has to blank each column of row 1 as
    // well as fill each one of row 2.
    rows = {copyByName<Entry>(Entry{}, rows[0]), copyByName<Entry>(full, rows[1])};
    db.updateAll(entries, rows);
    EXPECT_EQ(differences(*db.reread(entries, 1), Entry{}).size(), 0);
    EXPECT_EQ(differences(*db.reread(entries, 2), full).size(), 0);
}

TEST_F(Writing, RowsAreFittedToTheirColumns)
{
    // The name is 6 bytes: a, a zero byte, b, a byte that is not valid UTF-8, and two blanks. The
    // two bad bytes become replacement characters and the blanks go. Halves are rounded away from
    // zero, so -1.005 becomes -1.01 at two places and 1.00005 becomes 1.0001 at four.
    const Entry row = db.insert(
        entries, {.code = "éééééé   ", .name = std::string("a\0b\xE9  ", 6), .amount = -1.005_d, .rate = 1.00005_d});
    // The row handed back by insert has to show the fitted values too, not those that were passed
    // in.
    for (const Entry& seen : {row, *db.reread(entries, row.rowId)}) {
        EXPECT_EQ(seen.code, "éééééé");
        EXPECT_EQ(seen.name, "a\uFFFDb\uFFFD");
        EXPECT_EQ(seen.amount, -1.01_d);
        EXPECT_EQ(seen.rate, 1.0001_d);
    }
    // The rate is rounded before its size is judged: 9999.99995 becomes 10000, which no longer
    // fits. The blank row ahead of it in the batch is not kept either, as the count below shows.
    EXPECT_THAT([&] { add({{}, {.rate = 9999.99995_d}}); }, Says<Refusal>("too large for rate"));
    EXPECT_THAT([&] { add({{.units = -100'000}}); }, Says<Refusal>("too large for units"));
    EXPECT_EQ(db.from(entries).count(), 1);
}

/// Whatever the way in, a text longer than its column is refused before anything is written, naming the table and
/// the column; widths count characters, and trailing blanks do not count. Only a column declared a cut copy is cut.
TEST_F(Writing, ATextTooLongForItsColumnIsRefusedNamingTheTableAndTheColumn)
{
    const std::string seven = "ABCDEFG";
    std::vector<Entry> rows = add({{.code = "A", .name = "Ann"}, {.code = "B"}});
    const std::string before = dump(db);

    std::vector<Entry> many(300);
    // The fault is in the last of 300 rows, so a batch written piece by piece without being undone
    // would leave earlier rows behind.
    many.back().code = seven;
    Entry longer = rows[0];
    longer.name = std::string(21, 'n');
    std::vector<Entry> both = rows;
    // Six characters that fit, followed by seven more: the whole text is refused, not cut after
    // the sixth.
    both[1].code = "éééééé" + seven;
    struct Way {
        std::string name;
        std::string refused; // the column and the table
        std::function<void()> write;
    };
    const std::vector<Way> ways{
        {"insert", "code of entries", [&] { db.insert(entries, {.code = seven}); }},
        {"a batch of inserts, the last too long", "code of entries", [&] { db.insertAll(entries, many); }},
        {"update", "name of entries", [&] { db.update(entries, longer); }},
        {"update of named columns", "name of entries",
         [&] {
             db.overwrite(entries, longer, {&Entry::name, &Entry::paid});
         }},
        {"a batch of updates", "code of entries", [&] { db.updateAll(entries, both); }},
        {"a query's update to a constant", "code of entries",
         [&] {
             db.from(entries).update({{&Entry::code, seven}});
         }},
        {"a query's update to a term", "code of entries",
         [&] {
             // The length is known only from the stored row: "A" and six more characters make
             // seven.
             db.from(entries).update({{&Entry::code, col(&Entry::code) + "éééééé"}});
         }},
        {"a query's copy", "code of history",
         [&] {
             // "Ann" and "1234" make seven characters, while the second row's blank name gives
             // four. One row that does not fit refuses the whole copy.
             db.from(entries).copyTo(history, {{&Entry::code, col(&Entry::name) + "1234"}});
         }},
    };
    for (const Way& way : ways) {
        EXPECT_THAT(way.write, Says<Refusal>("is too long for " + way.refused + ", which holds")) << way.name;
        EXPECT_EQ(dump(db), before) << way.name;
    }
    EXPECT_THAT([&] { db.insert(entries, {.code = seven}); }, Says<Refusal>("The text \"ABCDEFG\" is too long"));

    // Six characters of two bytes each, and blanks after them, fit; so does a query's text that is short enough.
    db.insert(entries, {.code = "éééééé  "});
    EXPECT_EQ(
        db.from(entries).where(col(&Entry::code) == Term("A")).update({{&Entry::code, col(&Entry::code) + "BCDEF"}}),
        1);
    // "A" and "BCDEF" make six characters, exactly the width, so the limit itself is allowed.
    EXPECT_EQ(db.reread(entries, rows[0].rowId)->code, "ABCDEF");

    // In memory a column refuses it too, naming the column alone.
    AnyRecord row(recordType<Entry>());
    EXPECT_THAT([&] { row.set("code", seven); }, Says<Refusal>("is too long for code, which holds 6 characters"));
    EXPECT_THAT([&] { copyByName<Account>(Entry{.code = seven}); }, Says<Refusal>("too long for code,"));
}

/// A cut copy keeps the beginning of a longer text, by whatever way it comes.
TEST_F(Writing, AColumnDeclaredACutCopyIsCutToItsWidth)
{
    add({{.code = "A", .name = "Émile Zola "}});
    EXPECT_EQ(db.insert(accounts, {.name = "Bankers"}).name, "Bank");
    // The first four characters are "Abc " with a blank at the end, which is then dropped, so
    // three remain.
    Account account = copyByName<Account>(Entry{.name = "Abc def"});
    EXPECT_EQ(account.name, "Abc");
    db.insert(accounts, account);
    // "Émile Zola" is cut to "Émil": four characters, though five bytes.
    db.from(entries).copyTo(accounts);
    // The term is worked out first and cut afterwards: "Abc" and "defgh" make "Abcdefgh", of which
    // "Abcd" stays.
    db.from(accounts)
        .where(col(&Account::name) == Term("Abc"))
        .update({{&Account::name, col(&Account::name) + "defgh"}});
    EXPECT_EQ(dump(db), "entries 1: code=A name=Émile Zola\n"
                        "accounts 1: name=Bank\n"
                        "accounts 2: name=Abcd\n"
                        "accounts 3: code=A name=Émil\n");
}

TEST_F(Writing, IdsAreNeverReused)
{
    db.removeAll(entries, add({{}, {}}));
    // The table is empty again and the connection is another one, so the 3 has to come from a
    // counter kept in the database.
    EXPECT_EQ(db.connect().insert(entries, {}).rowId, 3);
}

TEST_F(Writing, ARowThatChangedOrWentMeanwhileIsRefusedWithTheRestOfItsBatch)
{
    std::vector<Entry> mine = add({{.code = "A"}, {.code = "B"}});
    Entry theirs = mine[1];
    theirs.name = "theirs";
    // This raises the version of row 2 behind the back of mine[1], while mine[0] stays current.
    db.connect().update(entries, theirs);
    const std::string before = dump(db);

    mine[0].units = mine[1].units = 7;
    EXPECT_THAT([&] { db.updateAll(entries, mine); }, Says<Stale>("was changed"));
    EXPECT_THROW(db.removeAll(entries, mine), Stale);
    EXPECT_THROW(db.recheck(entries, mine), Stale);
    EXPECT_EQ(dump(db), before);
    // Succeeds because the refused batch changed neither row 1 nor the version held in mine[0].
    db.update(entries, mine[0]);

    // An overwrite skips the comparison of versions but writes just the columns named, so the
    // other user's name stays beside the new units.
    db.overwrite(entries, mine[1], {&Entry::units});
    EXPECT_EQ(db.reread(entries, 2)->name, "theirs");
    EXPECT_EQ(db.reread(entries, 2)->units, 7);
    EXPECT_THROW(db.update(entries, mine[1]), Stale) << "its name is still out of date";

    db.from(entries).remove();
    // Even an overwrite needs its row to be there.
    EXPECT_THAT([&] { db.overwrite(entries, mine[0], {&Entry::units}); }, Says<Stale>("deleted"));
}

TEST_F(Writing, APostingThatFailsAtAnyStepLeavesNothing)
{
    const Setting<Date> payday{"payday"};
    add({{.code = "A"}, {.code = "B"}});
    const auto post = [&] {
        db.insert(accounts, {.code = std::to_string(db.draw("account"))});
        // Has to come before the copy, since the last check counts the paid rows in history: both
        // entries are ticked, copied, and only then is one of them removed.
        db.from(entries).update({{&Entry::paid, true}});
        db.from(entries).copyTo(history);
        db.remove(entries, *db.from(entries).first());
        db.set(payday, Date(2026, 1, 2));
    };
    const std::string before = dump(db);
    // The posting must reach the hook at least this many times, or the last rounds would throw
    // nothing. A step added to the posting needs a higher number here, or its failure goes
    // untried.
    constexpr int steps = 7;
    for (int failAt = 1; failAt <= steps; ++failAt) {
        // The count lives in the hook's own copy of step, so each round starts again at 0. The
        // hook goes at the end of the round, and the posting after the loop runs unhindered.
        const WriteHook hook([step = 0, failAt](const std::string&) mutable {
            if (++step == failAt)
                throw Error("failed");
        });
        EXPECT_THAT([&] { db.transaction(post); }, Says<Error>("failed"));
        EXPECT_EQ(dump(db), before) << "at step " << failAt;
        EXPECT_FALSE(Database::anyTransactionOpen());
    }
    db.transaction(post);
    EXPECT_EQ(db.from(history).where(&Entry::paid, true).count(), 2);
}

TEST_F(Writing, RowsOfAFailedTransactionCannotOverwriteThoseThatTookTheirPlace)
{
    Entry lost;
    const auto fail = [&] {
        // Kept outside the transaction, so the record outlives the row, which is rolled back.
        lost = db.insert(entries, {.code = "lost"});
        throw Error("failed");
    };
    EXPECT_THROW(db.transaction(fail), Error);
    // The counter is rolled back with the row, so the same id is given out again. Without that the
    // next check would prove nothing: the id alone cannot tell the two rows apart, and the update
    // must still be refused.
    ASSERT_EQ(db.insert(entries, {.code = "kept"}).rowId, lost.rowId);
    EXPECT_THROW(db.update(entries, lost), Stale);
}

TEST_F(Writing, HalfAnInnerTransactionFailsTheOuterOneButARefusalDoesNot)
{
    const auto halfDone = [&] {
        db.insert(entries, {});
        throw Error("inner");
    };
    // The outer transaction catches the inner error and goes on, yet it fails at its end with that
    // same error, because the inner one had already written a row.
    EXPECT_THAT([&] { db.transaction([&] { EXPECT_THROW(db.transaction(halfDone), Error); }); }, Says<Error>("inner"));
    EXPECT_EQ(dump(db), "");

    db.transaction([&] {
        Entry row = db.insert(entries, {});
        // A version the database does not have makes the copy stale. The refused update has
        // written nothing, so the outer transaction may still commit its insert.
        ++row.rowVersion;
        EXPECT_THROW(db.update(entries, row), Stale);
    });
    EXPECT_EQ(db.from(entries).count(), 1);
}

TEST_F(Writing, TheChangeCountRisesOnceForEachTransactionThatWroteToTheTable)
{
    const Database other = db.connect();
    db.transaction([&] {
        db.removeAll(entries, add({{}, {}}));
        db.from(accounts).remove();
    });
    EXPECT_EQ(other.changeCount(entries), 1);
    // Removing from an empty table touches no row and so does not count, while the insert and the
    // removal of two entries count once together.
    EXPECT_EQ(other.changeCount(accounts), 0);
}

TEST_F(Writing, SettingsKeepTheirTypesAndCountersNeverRepeat)
{
    const Setting<Decimal> markup{"markup", 1.5_d};
    EXPECT_EQ(db.get(markup), 1.5_d);
    const Database other = db.connect();
    // The same name takes a value of another kind each time. The trailing blank is kept, unlike in
    // a column, and an empty date or text comes back as itself and not as a missing setting.
    for (const Value& value : std::vector<Value>{"text ", -0.000000000001_d, true, Date(2026, 2, 3), Date(),
                                                 DateTime(Date(2026, 2, 3), 4, 5, 6), ""}) {
        db.writeSetting("any", value);
        // Read over the other connection, which has to see the change at once and not a value it
        // read before.
        EXPECT_EQ(other.readSetting("any"), value);
    }
    db.removeSetting("any");
    EXPECT_EQ(db.readSetting("any"), std::nullopt);

    // The second argument is a least value and the third a step. The counter stands at 1, so 100
    // is drawn, and a step of 5 makes the next number 105, which the smaller least value of 3 does
    // not alter. Counter b has a count of its own.
    const std::vector drawn{db.draw("a"), other.draw("a", 100, 5), db.draw("a", 3), db.draw("b")};
    EXPECT_THAT(drawn, ElementsAre(1, 100, 105, 1));
}

TEST_F(Writing, AQueryUpdatesItsRowsWithFittedValues)
{
    add({{.code = "A", .name = "Ab cd", .rate = 1.005_d}, {.code = "B", .rate = -1.005_d}, {.code = "C"}});
    EXPECT_EQ(
        db.from(entries)
            .where(!col(&Entry::rate).empty())
            .update({{&Entry::amount, col(&Entry::rate) + 10}, {&Entry::class_, &Entry::code}, {"hours2", 2.555_d}}),
        2);
    // 1.005 + 10 is 11.005, rounded to 11.01, and -1.005 + 10 is 8.995, rounded to 9. C has no
    // rate, so its amount stays 0.
    EXPECT_THAT(db.from(entries).distinct(&Entry::amount), ElementsAre(0, 9, 11.01_d));
    // The column hours2 is the second hour, counted from 1, and so stands at index 1.
    EXPECT_EQ(db.reread(entries, 1)->hours[1], 2.56_d);
    EXPECT_THAT(
        [&] {
            // Row 1 alone overflows, with 11.01 + 9990 = 10001.01, and the whole update is
            // refused.
            db.from(entries).update({{&Entry::rate, col(&Entry::amount) + 9990}});
        },
        Says<Refusal>("too large for rate"));

    db.insert(accounts, {.code = "B", .name = "Bank"});
    const auto withAccount = db.from(entries).join(accounts, col(&Account::code) == col(&Entry::code));
    EXPECT_EQ(withAccount.update({{&Entry::name, &Account::name}, {&Entry::paid, true}}), 1);
    EXPECT_EQ(db.reread(entries, 2)->name, "Bank");
    // A joined query removes its entry, not the account: row 2 goes here and C, the highest code,
    // in the next step, which leaves row 1.
    EXPECT_EQ(withAccount.remove(), 1);
    EXPECT_EQ(db.from(entries).orderBy({descending(&Entry::code)}).limit(1).remove(), 1);
    EXPECT_THAT(db.from(entries).ids(), ElementsAre(1));
}

TEST_F(Writing, AQueryCopiesItsRowsInOrderByColumnName)
{
    add({{.code = "B", .name = "Abc def", .rate = -1.005_d}, {.code = "A", .name = "Émile", .rate = 2}});
    db.insert(accounts, {});
    // In the order of the codes, A is copied first and gets id 2, then B gets 3. The code comes
    // from the term given and the other columns from those of the same name.
    EXPECT_EQ(db.from(entries).orderBy({&Entry::code}).copyTo(accounts, {{&Account::code, col(&Entry::code) + "1"}}),
              2);
    db.insert(accounts, {});
    db.from(entries).remove();
    // The rate has four places in entries and two in accounts, so -1.005 arrives as -1.01. The id
    // 4 shows that the copy moved the counter on for the insert after it.
    EXPECT_EQ(dump(db), "accounts 1:\n"
                        "accounts 2: code=A1 name=Émil rate=2\n"
                        "accounts 3: code=B1 name=Abc rate=-1.01\n"
                        "accounts 4:\n");
}

/// A copy numbers the rows it writes after the target's last, in the selection's order, whether the selection is
/// filtered (numbered apart from the rows, and joined back) or limited.
TEST_F(Writing, ACopyNumbersItsRowsAfterTheTargetsLastInTheSelectionsOrder)
{
    add({{.code = "B", .rate = 1}, {.code = "A", .rate = -1}, {.code = "C", .rate = 2}, {.code = "D", .rate = 3}});
    db.insert(accounts, {});
    // A fails the condition on the rate and D the one on the code. C and B remain and get the ids
    // 2 and 3, and the rows left out use up no number.
    EXPECT_EQ(db.from(entries)
                  .where(col(&Entry::rate) > Term(0.5_d) && col(&Entry::code) != Term(std::string("D")))
                  .orderBy({descending(&Entry::code)})
                  .copyTo(accounts),
              2);
    EXPECT_EQ(db.from(entries).orderBy({&Entry::code}).limit(1).copyTo(accounts), 1);
    db.insert(accounts, {});
    db.from(entries).remove();
    EXPECT_EQ(dump(db), "accounts 1:\n"
                        "accounts 2: code=C rate=2\n"
                        "accounts 3: code=B rate=1\n"
                        "accounts 4: code=A rate=-1\n"
                        "accounts 5:\n");
}

} // namespace
} // namespace talvs::store_test
