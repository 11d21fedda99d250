/*
 * Checks manual journal entries at two levels: entryRows turning keyed rows into debit and credit
 * pairs, and the mgjcre screen doing the same from clicks and keys. pairsOf writes stored rows as
 * short text so that a whole result compares at once, and keyed builds an entry from just the rows
 * a case needs. The screen tests key an entry, post it and read gjadj back. Dates are reckoned
 * from the tests' fixed today, 03/11/2026, so the 90-day limit and the printed range give the same
 * result on any day.
 */
#include "ledger/entries.h"
#include "ledger/ledger_test.h"
#include "support/all_or_nothing.h"

#include <QWidget>

namespace talvs::ledger {
namespace {

using testing::HasSubstr;

/// "D 120 100.00 / C 100 100.00" for each stored row.
std::vector<std::string> pairsOf(const std::vector<Gjadj>& rows)
{
    std::vector<std::string> pairs;
    // A row without an account leaves two blanks in a row, as in "C  10.00", and the expected
    // texts below are written that way.
    for (const Gjadj& row : rows)
        pairs.push_back("D " + row.dacct + " " + row.damount.text(2) + " / C " + row.cacct + " " + row.camount.text(2));
    return pairs;
}

ManualEntry keyed(const char* mode, std::vector<std::pair<int, EntryRow>> debits,
                  std::vector<std::pair<int, EntryRow>> credits)
{
    ManualEntry entry{.mode = mode, .date = {2026, 3, 11}, .debitText = "DEBITS", .creditText = "CREDITS"};
    // The index counts from zero while the boxes on the screen count from one, with the tenth
    // called 0: index 2 is box d3 and index 9 is box d0.
    for (auto& [index, row] : debits)
        entry.debits[index] = row;
    for (auto& [index, row] : credits)
        entry.credits[index] = row;
    return entry;
}

TEST(ManualEntries, EachModeStoresItsPairs)
{
    const EntryRow cash{"100", "Cash", 200};
    // In debit and credit mode the single row on the other side lends only its account, and each
    // pair carries the amount of its own row on both sides. That holds even when the cash row has
    // no account. In single mode the two amounts are kept as keyed, 100.00 against 90.00, and a
    // side without an account is stored as 0.00 instead of its 20.00; with no account on either
    // side nothing is stored.
    const struct {
        ManualEntry entry;
        std::vector<std::string> stored;
    } cases[] = {
        // Rows 1, 3 and 0, each credited to the cash account for its own amount; the 200.00 is not stored
        {keyed(entrymode::debit, {{0, {"510", "Pay", 100}}, {2, {"530", "Debt", 25}}, {9, {"540", "Disc", 5}}},
               {{0, cash}}),
         {"D 510 100.00 / C 100 100.00", "D 530 25.00 / C 100 25.00", "D 540 5.00 / C 100 5.00"}},
        {keyed(entrymode::credit, {{0, cash}}, {{0, {"800", "Sales", 70}}, {4, {"810", "Fees", 30}}}),
         {"D 100 70.00 / C 800 70.00", "D 100 30.00 / C 810 30.00"}},
        // Without an account, or without an amount above zero, a row is not stored
        {keyed(entrymode::debit, {{0, {"510", "Pay", 0}}, {1, {"", "", 10}}, {2, {"530", "Debt", -1}}}, {{0, cash}}),
         {}},
        {keyed(entrymode::debit, {{0, {"510", "Pay", 10}}}, {}), {"D 510 10.00 / C  10.00"}},
        {keyed(entrymode::single, {{0, {"510", "Pay", 100}}}, {{0, {"100", "Cash", 90}}}),
         {"D 510 100.00 / C 100 90.00"}},
        {keyed(entrymode::single, {{0, {"", "", 20}}}, {{0, {"100", "Cash", 50}}}), {"D  0.00 / C 100 50.00"}},
        {keyed(entrymode::single, {{0, {"", "", 20}}}, {{0, {"", "", 50}}}), {}},
    };
    for (const auto& [entry, stored] : cases) {
        const std::vector<Gjadj> rows = entryRows(entry);
        // The comparison includes the order, so the pairs must come out in the order of the rows,
        // with box 0 last.
        EXPECT_EQ(pairsOf(rows), stored);
        for (const Gjadj& row : rows) {
            EXPECT_EQ(row.dtext, "DEBITS");
            EXPECT_EQ(row.ctext, "CREDITS");
            EXPECT_EQ(row.date, Date(2026, 3, 11));
        }
    }
}

using EntriesScreenTest = LedgerTest;

/// Keys 100.00 from OPERATING CASH to TEMPORARY PAY, as a debit entry.
void keyPayFromCash(Driver& ui)
{
    // Expects the screen to be open and stops short of posting. The mode comes first because it
    // decides which rows are shown.
    ui.choose("Mode", "DEBIT");
    ui.rightClick("d1");
    ui.pick("TEMPORARY PAY");
    ui.type("da1", "100");
    ui.rightClick("c1");
    ui.pick("OPERATING CASH");
    ui.type("ca1", "100");
}

TEST_F(EntriesScreenTest, APostStoresEveryRowOrNone)
{
    // The cash row has no amount, which does not hold back the two debit rows: they are stored for
    // 100.00 and 25.00.
    const ManualEntry entry =
        keyed(entrymode::debit, {{0, {"510", "Pay", 100}}, {2, {"530", "Debt", 25}}}, {{0, {"100", "Cash", 0}}});
    failAtEveryWrite(db, [&] { postEntry(db, entry); });
    // Two rows, one for each debit, so the tries that failed on the way have left nothing behind.
    EXPECT_EQ(db.from(gjadj).count(), 2);
}

TEST_F(EntriesScreenTest, ADebitEntryIsKeyedPickedAndPosted)
{
    open(screens::mgjcre);
    ASSERT_EQ(ui.title(), "General Journal Manual and Depreciation Transactions");
    // Before a mode is chosen the third row is not there; choosing DEBIT brings it up.
    EXPECT_FALSE(ui.has("d3"));
    ui.choose("Mode", "DEBIT");
    ui.rightClick("d1");
    EXPECT_EQ(ui.title(), "Find A GL Acct");
    EXPECT_FALSE(ui.has("Cancel"));
    ui.pick("TEMPORARY PAY");
    EXPECT_EQ(ui.text("d1"), "510");
    // The account moved to is taken however the list is closed, and closed where it opened it leaves the box.
    for (const auto& [closing, number] : {std::pair{"{Escape}", "8100"}, {"close box", "510"}}) {
        ui.rightClick("d1");
        // In this list a click only moves to the account, and closing the list is what takes it.
        ui.grid().click(ui.grid().rowOf(number));
        // One side is made a std::string so that the texts are compared; two plain literals would
        // compare as addresses. The second pass ends on 510, the account that the rest of the test
        // needs.
        closing == std::string("close box") ? ui.close() : ui.keys(closing);
        EXPECT_EQ(ui.text("d1"), number);
    }
    ui.rightClick("d1");
    ui.keys("{Escape}");
    EXPECT_EQ(ui.text("d1"), "510");
    EXPECT_EQ(ui.text("dn1"), "Temporary Pay");
    EXPECT_EQ(ui.tip("dn1"), "Expense : Temporary Pay");
    ui.type("da1", "100");
    ui.rightClick("d3");
    ui.pick("BAD DEBT");
    ui.type("da3", "25");
    ui.rightClick("d0");
    ui.pick("DISCOUNTS GIVEN");
    ui.type("da0", "5");
    ui.rightClick("c1");
    ui.pick("OPERATING CASH");
    ui.type("ca1", "200");
    ui.type("Debit Description", "MARCH ADJUSTMENTS");
    ui.type("Credit Description", "FROM CASH");
    // The debits are 100 + 25 + 5. They are left short of the 200.00 credit on purpose, since a
    // debit entry may be posted while the totals differ.
    EXPECT_EQ(ui.text("Total Debits"), "130.00");
    EXPECT_EQ(ui.text("Total Credits"), "200.00");
    // While the totals differ both boxes stand on light red (255, 128, 128), and on white once they agree
    const auto ground = [&](const char* box) { return ui.widget(box)->palette().color(QPalette::Base); };
    EXPECT_EQ(ground("Total Debits"), QColor(255, 128, 128));
    EXPECT_EQ(ground("Total Credits"), QColor(255, 128, 128));
    ui.picture("mgjcre");
    ui.type("ca1", "130");
    EXPECT_EQ(ground("Total Debits"), QColor(Qt::white));
    EXPECT_EQ(ground("Total Credits"), QColor(Qt::white));
    // Set apart again after the check on white, so that the post below runs with unequal totals
    // and the 200.00 can be seen not to reach the table.
    ui.type("ca1", "200");

    ui.click("Post this Transaction");
    EXPECT_EQ(ui.message().title, "Post Transactions?");
    EXPECT_EQ(ui.answer("OK"),
              "Do you want to post these transactions?\n\nCaution: Lines with no account number will not be posted!");
    // The rows were keyed as d1, d3 and d0 and are stored in that order, each against cash for its
    // own amount.
    EXPECT_THAT(pairsOf(db.from(gjadj).all()),
                ElementsAre("D 510 100.00 / C 100 100.00", "D 530 25.00 / C 100 25.00", "D 540 5.00 / C 100 5.00"));
    EXPECT_EQ(db.from(gjadj).first()->dtext, "MARCH ADJUSTMENTS");
    EXPECT_EQ(db.from(gjadj).first()->cname, "Operating Cash");
    // The rows are blank again, the mode stays, and the panel shows the last row stored
    EXPECT_EQ(ui.text("d1"), "");
    EXPECT_EQ(ui.text("da1"), "0.00");
    EXPECT_EQ(ui.text("Debit Description"), "");
    EXPECT_EQ(ui.text("Mode"), "DEBIT");
    EXPECT_EQ(ui.text("Debit Account"), "540");
}

TEST_F(EntriesScreenTest, TheDescriptionsTakeFortyCharacters)
{
    open(screens::mgjcre);
    keyPayFromCash(ui);
    ui.type("Debit Description", std::string(61, 'd'));
    ui.type("Credit Description", std::string(45, 'c'));
    EXPECT_EQ(ui.text("Debit Description"), std::string(40, 'd'));
    ui.click("Post this Transaction");
    ui.answer("OK");
    // Overlong texts are cut to 40 characters as they are typed, so the post has nothing to
    // complain about.
    EXPECT_TRUE(ui.message().text.empty()) << ui.message().text;
    // Asserted, because first() is dereferenced next and has no row to give if the post failed.
    ASSERT_EQ(db.from(gjadj).count(), 1);
    EXPECT_EQ(db.from(gjadj).first()->dtext, std::string(40, 'd'));
    EXPECT_EQ(db.from(gjadj).first()->ctext, std::string(40, 'c'));
}

TEST_F(EntriesScreenTest, AnEntryDateFarFromTodayIsQuestioned)
{
    open(screens::mgjcre);
    // Day 90 still passes and day 91 is the first to be questioned. Cancel puts today's date back
    // into the box.
    ui.type("Date", (today + 90).text());
    EXPECT_EQ(ui.message().text, "");
    ui.type("Date", (today + 91).text());
    EXPECT_EQ(ui.message().title, "Continue");
    EXPECT_EQ(ui.answer("Cancel"), "Date outside 90 day range: " + (today + 91).text());
    EXPECT_EQ(ui.text("Date"), today.text());
}

TEST_F(EntriesScreenTest, AKeptOrPickedDateIsNotQuestionedAgain)
{
    stored({2026, 3, 1}, {"510", "TEMPORARY PAY"}, {"100", "OPERATING CASH"}, 10, "");
    open(screens::mgjcre);
    ui.rightClick("Date");
    EXPECT_EQ(ui.title(), "Choose A Date");
    // Each Down moves one week, and 17 weeks are 119 days, from 03/11 to 07/08. That is well past
    // the limit, so silence here comes from the dialog and not from a near date.
    ui.keys("{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{"
            "Enter}");
    EXPECT_EQ(ui.text("Date"), "07/08/2026");
    ui.click("Date");
    ui.keys("{Tab}");
    EXPECT_EQ(ui.message().text, "") << "a date taken from the dialog is not questioned here";

    const Date far = keepFarDate("Date");
    keyPayFromCash(ui);
    ui.click("Post this Transaction");
    ui.answer("OK");
    // The posted row is told from the one stored at the start by its amount, 100 against 10.
    EXPECT_EQ(db.from(gjadj).where(&Gjadj::damount, 100).first()->date, far);

    // The stored row's date: kept, then another far date given up for today's
    ui.click("Find");
    ui.pick("10.00");
    ASSERT_EQ(ui.text("Debit Amount"), "10.00");
    keepFarDate("Date Of Transaction");
    EXPECT_EQ(db.from(gjadj).where(&Gjadj::damount, 10).first()->date, far);
    ui.type("Date Of Transaction", (today - 101).text());
    EXPECT_EQ(ui.answer("Cancel"), "Date outside 90 day range: 11/30/2025");
    // Giving up the date writes today's to the stored row as well as to the box, replacing the far
    // date kept before.
    EXPECT_EQ(db.from(gjadj).where(&Gjadj::damount, 10).first()->date, today);
}

TEST_F(EntriesScreenTest, ChangingTheModeZeroesTheHiddenRowsAndKeepsTheirAccounts)
{
    open(screens::mgjcre);
    ui.choose("Mode", "DEBIT");
    ui.rightClick("d2");
    ui.pick("BAD DEBT");
    ui.type("da2", "25");
    ui.choose("Mode", "SINGLE");
    EXPECT_FALSE(ui.has("d2"));
    ui.choose("Mode", "DEBIT");
    EXPECT_EQ(ui.text("d2"), "530");
    // The account survives the time the row was hidden, but the amount does not, so a hidden row
    // cannot be posted by surprise. Start Over below clears the account too.
    EXPECT_EQ(ui.text("da2"), "0.00");

    ui.click("Start Over");
    EXPECT_EQ(ui.message().title, "Start new series?");
    EXPECT_EQ(ui.answer("OK"), "Do you want to clear pending transactions?");
    EXPECT_EQ(ui.text("d2"), "");
}

TEST_F(EntriesScreenTest, TheStoredRowsAreSteppedThroughDeletedAndPrinted)
{
    open(screens::mgjcre);
    ui.click("Delete"); // nothing to delete
    ui.click("First");
    EXPECT_EQ(ui.message().title, "Error");
    EXPECT_EQ(ui.answer("OK"), "There are no records! -- Please add one first!");
    // Closed and opened again so that the screen reads the rows stored in between.
    ui.close();

    stored({2026, 3, 1}, {"510", "TEMPORARY PAY"}, {"100", "OPERATING CASH"}, 10, "");
    stored({2026, 3, 2}, {"9999", "GONE"}, {"100", "OPERATING CASH"}, 20, "KEPT");
    stored({2026, 1, 2}, {"530", "BAD DEBT"}, {"", ""}, 30, "");
    open(screens::mgjcre);
    // The rows are shown by date and not in the order stored: January's 30.00, then 10.00, then
    // 20.00. That is why Previous wraps to 20.00.
    EXPECT_EQ(ui.text("Debit Amount"), "30.00");
    ui.click("Previous"); // wraps to the last
    EXPECT_EQ(ui.text("Debit Amount"), "20.00");
    ui.click("Next"); // and back to the first
    EXPECT_EQ(ui.text("Debit Amount"), "30.00");

    ui.click("Find");
    EXPECT_EQ(ui.title(), "Find Transaction");
    ui.pick("10.00");
    EXPECT_EQ(ui.text("Debit Account"), "510");
    EXPECT_EQ(ui.tip("Debit Name"), "Expense : Temporary Pay");
    ui.rightClick("Debit Account");
    ui.pick("RENT");
    // Picking an account for a stored row writes it, name included, without a post.
    EXPECT_EQ(db.from(gjadj).where(&Gjadj::damount, 10).first()->dname, "Rent");
    ui.click("Next");
    EXPECT_EQ(ui.tip("Debit Name"), "Not Found"); // 9999 is in no chart

    ui.click("Print");
    ui.click("Screen");
    EXPECT_EQ(ui.title(), "Choose A Date Range");
    ui.type("Start Date", "03/01/2026");
    ui.click("OK");
    const PrintCapture::Printout& page = printed.of("gj");
    EXPECT_THAT(page.text, HasSubstr("03/01/2026 to 03/11/2026"));
    // This is 10.00 + 20.00. The row that happens to be for 30.00 is dated in January and falls
    // outside the range.
    EXPECT_EQ(page.line("Total"), "Total 30.00 30.00");
    // Blank descriptions take their account's type, on every row whatever its date; an account not in the chart none
    const auto texts = [&](Decimal amount) {
        const Gjadj row = db.from(gjadj).where(&Gjadj::damount, amount).first().value();
        return row.dtext + "|" + row.ctext;
    };
    EXPECT_EQ(texts(10), "EXPENSE|ASSET");
    EXPECT_EQ(texts(20), "KEPT|KEPT");
    EXPECT_EQ(texts(30), "EXPENSE|");
    EXPECT_EQ(ui.text("Debit Amount"), "30.00"); // the first row again

    ui.click("Delete");
    EXPECT_EQ(ui.message().title, "Erase This Record");
    ui.answer("OK");
    EXPECT_EQ(db.from(gjadj).count(), 2);
    // After the delete the screen moves on to the next row by date.
    EXPECT_EQ(ui.text("Debit Amount"), "10.00");
}

} // namespace
} // namespace talvs::ledger
