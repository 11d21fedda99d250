/*
 * Covers the windows that look back at a payee or correct its account: the transaction history
 * with its printout, the employees whose deductions go to the payee, the contact diary and the
 * manual transaction menu. Tests store rows first, open a window on the payee's number and compare
 * grid columns, totals, printed text or the rows written. Many expected values depend on the order
 * of the rows, so the fixtures enter some of them out of date order on purpose. Dates count back
 * from today.
 */
#include "data/deductions.h"
#include "payables/payees.h"
#include "payables_test.h"

namespace talvs::payables {
namespace {

/// ACME SUPPLY: a bill of 500.00 and its payment by check 1010 on the same day, a discount, interest, and a row of 450.
class History : public PayablesTest {
protected:
    // The payment is stored before the bill of the same day, so listing the bill first has to come
    // from the window's own ordering. The last number of each call is the age of the row in days.
    History()
    {
        acme = addPayee("5550000001", "ACME SUPPLY");
        enter(acme, 7, "100", 500, 20, [](Aptrans& row) { row.cknumber = "1010", row.bank_name = "FIRST CITY"; });
        // The row is stored without a ledger name, so the name shown in its Ledger cell cannot
        // come from the row's own ledname. Its discount amount is 500.00 x 0.02 = 10.00.
        enter(acme, 7, "500", 500, 20, [](Aptrans& row) { row.disc = 0.02_d, row.ledname = ""; });
        enter(acme, 8, "300", 12.50_d, 10);
        enter(acme, 8, "200", 2.50_d, 5, [](Aptrans& row) { row.cknumber = "998"; });
        enter(acme, 9, "450", 40, 1);
        open(screens::ptrans, {acme.number, acme.name});
    }

    Apcustmr acme;
};

TEST_F(History, ShowsTheRunningBalanceAndTheTotals)
{
    EXPECT_EQ(ui.title(), "ACME SUPPLY");
    EXPECT_THAT(ui.grid().column("Code"),
                ElementsAre("BILL RECEIVED", "CHECK PAYMENT", "INTEREST CHARGE", "DISCOUNT", ""));
    // The running balance goes by date: 500.00, less 500.00, plus 12.50, less 2.50, less the 40.00
    // of code 450, which gives -30.00.
    EXPECT_THAT(ui.grid().column("Balance"), ElementsAre("500.00", "0.00", "12.50", "10.00", "-30.00"));
    EXPECT_EQ(ui.grid().cell(0, "Amt Disc"), "10.00");
    EXPECT_EQ(ui.grid().cell(0, "Ledger"), "Office Supplies");
    EXPECT_EQ(ui.grid().current(), 4);
    // The totals group the rows by code: payments are 500.00 + 2.50, charges are 500.00 + 12.50 +
    // 40.00, and the balance is their difference, 50.00. Here code 450 counts as a charge.
    EXPECT_EQ(ui.text("Payments"), "502.50");
    EXPECT_EQ(ui.text("Charges"), "552.50");
    EXPECT_EQ(ui.text("Balance"), "50.00");
    // The discount of five days ago counts as a payment here; otherwise the check of twenty days
    // ago would give 20.
    EXPECT_EQ(ui.text("Days w/o payment"), "5");
    EXPECT_EQ(ui.text("AP Balance"), "50.00");
    ui.picture("ptrans");

    ui.grid().clickHeader("Ck#");
    // Check numbers compare as numbers, so 998 comes before 1010, which sorting as text would
    // reverse. Rows without a number come first.
    EXPECT_THAT(ui.grid().column("Ck#"), ElementsAre("", "", "", "998", "1010"));
    EXPECT_EQ(ui.grid().current(), 4);
    ui.grid().clickHeader("Amount");
    EXPECT_EQ(ui.grid().cell(0, "Balance"), "10.00"); // the discount keeps its balance
    ui.click("Next");
    EXPECT_EQ(ui.grid().current(), 0);
}

TEST_F(History, PrintsTheRowsOfAPeriodInTheOrderShown)
{
    ui.click("Print");
    ui.click("Screen");
    // The start date is inclusive, so the interest dated exactly ten days ago is listed: 12.50 +
    // 40.00 = 52.50 in charges and 2.50 in payments. The bill and its check fall outside.
    ui.type("Start Date", (today - 10).text());
    ui.click("OK");
    EXPECT_EQ(printed.last().line("Total listed"), "Total listed 52.50 2.50");
    EXPECT_THAT(printed.last().text, HasSubstr("ACME SUPPLY (5550000001)"));

    // A range without rows prints the layout with none; only a range left open is refused.
    printed.clear();
    ui.click("Print");
    ui.click("Screen");
    ui.type("Start Date", (today + 1).text());
    ui.type("End Date", (today + 2).text());
    ui.click("OK");
    EXPECT_THAT(printed.last().text, HasSubstr("This payee has no transactions in the period."));

    // Clearing the earlier printouts lets the final check prove that the refused report printed
    // nothing.
    printed.clear();
    ui.click("Print");
    ui.click("Screen");
    ui.type("End Date", "");
    ui.click("OK");
    EXPECT_EQ(ui.title(), "No Report To Generate");
    EXPECT_EQ(ui.answer(), "Sorry no records or dates chosen!!!");
    EXPECT_TRUE(printed.all().empty());
}

TEST_F(PayablesTest, CheckNumbersSortByTheirNumberAndTiesByDate)
{
    const Apcustmr acme = addPayee("5550000001", "ACME SUPPLY");
    enter(acme, 1, "100", 1, 1, [](Aptrans& row) { row.cknumber = "77"; });
    // A check number that is not a number ranks equal to an empty one, ahead of 9 and 77. The date
    // settles that tie, so the empty one, five days old, precedes ADJ, three days old.
    enter(acme, 2, "100", 2, 3, [](Aptrans& row) { row.cknumber = "ADJ"; });
    enter(acme, 3, "100", 3, 2, [](Aptrans& row) { row.cknumber = "9"; });
    enter(acme, 4, "100", 4, 5, [](Aptrans& row) { row.cknumber = ""; }); // entered last, dated first
    open(screens::ptrans, {acme.number, acme.name});
    ui.grid().clickHeader("Ck#");
    EXPECT_THAT(ui.grid().column("Ck#"), ElementsAre("", "ADJ", "9", "77"));
}

TEST_F(PayablesTest, DeductionPayersAreEachEmployeeOnce)
{
    const Apcustmr union_ = addPayee("5550000009", "LOCAL 12 UNION");
    const Premploy ann = addEmployee("111223333", "BAKER, ANN");
    const Premploy lee = addEmployee("222334444", "CRUZ, LEE");
    // Two deductions of one employee for the same payee must give one line, and the employee whose
    // deduction goes to another payee must not appear.
    add(prdeduct, {.ded_empnum = ann.emp_number, .ded_code = "U", .apcode = union_.number});
    add(prdeduct, {.ded_empnum = ann.emp_number, .ded_code = "V", .apcode = union_.number});
    add(prdeduct, {.ded_empnum = lee.emp_number, .ded_code = "U", .apcode = "5550000001"});
    open(screens::apdedu, union_.number);
    EXPECT_EQ(ui.title(), "Employee Deduction List");
    EXPECT_THAT(ui.grid().column("Employee Name"), ElementsAre("BAKER, ANN"));
}

// The contact diary opened on a payee with no notes yet. The phone number is set because it has to
// turn up in the text of the appointment.
class Diary : public PayablesTest {
protected:
    Diary()
    {
        acme = addPayee("5550000001", "ACME SUPPLY", [](Apcustmr& payee) { payee.cphone1 = "(217)555-0101"; });
        open(screens::apcontac, {acme.number, acme.name});
    }

    Apcustmr acme;
};

TEST_F(Diary, AddsStampedRowsAndMakesTheirAppointments)
{
    EXPECT_FALSE(ui.isEnabled("Print"));
    EXPECT_FALSE(ui.isEnabled("Delete Comment"));
    ui.click("Add Comment");
    // The keys are sent without a click, so Add Comment must leave the focus in the text of the
    // new row. Tab leaves the field, and the text is then read from the stored row.
    ui.keys("ASKED FOR A NEW PRICE LIST");
    ui.keys("{Tab}");
    const Apcontac row = db.from(apcontac).first().value();
    EXPECT_EQ(row.number, acme.number);
    EXPECT_EQ(row.date, today);
    EXPECT_EQ(row.intial, "TES");
    EXPECT_TRUE(row.g_p);
    EXPECT_TRUE(row.callback.empty());
    EXPECT_EQ(row.action, "ASKED FOR A NEW PRICE LIST");
    // Only the file name is kept, without its folder, and the extension is stored as doc.
    ui.type("File", "/home/clerk/letters/price list.docx");
    EXPECT_EQ(stored(apcontac, row).prdocname, "price list.doc");
    ui.picture("apcontac");

    // A right click on the same button adds no note; it makes an appointment from the current one.
    // The note has no callback date, and the appointment starts today at 8:00.
    ui.rightClick("Add Comment");
    ASSERT_EQ(desktop.appointments().size(), 1u);
    const Appointment made = desktop.appointments()[0];
    EXPECT_EQ(made.subject, "ACME SUPPLY -- ASKED FOR A NEW PRICE LIST");
    EXPECT_EQ(made.start, DateTime(today, 8, 0));
    EXPECT_EQ(made.category, "Vendors");
    EXPECT_EQ(made.location, "");
    EXPECT_THAT(made.body, HasSubstr("Phone: (217)555-0101\n"));

    ui.click("Print");
    ui.click("Screen");
    ui.click("OK");
    EXPECT_THAT(printed.last().text, HasSubstr("ASKED FOR A NEW PRICE LIST"));
    ui.click("Delete Comment");
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to erase this record?");
    EXPECT_FALSE(db.from(apcontac).exists());
}

TEST_F(Diary, ANoteTakesAHundredCharactersInItsBoxAndItsCell)
{
    // Numbered words make each stretch of the text different, so the comparison shows that the
    // first hundred characters are the ones kept. The loop may overshoot 150, hence the resize.
    std::string typed;
    for (int i = 0; typed.size() < 150; ++i)
        typed += "CALL " + std::to_string(i) + " ";
    typed.resize(150);
    ui.click("Add Comment");
    ui.type("Comment", typed);
    EXPECT_EQ(db.from(apcontac).first()->action, typed.substr(0, 100));

    // Typing in the grid cell is a second way to the same column, and the limit of a hundred must
    // hold there too.
    ui.grid().type(0, "Action", std::string(150, 'X'));
    EXPECT_EQ(db.from(apcontac).first()->action, std::string(100, 'X'));
}

TEST_F(PayablesTest, TheDiaryHeadingsOrderThePayeesRowsAndMakeTheLastCurrent)
{
    const Apcustmr acme = addPayee("5550000001", "ACME SUPPLY");
    // The time set by payeeContact is overwritten so that the times run against the dates: the
    // oldest note has the latest hour. Sorting by Time and by Date therefore gives opposite
    // orders.
    const auto note = [&](Date date, const char* time, const char* action, const char* initials) {
        Apcontac row = payeeContact(acme.number, DateTime(date, 9, 0), initials);
        row.ctime = time, row.action = action;
        add(apcontac, row);
    };
    note(today - 2, "09:00:00", "PAID IN FULL", "TES");
    note(today - 1, "08:00:00", "ASKED FOR CREDIT", "BOB");
    note(today, "07:00:00", "CALLED BACK", "ANN");
    add(apcontac, payeeContact("5550000009", DateTime(today, 9, 0), "TES")); // another payee's
    open(screens::apcontac, {acme.number, acme.name});
    EXPECT_THAT(ui.grid().column("Action"), ElementsAre("PAID IN FULL", "ASKED FOR CREDIT", "CALLED BACK"));

    const std::vector<std::pair<const char*, Texts>> orders = {
        {"Action", {"ASKED FOR CREDIT", "CALLED BACK", "PAID IN FULL"}},
        {"Initial", {"CALLED BACK", "ASKED FOR CREDIT", "PAID IN FULL"}},
        {"Time", {"CALLED BACK", "ASKED FOR CREDIT", "PAID IN FULL"}},
        {"Date", {"PAID IN FULL", "ASKED FOR CREDIT", "CALLED BACK"}},
    };
    for (const auto& [heading, order] : orders) {
        // Moves to the first row before each sort, so that ending on row 2, the last, is the work
        // of the heading and not left over from the round before.
        ui.grid().click(0, "Date");
        ui.grid().clickHeader(heading);
        EXPECT_EQ(ui.grid().column("Action"), order) << heading;
        EXPECT_EQ(ui.grid().current(), 2) << heading;
    }
}

TEST_F(PayablesTest, TheManualMenuPostsOneRowForEachEntry)
{
    // The payee has terms of 30 days, so the empty due date of the beginning balance below comes
    // from the kind of entry and not from missing terms.
    const Apcustmr acme = addPayee("5550000001", "ACME SUPPLY", [](Apcustmr& payee) { payee.due = 30; });
    open(screens::apmisc, acme.number);
    EXPECT_EQ(ui.title(), "AP Manual Transaction Menu");
    ui.click("Received Discount");
    EXPECT_FALSE(ui.isEnabled("Post & Exit"));
    ui.type("Amount", "7.50");
    ui.click("Select Transcode");
    ui.pick("DISCOUNT");
    // The invoice number drops its sign and is stored as 44, whereas the beginning balance further
    // down keeps the sign of its amount.
    ui.type("Inv#", "-44");
    ui.click("Post & Exit");
    ui.click("Beginning Balance");
    ui.type("Amount", "-900"); // a balance in the payee's favour keeps its sign
    ui.click("Select Transcode");
    ui.pick("650");
    // A beginning balance also needs a ledger account before it can be posted; the discount above
    // went through without one being picked.
    EXPECT_FALSE(ui.isEnabled("Post & Exit"));
    ui.click("Select Ledger Account");
    ui.pick("OWNER CAPITAL");
    ui.click("Post & Exit");

    const std::vector<Aptrans> rows = db.from(aptrans).all();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].transcode, "200");
    EXPECT_EQ(rows[0].amount, 7.50_d);
    EXPECT_EQ(rows[0].invoicenbr, 44);
    EXPECT_EQ(rows[0].lednum, "520"); // the payee's, though the dialog shows none
    // The ledger name is the text of the kind, while the ledger number is the payee's.
    EXPECT_EQ(rows[0].ledname, "Received Discount");
    EXPECT_EQ(rows[1].transcode, "650");
    EXPECT_EQ(rows[1].amount, -900);
    EXPECT_EQ(rows[1].lednum, "410");
    EXPECT_EQ(rows[1].invoicenbr, 0);
    EXPECT_TRUE(rows[1].duedate.empty());
    EXPECT_EQ(rows[1].comment, "");

    // The rate's mask takes no sign and three whole digits.
    ui.click("Invoice Received");
    ui.type("Disc (decimal)", "-1234.5");
    EXPECT_EQ(ui.text("Disc (decimal)"), "123.5000");
    ui.click("Cancel");

    // Cancel, the close box and Escape post nothing, though the entry is complete and its amount is being typed.
    for (const std::string closing : {"Cancel", "close box", "{Escape}"}) {
        ui.click("Received Discount");
        ui.type("Amount", "7.50");
        ui.click("Select Transcode");
        ui.pick("DISCOUNT");
        // The entry must be ready to post at this point, or closing it without a new row would
        // prove nothing.
        ASSERT_TRUE(ui.isEnabled("Post & Exit"));
        ui.click("Amount");
        // Replaces the amount and leaves the box in mid-edit, so closing also has to cope with a
        // value that has not been committed.
        ui.keys("{Ctrl+A}8");
        closing == "Cancel" ? ui.click(closing) : closing == "close box" ? ui.close() : ui.keys(closing);
        EXPECT_EQ(ui.title(), "AP Manual Transaction Menu") << closing;
        // The two rows are the discount and the beginning balance posted earlier; the count must
        // stay the same for each way of closing.
        EXPECT_EQ(db.from(aptrans).count(), 2) << closing;
    }
}

} // namespace
} // namespace talvs::payables
