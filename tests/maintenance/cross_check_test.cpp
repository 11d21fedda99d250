/*
 * Builds payables rows and bank entries that agree or disagree in payee, date or amount, then
 * checks how the two sides are paired, first through crossCheck and then through the two listing
 * windows. The fixture's payment and entry write the two tables, and lines turns the outcome into
 * plain text that a whole listing can be compared with. The window test adds what the function
 * alone can't show: bold rows, the printouts of a click and of a right-click, and the totals. Rows
 * must be added before a listing is read or opened.
 */
#include "data/banking.h"
#include "data/payables.h"
#include "maintenance/cross_check.h"
#include "maintenance_test.h"

#include <sstream>

namespace talvs::maintenance {
namespace {

// The two tables are filled by separate helpers so that a test can leave either side without a
// partner.
class CrossCheck : public MaintenanceTest {
protected:
    // The name gets the prefix AP and the bank side gets CK, so the names of a pair never agree. A
    // match must therefore come from the number, and the name in a line tells which table it was
    // read from.
    void payment(const std::string& number, Date date, Decimal amount, const std::string& code = "100")
    {
        add(aptrans, {}, [&](Aptrans& row) {
            row.number = number, row.c_name = "AP " + number, row.transdate = date, row.amount = amount;
            row.transcode = code;
        });
    }
    // The empty default code is one that the bank listing takes. A test passes a code where the
    // kind of entry matters, such as 199 for payroll.
    void entry(const std::string& number, Date date, Decimal amount, const std::string& code = "")
    {
        add(apsnpsht, {}, [&](Apsnpsht& row) {
            row.number = number, row.name = "CK " + number, row.ckdate = date, row.amount = amount;
            row.transcode = code;
        });
    }
    /// Each line as its name, its date, its amount and the related row's name.
    std::vector<Texts> lines(Listed listed)
    {
        std::vector<Texts> shown;
        // The last text holds the verdict of differs, which is not the same as an empty
        // other_name: a line of amount 0.00 without a partner shows neither a name nor "differs".
        for (const CrossCheckLine& line : crossCheck(db, listed))
            shown.push_back(
                {line.name, line.date.text(), line.amount.text(2), line.other_name, differs(line) ? "differs" : ""});
        return shown;
    }
    // The right-click on the menu's button leads to the listing. The menu stays open behind it, so
    // a second listing can be opened from there after the first is closed.
    void openListing(const char* button)
    {
        ui.menu({"Maintenance", "Edit Misc Transactions"});
        ui.rightClick(button);
    }
};

// The later date has the smaller text: "01/15/2026" sorts before "02/15/2025". Any order by real
// date would put these two the other way round, which is how the tests tell the two orders apart.
const Date jan{2026, 1, 15};
const Date feb{2025, 2, 15};

// A listing has a line for each pair, not for each row. The single payment of P1 meets two bank
// entries and so appears twice among the payables, and the single bank entry of P2 appears twice
// on the bank side.
TEST_F(CrossCheck, RowsMatchOnPayeeDateAndAmountAndAreListedInTheKeysOrder)
{
    payment("P1", jan, 100.00_d); // matched by two bank entries
    entry("P1", jan, 100.00_d);
    entry("P1", jan, 100.00_d);
    payment("P1", feb, 40.00_d); // another date: unmatched on both sides; February 2025 comes after January 2026
    // One day later than the payment, 02/16/2025 against 02/15/2025, with payee and amount equal,
    // so the date alone keeps the two apart.
    entry("P1", feb + 1, 40.00_d);
    payment("P2", jan, 10.00_d); // two payables rows, one bank entry: both matched
    payment("P2", jan, 10.00_d);
    entry("P2", jan, 10.00_d);
    payment("P3", jan, 0.00_d);  // unmatched, but of no amount
    payment(" P4", jan, 5.00_d); // a leading blank on one side only
    entry("P4", jan, 5.00_d);
    payment("P5", jan, 7.00_d); // matched by a payroll bank row, which diffckap never lists
    entry("P5", jan, 7.00_d, "199");
    payment("P6", jan, 9.00_d, "500"); // a charge, not a payment: in neither listing
    entry("P6", jan, 3.00_d, "120");   // a deposit: listed by diffckap, matched by nothing

    // The blank in " P4" sorts before the letter P, which puts "AP  P4" first. P5 finds its
    // partner here although the bank listing leaves that payroll entry out, so what is listed and
    // what may match are separate rules.
    EXPECT_THAT(
        lines(Listed::Payables),
        ElementsAre(
            Texts{"AP  P4", "01/15/2026", "5.00", "", "differs"}, Texts{"AP P1", "01/15/2026", "100.00", "CK P1", ""},
            Texts{"AP P1", "01/15/2026", "100.00", "CK P1", ""}, Texts{"AP P1", "02/15/2025", "40.00", "", "differs"},
            Texts{"AP P2", "01/15/2026", "10.00", "CK P2", ""}, Texts{"AP P2", "01/15/2026", "10.00", "CK P2", ""},
            Texts{"AP P3", "01/15/2026", "0.00", "", ""}, Texts{"AP P5", "01/15/2026", "7.00", "CK P5", ""}));
    // P5 is absent because of its code 199, and P3 because it has no bank entry at all. P6 appears
    // with the deposit's 3.00.
    EXPECT_THAT(lines(Listed::Bank), ElementsAre(Texts{"CK P1", "01/15/2026", "100.00", "AP P1", ""},
                                                 Texts{"CK P1", "01/15/2026", "100.00", "AP P1", ""},
                                                 Texts{"CK P1", "02/16/2025", "40.00", "", "differs"},
                                                 Texts{"CK P2", "01/15/2026", "10.00", "AP P2", ""},
                                                 Texts{"CK P2", "01/15/2026", "10.00", "AP P2", ""},
                                                 Texts{"CK P4", "01/15/2026", "5.00", "", "differs"},
                                                 Texts{"CK P6", "01/15/2026", "3.00", "", "differs"}));
}

TEST_F(CrossCheck, TheListingsShowTheUnmatchedInBoldAndPrintTheirOwnLines)
{
    // A match, two unmatched of one payee whose date text puts January 2026 before February 2025, and one of no
    // amount, which is neither bold nor printed by the click
    payment("P1", jan, 100.00_d);
    entry("P1", jan, 100.00_d);
    payment("P2", feb, 25.00_d);
    payment("P2", jan, 30.00_d);
    payment("P3", jan, 0.00_d);
    // One cent more than the payment of 25.00 is enough to leave both sides unmatched.
    entry("P2", feb, 25.01_d);
    entry("P2", jan, 30.01_d);
    entry("P3", jan + 1, 0.00_d);
    // The printed lines that hold a name of the listing, in the page's order
    const auto namesOn = [this](const char* layout, const char* prefix) {
        // The search for the prefix followed by " P" skips the heading, since "CK Name" has an N
        // there. Passing the single line through the printout's own line function gives it the
        // same form as the other printed lines compared here.
        std::vector<std::string> names;
        std::istringstream page(printed.of(layout).text);
        for (std::string line; std::getline(page, line);)
            if (line.find(std::string(prefix) + " P") != std::string::npos)
                names.push_back(PrintCapture::Printout{.text = line}.line(prefix));
        return names;
    };

    openListing("Bank Transaction");
    ASSERT_EQ(ui.title(), "Check to AP Reconciliation");
    EXPECT_THAT(ui.grid().headings(), ElementsAre("Name", "Date", "Amount", "AP Name", "AP Amount"));
    // The rows are P1 matched, P2 of January, P2 of February and P3 of no amount, numbered 0 to 3.
    // Bold follows differs, so row 3 stays plain although it has no partner.
    EXPECT_FALSE(ui.grid().isBold(0, "Name"));
    EXPECT_TRUE(ui.grid().isBold(1, "Name"));
    EXPECT_FALSE(ui.grid().isBold(3, "Name")) << "an unmatched entry of no amount";
    ui.picture("diffckap");
    // Moves away from the first row, so that the later check for row 0 proves that printing went
    // back to the top.
    ui.grid().click(2);
    ui.click("Print No AP Entry");
    ui.click("Printer");
    EXPECT_EQ(ui.grid().current(), 0);
    EXPECT_EQ(printed.of("diffckap").line("AP Name"), "Name Date Amount AP Name AP Amount");
    EXPECT_THAT(namesOn("diffckap", "CK"), ElementsAre("CK P2 01/15/2026 30.01", "CK P2 02/15/2025 25.01"));
    // The right-click prints all four lines, the matched one and the one of no amount included,
    // where the click printed two.
    ui.rightClick("Print No AP Entry");
    ui.click("Printer");
    EXPECT_THAT(namesOn("diffckap", "CK"), ElementsAre("CK P1 01/15/2026 100.00 AP P1 100.00", "CK P2 01/15/2026 30.01",
                                                       "CK P2 02/15/2025 25.01", "CK P3 01/16/2026 0.00"));
    // The count of 3 takes in P3, whose amount is zero, so it is one more than the bold rows. The
    // totals are 100.00 + 30.01 + 25.01 + 0.00 = 155.02 for the bank side and 100.00 for the
    // payment that matched.
    EXPECT_EQ(printed.of("diffckap").line("without an AP"), "Entries: 4, without an AP entry: 3 155.02 100.00");
    ui.close();
    EXPECT_EQ(ui.title(), "Edit Transaction Menu") << "the right-click opens no editor";

    ui.rightClick("Account Payable Transaction");
    ASSERT_EQ(ui.title(), "AP Check to Checking Account Reconciliation");
    EXPECT_THAT(ui.grid().headings(), ElementsAre("Name", "Date", "Amount", "CK Name", "CK Amount"));
    ui.picture("diffapck");
    ui.grid().click(2);
    ui.click("Print No Matching Checking Account Entry");
    ui.click("Printer");
    EXPECT_EQ(ui.grid().current(), 0);
    EXPECT_EQ(printed.of("DIFFAPCK").line("CK Name"), "Name Date Amount CK Name CK Amount");
    EXPECT_THAT(namesOn("DIFFAPCK", "AP"), ElementsAre("AP P2 01/15/2026 30.00", "AP P2 02/15/2025 25.00"));
    ui.rightClick("Print No Matching Checking Account Entry");
    ui.click("Printer");
    EXPECT_THAT(namesOn("DIFFAPCK", "AP"), ElementsAre("AP P1 01/15/2026 100.00 CK P1 100.00", "AP P2 01/15/2026 30.00",
                                                       "AP P2 02/15/2025 25.00", "AP P3 01/15/2026 0.00"));
    // The same sum without the two extra cents: 100.00 + 30.00 + 25.00 + 0.00 = 155.00.
    EXPECT_EQ(printed.of("DIFFAPCK").line("without a bank"), "Payments: 4, without a bank entry: 3 155.00 100.00");
}

} // namespace
} // namespace talvs::maintenance
