/*
 * Checks depreciation from the bare formula up to the asset screen. Tests add assets on accounts
 * the fixture creates, run trial::runGettbal to write the monthly journal entries, and compare
 * those entries with the asset rows, the balances and the figures on screen. An entry belongs to
 * an asset only through the number stored in its anumber field, and the rules for changing or
 * deleting an asset follow from that.
 */
#include "ledger/assets.h"
#include "ledger/ledger_test.h"
#include "ledger/trial.h"

namespace talvs::ledger {
namespace {

class AssetTest : public LedgerTest {
protected:
    AssetTest()
    {
        // The accounts come in threes: asset, depreciation expense, accumulated depreciation. The
        // rebuild posts to the last two, so a new asset account here needs both partners.
        for (const auto& [number, name] :
             std::initializer_list<std::pair<const char*, const char*>>{{"160", "OFFICE EQUIPMENT"},
                                                                        {"660", "DEPRECIATION OFFICE EQUIPMENT"},
                                                                        {"1060", "ACC DEPR OFFICE EQUIPMENT"},
                                                                        {"170", "FURNITURE"},
                                                                        {"670", "DEPRECIATION FURNITURE"},
                                                                        {"1070", "ACC DEPR FURNITURE"},
                                                                        {"7500", "VEHICLES"},
                                                                        {"6500", "DEPRECIATION VEHICLES"},
                                                                        {"2500", "ACC DEPR VEHICLES"}}) {
            const AccountType* type = accountTypeOf(number);
            add(gl, {.glno = number, .name = name, .gltype = type->caption, .seq = type->sequence});
        }
    }

    // The account has to exist in gl already, because its name is looked up and dereferenced. The
    // adjustment comes after these defaults and can override them, for example to clear created,
    // which keeps the asset out of the monthly run.
    Asset addAsset(const char* number, const char* name, const char* account, Decimal cost, Decimal residual,
                   std::int64_t months, const Adjust<Asset>& adjust = {})
    {
        return add(asset,
                   {.number = number,
                    .name = name,
                    .start = start,
                    .lednum = account,
                    .ledname = db.find(gl, &Gl::glno, account)->name,
                    .cost = cost,
                    .rvalue = residual,
                    .usemonths = months,
                    .created = true},
                   adjust);
    }
    // Ordering by date and then by row makes front() the first entry posted and back() the last,
    // which the checks below depend on.
    std::vector<Gjadj> entriesOf(const char* number) const
    {
        return db.from(gjadj).where(&Gjadj::anumber, number).orderBy({&Gjadj::date, rowId()}).all();
    }
    void openAssets()
    {
        open(screens::asset);
        // A failed ASSERT returns only from this helper. The calling test carries on.
        ASSERT_EQ(ui.title(), "Assets");
    }
};

TEST(MonthlyDepreciation, IsStraightLineWhenCostAndMonthsAreAboveZero)
{
    const struct {
        Decimal cost, residual;
        std::int64_t months;
        Decimal expected;
    } cases[] = {
        {1200, 200, 20, 50}, {0, 0, 20, 0}, {1200, 0, 0, 0}, {-100, 0, 10, 0}, {1000, 0, 36, Decimal(1000) / 36}};
    for (const auto& c : cases)
        EXPECT_EQ(monthlyDepreciation(c.cost, c.residual, c.months), c.expected) << c.cost << " " << c.months;
    // The monthly amount itself is not rounded: 27.777... becomes 27.78 only through cents().
    EXPECT_EQ(monthlyDepreciation(1000, 0, 36).cents(), Decimal::fromScaled(2778, 2));
}

TEST(DepreciationAccounts, FollowTheAssetAccount)
{
    // Three-digit accounts add 500 for the expense and 900 for the accumulated account. Four-digit
    // ones subtract 1,000 and 5,000: 7500 gives 6500 and 2500.
    EXPECT_EQ(depreciationAccounts("150").expense, "650");
    EXPECT_EQ(depreciationAccounts("150").accumulated, "1050");
    EXPECT_EQ(depreciationAccounts("7500").expense, "6500");
    EXPECT_EQ(depreciationAccounts("7500").accumulated, "2500");
}

// Three assets run through the full rebuild on the 15th of every month for four years, their marks cleared each
// January; a fourth does not take part. Worked by hand:
//  - 160, 1,000.00 over 36 months: 27.777... a month, 27.78 to the cent; 35 entries make 972.30 (January 2026 to
//    November 2028), and the 36th, in December 2028, is what is left: 27.70.
//  - 7500, 2,400.00 less 400.00 residual over 24 months: 83.333..., 83.33; 24 entries make 1,999.92 (2026 and 2027),
//    and January 2028 takes the last 0.08.
//  - 170, 1,200.00 over 12 months, 300.00 taken before, bought in October 2026 (January to September marked by hand):
//    100.00 in October, November and December 2026 and January to June 2027: 900.00.
TEST_F(AssetTest, FourYearsOfMonthlyRunsDepreciateEachAssetToTheCent)
{
    addAsset("10000001", "COPIER", "160", 1000, 0, 36);
    addAsset("10000002", "VAN", "7500", 2400, 400, 24);
    // The marks stand for months already dealt with, so the first nine runs of 2026 skip this
    // asset. The 300.00 taken before leaves 900.00 to post.
    addAsset("10000003", "DESKS", "170", 1200, 0, 12, [](Asset& a) {
        a.predepre = 300;
        for (int month = 1; month <= 9; ++month)
            monthMark(a, month) = true;
    });
    // Shares account 160 with the copier, so an entry made for it by mistake would also show in
    // the balance of 660.
    addAsset("10000004", "SAFE", "160", 500, 0, 10, [](Asset& a) { a.created = false; });

    Progress silent;
    for (int year = 2026; year <= 2029; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // The first January is left out, or the marks set by hand on the desks would be lost.
            // In later years a month that stayed marked would get no entry.
            if (month == 1 && year > 2026)
                db.from(asset).update({{&Asset::jan, false},
                                       {&Asset::feb, false},
                                       {&Asset::mar, false},
                                       {&Asset::apr, false},
                                       {&Asset::may, false},
                                       {&Asset::jun, false},
                                       {&Asset::jul, false},
                                       {&Asset::aug, false},
                                       {&Asset::sep, false},
                                       {&Asset::oct, false},
                                       {&Asset::nov, false},
                                       {&Asset::dec, false}});
            const Date run{year, month, 15};
            // The third argument asks for the rebuild that writes the entries. The run continues
            // through 2029, after all three assets are used up, to show that nothing more is
            // posted.
            trial::runGettbal(db, run, true, run, silent);
        }
    }

    // Checks that every entry but the last has the regular amount, that both sides of each are
    // equal, and that the last carries the remainder on the expected date. The total goes back to
    // the caller.
    const auto check = [&](const char* number, std::size_t count, Decimal each, Decimal last,
                           Date lastDate) -> Decimal {
        const std::vector<Gjadj> entries = entriesOf(number);
        EXPECT_EQ(entries.size(), count) << number;
        // The size check above does not stop the test, so an empty list has to leave here before
        // back() is called on it.
        if (entries.empty())
            return 0;
        Decimal total;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            total += entries[i].camount;
            EXPECT_EQ(entries[i].damount, entries[i].camount);
            EXPECT_EQ(entries[i].camount, i + 1 == entries.size() ? last : each) << number << " entry " << i + 1;
        }
        EXPECT_EQ(entries.back().date, lastDate) << number;
        return total;
    };
    // 35 x 27.78 = 972.30, and the last 27.70 brings it to exactly 1,000.00.
    EXPECT_EQ(check("10000001", 36, Decimal::fromScaled(2778, 2), Decimal::fromScaled(2770, 2), {2028, 12, 15}), 1000);
    // 24 x 83.33 = 1,999.92, so a 25th entry of 0.08 is needed although the life is 24 months.
    // Only cost less residual is written off.
    EXPECT_EQ(check("10000002", 25, Decimal::fromScaled(8333, 2), Decimal::fromScaled(8, 2), {2028, 1, 15}), 2000);
    EXPECT_EQ(check("10000003", 9, 100, 100, {2027, 6, 15}), 900);
    EXPECT_TRUE(entriesOf("10000004").empty());

    const Gjadj first = entriesOf("10000001").front();
    EXPECT_EQ(first.dacct, "660");
    EXPECT_EQ(first.cacct, "1060");
    EXPECT_EQ(first.dname, "OFFICE EQUIPMENT");
    EXPECT_EQ(first.dtext, "AUTO DEPRECIATION EXPENSE");
    EXPECT_EQ(first.ctext, "AUTO ACCUMULATED DEPRECIATION");
    EXPECT_TRUE(first.depre);
    EXPECT_EQ(entriesOf("10000002").front().dacct, "6500");
    EXPECT_EQ(entriesOf("10000002").front().cacct, "2500");

    // A fully depreciated asset gets no entry and keeps its mark clear
    const Asset copier = *db.find(asset, &Asset::number, "10000001");
    // December was marked in 2028 and cleared in January 2029. No entry followed in December 2029,
    // so nothing set it again. The monthly amount stays on the row all the same.
    EXPECT_FALSE(copier.dec);
    EXPECT_EQ(copier.depamt.cents(), Decimal::fromScaled(2778, 2));

    // The balances of the last run, as of December 2029
    const std::map<std::string, Decimal> all = balances();
    // The expense accounts hold all years together, not just 2029, in which nothing was posted.
    EXPECT_EQ(all.at("660"), 1000);
    EXPECT_EQ(all.at("1060"), 1000);
    EXPECT_EQ(all.at("670"), 900);
    EXPECT_EQ(all.at("1070"), 900);
    EXPECT_EQ(all.at("6500"), 2000);
    EXPECT_EQ(all.at("2500"), 2000);

    // The screen agrees: accumulated from the entries, remaining the cost less previous and accumulated
    openAssets();
    ui.click("Last"); // by name: COPIER, DESKS, SAFE, VAN
    EXPECT_EQ(ui.text("Name"), "VAN");
    EXPECT_EQ(ui.text("Accumulated"), "2,000.00");
    // 2,400.00 less 2,000.00 leaves the residual value, so a fully depreciated asset need not end
    // at zero.
    EXPECT_EQ(ui.text("Remaining"), "400.00");
    ui.click("First");
    EXPECT_EQ(ui.text("Name"), "COPIER");
    EXPECT_EQ(ui.text("Accumulated"), "1,000.00");
    EXPECT_EQ(ui.text("Remaining"), "0.00");
    ui.click("Next");
    EXPECT_EQ(ui.text("Name"), "DESKS");
    EXPECT_EQ(ui.text("Accumulated"), "900.00");
    // 1,200.00 less 300.00 taken before and 900.00 posted.
    EXPECT_EQ(ui.text("Remaining"), "0.00");
}

TEST_F(AssetTest, RunningTwiceInAMonthWritesItsEntriesOnce)
{
    addAsset("10000001", "COPIER", "160", 1200, 200, 20);
    Progress silent;
    trial::runGettbal(db, {2026, 3, 1}, true, {2026, 3, 1}, silent);
    // Same month, different day: the mark set on March 1 is what stops a second entry, not a
    // comparison of dates.
    trial::runGettbal(db, {2026, 3, 31}, true, {2026, 3, 31}, silent);
    ASSERT_EQ(entriesOf("10000001").size(), 1u);
    EXPECT_EQ(entriesOf("10000001")[0].camount, 50);
    EXPECT_TRUE(db.find(asset, &Asset::number, "10000001")->mar);
    // Without the rebuild no entry is written
    trial::runGettbal(db, {2026, 4, 1}, false, {2026, 4, 1}, silent);
    EXPECT_EQ(entriesOf("10000001").size(), 1u);
}

TEST_F(AssetTest, TheScreenSumsOnlyTheAssetsOwnDepreciationEntries)
{
    addAsset("10000001", "COPIER", "160", 1200, 0, 12, [](Asset& a) { a.predepre = 300; });
    addAsset("10000002", "LAPTOP", "160", 900, 0, 12);
    // The number ties an entry to its asset and depre makes it count as depreciation. Both have to
    // match for the screen to add it up.
    const auto entry = [&](const char* number, Decimal amount, bool depre) {
        Gjadj made = journalEntry(start, {"660", "DEPR"}, {"1060", "ACC"}, amount, "X");
        made.anumber = number;
        made.depre = depre;
        add(gjadj, made);
    };
    entry("10000001", 60, true);
    entry("10000001", 40, true);
    entry("10000001", 500, false); // keyed by hand: not counted
    entry("10000002", 75, true);   // another asset's
    openAssets();
    EXPECT_EQ(ui.text("Name"), "COPIER");
    EXPECT_EQ(ui.text("Accumulated"), "100.00");
    // 60 + 40 make 100 accumulated, and 1,200 - 300 - 100 leaves 800. Counting the 500 as well
    // would have left 300.
    EXPECT_EQ(ui.text("Remaining"), "800.00");
    ui.click("Next");
    EXPECT_EQ(ui.text("Accumulated"), "75.00");
    EXPECT_EQ(ui.text("Remaining"), "825.00");
    ui.click("Next"); // at the last it stays
    EXPECT_EQ(ui.text("Name"), "LAPTOP");
    ui.click("First");
    // Previous on the first asset stays put, as Next does on the last.
    ui.click("Previous");
    EXPECT_EQ(ui.text("Name"), "COPIER");

    // The month's depreciation follows the amounts as they are left
    ui.type("Cost", "1200");
    ui.type("Residual value", "200");
    ui.type("Useful Life Months", "20");
    // Clicking another box leaves the one just typed in, and only then is its value taken and the
    // monthly amount worked out: (1,200 - 200) / 20 = 50.
    ui.click("Name");
    EXPECT_EQ(ui.text("Monthly Depreciation"), "50.00");
    EXPECT_EQ(db.find(asset, &Asset::number, "10000001")->depamt, 50);
    ui.type("Useful Life Months", "0");
    ui.click("Name");
    EXPECT_EQ(ui.text("Monthly Depreciation"), "0.00");

    // Deleting leaves its entries
    ui.click("Del");
    EXPECT_EQ(ui.message().title, "Erase this record?");
    // Deletion asks twice. The answer to the first question opens the second, and the row goes
    // after both.
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to erase this record?");
    EXPECT_FALSE(db.find(asset, &Asset::number, "10000001"));
    // All three entries under the number remain, the one keyed by hand included.
    EXPECT_EQ(entriesOf("10000001").size(), 3u);
    EXPECT_EQ(ui.text("Name"), "LAPTOP");
    ui.picture("asset");
}

// The number may be typed over, but not into another asset's, nor once depreciation entries carry it: those stay under
// the number they were posted with, and the asset would lose them.
TEST_F(AssetTest, TheNumberIsUniqueAndStaysWithItsDepreciationEntries)
{
    addAsset("10000001", "COPIER", "160", 1200, 200, 20);
    Progress silent;
    trial::runGettbal(db, {2026, 3, 1}, true, {2026, 3, 1}, silent);
    // Added after the run and with created off, so no entry carries its number and it stays free
    // to change.
    const Asset laptop = addAsset("10000002", "LAPTOP", "160", 900, 0, 12, [](Asset& a) { a.created = false; });
    ASSERT_EQ(entriesOf("10000001").size(), 1u);
    openAssets();
    EXPECT_EQ(ui.text("Accumulated"), "50.00");

    // Walks through one refusal: the message appears, the typed text and the focus stay in the
    // box, a button cannot get past it, and Escape brings back the old number. The last check
    // confirms that the stored row kept it as well.
    const auto refused = [&](const std::string& typed, const std::string& text, const std::string& title,
                             const std::string& kept) {
        SCOPED_TRACE(typed);
        ui.type("Number", typed);
        const Message said = ui.message();
        EXPECT_EQ(std::pair(said.text, said.title), std::pair(text, title));
        ui.answer();
        EXPECT_EQ(ui.focused(), "Number");
        EXPECT_EQ(ui.text("Number"), typed);
        ui.click("Next"); // a button first leaves the box, which refuses again
        EXPECT_EQ(ui.message().title, title);
        ui.answer();
        ui.keys("{Escape}");
        EXPECT_EQ(ui.text("Number"), kept);
        EXPECT_EQ(db.from(asset).where(&Asset::number, kept).count(), 1);
    };
    const std::string posted =
        "This asset's depreciation entries are kept under the number they were posted with - its number cannot change!";
    // The first number is free and the second is taken, yet both get the same message: posted
    // entries are checked before uniqueness.
    for (const char* typed : {"20000000", "10000002"})
        refused(typed, posted, "Number In Use", "10000001");
    EXPECT_EQ(entriesOf("10000001").size(), 1u);

    // An asset without entries may take any number that no other asset has
    ui.click("Next");
    EXPECT_EQ(ui.text("Name"), "LAPTOP");
    refused("10000001", "This number is already in the system!", "Use A Unique Asset Number", "10000002");
    ui.type("Number", "30000000");
    EXPECT_EQ(ui.message().text, "");
    // Read again by row id, because the number the asset was added under no longer finds it.
    EXPECT_EQ(db.reread(asset, laptop.rowId)->number, "30000000");
    // Typing the number it already has must not count as a clash with itself.
    ui.type("Number", "30000000");
    EXPECT_EQ(ui.message().text, "");

    ui.close();
    // Opening the screen again reads the stored rows, which shows that none of the refused numbers
    // was written.
    openAssets();
    EXPECT_EQ(ui.text("Name"), "COPIER");
    EXPECT_EQ(ui.text("Number"), "10000001");
    EXPECT_EQ(ui.text("Accumulated"), "50.00");
}

TEST_F(AssetTest, ABlankNumberThatItsDepreciationCarriesStaysAsWell)
{
    addAsset("", "SCANNER", "160", 1200, 200, 20);
    Progress silent;
    trial::runGettbal(db, {2026, 3, 1}, true, {2026, 3, 1}, silent);
    ASSERT_EQ(entriesOf("").size(), 1u);
    openAssets();
    EXPECT_EQ(ui.text("Accumulated"), "50.00");
    // No asset has this number, so the refusal can only come from the entry already posted.
    ui.type("Number", "40000000");
    EXPECT_EQ(ui.message().title, "Number In Use");
    ui.answer();
    ui.keys("{Escape}");
    EXPECT_EQ(db.from(asset).where(&Asset::number, "").count(), 1);
    ui.close();
}

TEST_F(AssetTest, AddDrawsAFreeNumberAndFindGoesToTheRowChosen)
{
    openAssets();
    // With no asset there is nothing to delete, find or move to, so these buttons are off.
    EXPECT_FALSE(ui.isEnabled("Del"));
    EXPECT_FALSE(ui.isEnabled("Find"));
    EXPECT_FALSE(ui.isEnabled("First"));
    EXPECT_FALSE(ui.isEnabled("Next"));
    ui.click("Add");
    EXPECT_EQ(ui.message().title, "Add a asset?");
    EXPECT_EQ(ui.answer("Cancel"), "Are your sure you want to add a new asset?");
    EXPECT_EQ(db.from(asset).count(), 0);

    // Two assets with the same name and different costs: from here on the cost is the only way to
    // tell them apart on screen.
    for (int i = 0; i < 2; ++i) {
        ui.click("Add");
        ui.answer("OK");
        EXPECT_EQ(ui.focused(), "Name");
        ui.type("Name", "PRINTER");
        ui.type("Cost", i == 0 ? "100" : "200");
    }
    const std::vector<Asset> added = db.from(asset).orderBy({rowId()}).all();
    ASSERT_EQ(added.size(), 2u);
    for (const Asset& each : added) {
        EXPECT_EQ(each.number.size(), 8u);
        // Drawn numbers have eight digits and no leading zero, from 10,000,000 to 99,999,999, and
        // the second draw must not repeat the first.
        EXPECT_GE(val(each.number), 10'000'000);
        EXPECT_LE(val(each.number), 99'999'999);
        EXPECT_EQ(each.start, today);
        // A new asset starts outside the monthly depreciation, unlike those made by addAsset.
        EXPECT_FALSE(each.created);
    }
    EXPECT_NE(added[0].number, added[1].number);

    // Of two assets with one name the second can be found; closing without a choice stays
    ui.click("First");
    EXPECT_EQ(ui.text("Cost"), "100.00");
    ui.click("Find");
    EXPECT_EQ(ui.title(), "Select Account ");
    ui.grid().click(1); // a click chooses and closes
    EXPECT_EQ(ui.text("Cost"), "200.00");
    ui.click("Find");
    // With the keyboard, the arrows only move through the list. Enter makes the choice and closes
    // it.
    ui.keys("{Up}{Enter}");
    EXPECT_EQ(ui.text("Cost"), "100.00");
    ui.click("Find");
    ui.keys("{Down}{Enter}");
    ui.click("Find");
    ui.close();
    EXPECT_EQ(ui.text("Cost"), "200.00");
}

TEST_F(AssetTest, TheLedgerButtonPicksAnAssetAccount)
{
    addAsset("10000001", "COPIER", "160", 1000, 0, 36);
    openAssets();
    ui.click("Pick Ledger");
    EXPECT_EQ(ui.title(), "Find A GL Acct");
    // Only asset accounts are offered. The expense and accumulated accounts from the fixture, such
    // as 660 and 1060, must not appear.
    EXPECT_THAT(ui.grid().column("Number"),
                testing::UnorderedElementsAre("100", "110", "120", "140", "150", "160", "170", "7500"));
    ui.pick("VEHICLES");
    // Number and name are stored side by side on the asset, so a pick has to change both.
    EXPECT_EQ(db.find(asset, &Asset::number, "10000001")->lednum, "7500");
    EXPECT_EQ(db.find(asset, &Asset::number, "10000001")->ledname, "VEHICLES");
    ui.click("Pick Ledger");
    // No row was touched this time, so closing the list leaves the account as it was.
    ui.close();
    EXPECT_EQ(db.find(asset, &Asset::number, "10000001")->lednum, "7500");

    // The account moved to is taken however the list is closed.
    for (const auto& [closing, number] : {std::pair{"{Escape}", "150"}, {"close box", "100"}}) {
        ui.click("Pick Ledger");
        EXPECT_FALSE(ui.has("Cancel"));
        ui.grid().click(ui.grid().rowOf(number));
        // closing is a plain character pointer. The std::string makes this compare the text, where
        // two pointers would compare addresses.
        closing == std::string("close box") ? ui.close() : ui.keys(closing);
        EXPECT_EQ(db.find(asset, &Asset::number, "10000001")->lednum, number);
    }
}

} // namespace
} // namespace talvs::ledger
