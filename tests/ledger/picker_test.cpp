/*
 * Drives the account picker over the fixture's chart and checks its columns, its order and its
 * answer, which is the chosen number and name or nothing.
 */
#include "ledger/ledger_test.h"
#include "shell/locators.h"

namespace talvs::ledger {
namespace {

using AccountPicker = LedgerTest;

TEST_F(AccountPicker, AnswersWithTheRowChosenOrWithNothing)
{
    Pick picked;
    // The picker is still open when pick returns, so current is copied into the lambda; picked is
    // captured by reference and holds the answer once the picker has closed.
    const auto pick = [&](const std::string& current) { run([&, current] { picked = locgltyp(station, current); }); };

    pick("100");
    EXPECT_EQ(ui.title(), "Find A GL Acct");
    EXPECT_THAT(ui.grid().headings(), ElementsAre("Type", "Name", "Number"));
    // Both plans together, by type and then by name
    EXPECT_THAT(ui.grid().column("Number"),
                ElementsAre("120", "140", "100", "150", "110", "900", "530", "5100", "540", "5300", "5200", "510",
                            "8100", "800", "810", "3999", "499", "400", "4100", "498"));
    ui.close();
    EXPECT_EQ(picked, std::nullopt) << "closed without a choice, it changes nothing";

    pick("");
    ui.grid().click(ui.grid().rowOf("RENT"));
    ui.close();
    EXPECT_EQ(picked, (Picked{"5200", "RENT"}));

    // Here picked still holds RENT, so the empty result below shows that closing without a choice
    // replaces the earlier answer.
    pick("7777");
    ui.close();
    EXPECT_EQ(picked, std::nullopt);
}

} // namespace
} // namespace talvs::ledger
