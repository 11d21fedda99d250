#include "data/ledger.h"
#include "setup/setup_test.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/joborders.h"

#include <QApplication>
#include <QClipboard>

namespace talvs::setup {
namespace {

class CompanyForm : public SetupTest {
protected:
    CompanyForm() { open(screens::prclient); }

    Prclient company() { return readCompany(db); }
};

TEST_F(CompanyForm, EachBoxIsStoredAsItIsLeft)
{
    ui.picture("prclient");
    ui.type("Address1", "  1 Main St");
    // The number asks for the second box with that label: it is stored in `l_zip`, and the second
    // "Fax" in `l_fax`, while plain "Fax" further down is stored in `clt_fax`.
    ui.type({"Zip", 2}, "k1a 0b1");
    ui.type({"Fax", 2}, "6105550199");
    ui.type("Finance Charge Rate", ".015");
    EXPECT_EQ(company().clt_addr, "1 Main St");
    EXPECT_EQ(company().l_zip, "K1A 0B1");
    EXPECT_EQ(company().l_fax, "(610)555-0199");
    EXPECT_EQ(company().fchgrt, 0.015_d);

    // A phone keeps its ten digits whether typed with blanks or pasted with its separators.
    ui.type("Phone", "215 555 0104");
    ui.click("Fax");
    QApplication::clipboard()->setText("(814) 555-0194");
    // Ctrl+A makes the paste replace what the box held, and Tab leaves the box, which is what
    // stores it.
    ui.keys("{Ctrl+A}{Ctrl+V}{Tab}");
    EXPECT_EQ(company().clt_phone, "(215)555-0104");
    EXPECT_EQ(company().clt_fax, "(814)555-0194");
}

TEST_F(CompanyForm, AMaskedBoxTakesNoSignAndNoMoreDigitsThanItsMaskShows)
{
    // The sign is dropped and the number kept, so "-5" is stored as 5 and "-.0765" as 0.0765. The
    // last box has no mask and is there for contrast.
    const std::vector<std::pair<std::string, std::string>> typed = {
        {"Finance ChargeTerms", "-5"}, {"Drug Screen", "-30"},      {"Local Check", "-1"},
        {"State Check", "-2"},         {"Unemp. Flag", "-30"},      {"Finance Charge Rate", "-.015"},
        {"Payroll Taxes", "-.0765"},   {"Additional Dollars", "-5"}};
    for (const auto& [box, text] : typed)
        ui.type(box, text);
    const Prclient stored = company();
    EXPECT_EQ(std::vector({stored.fterm, stored.ds, stored.lp, stored.sp, stored.lump}),
              std::vector<std::int64_t>({5, 30, 1, 2, 30}));
    EXPECT_EQ(stored.fchgrt, 0.015_d);
    EXPECT_EQ(stored.cltaxes, 0.0765_d);
    EXPECT_EQ(stored.cldoll, -5) << "a plain number takes any value";
    EXPECT_EQ(ui.text("Payroll Taxes"), "0.0765");

    // Three digits fit, so 1234 ends as 123. The rate has no place for the 1 of 1.5, and 0.5 is
    // left.
    ui.type("Drug Screen", "1234");
    ui.type("Payroll Taxes", "1.5");
    EXPECT_EQ(company().ds, 123);
    EXPECT_EQ(company().cltaxes, 0.5_d);
}

TEST_F(CompanyForm, TwoAdministratorsEachKeepTheirOwnFields)
{
    ui.type("Federal ID", "98-7654321");
    // Writes another column while the form is open. Were the form to save its whole record from
    // memory, leaving the next box would put the old `clt_sid` back.
    changeCompany([](Prclient& other) { other.clt_sid = "PA-1"; });
    ui.type("Unemp. Flag", "45");
    EXPECT_EQ(company().clt_fid + company().clt_sid, "98-7654321PA-1");
    EXPECT_EQ(company().lump, 45);
}

TEST_F(CompanyForm, CardsComeFromTheScheduleOrTheCalendarNeverBoth)
{
    ui.tick("From Calendar");
    ui.tick("From Schedule");
    EXPECT_TRUE(company().cardgen && !company().calgen);
    ui.tick("From Calendar");
    EXPECT_TRUE(!company().cardgen && company().calgen);
}

TEST_F(CompanyForm, TaxablePercentBelongsToMethodAAndOutlastsIt)
{
    EXPECT_FALSE(ui.isEditable("Taxable Percent"));
    ui.choose("Taxable Method", "A");
    ui.type("Taxable Percent", ".5");
    ui.choose("Taxable Method", "B");
    EXPECT_FALSE(ui.isEditable("Taxable Percent"));
    // Method B locks the box but leaves the 0.5 in the record.
    EXPECT_EQ(company().taxaper, 0.5_d);
}

TEST_F(CompanyForm, TheSmallFormsWriteIntoTheSameRecord)
{
    ui.click("LST");
    ui.picture("popttax");
    ui.type("Line 2", "TAX BUREAU");
    ui.close();
    ui.click("Assg");
    // In this memo Tab is text and does not move the cursor on, hence the tab character in the
    // stored note.
    ui.keys("Sign{Tab}here");
    ui.picture("assgmemo");
    ui.close();
    EXPECT_EQ(company().optpayee2, "TAX BUREAU");
    EXPECT_EQ(company().assgnot, "Sign\there");
}

TEST_F(CompanyForm, ButtonsLeadToOtherAreasAndTwoNeedTheAdministratorsRight)
{
    const auto& followUps = standIn(screens::foldate);
    const auto& passwords = standIn(screens::altforms);
    ui.click("Follow Up");
    EXPECT_EQ(ui.text("Web password"), "This workstation holds no web password.");
    setWebPassword(station.home.directory(), db, "open sesame"); // as the form that it opens does
    ui.click("Web PW");
    EXPECT_EQ(followUps.size(), 1u);
    EXPECT_EQ(passwords.size(), 1u);
    EXPECT_EQ(ui.text("Web password"), "This workstation holds the web password.");

    ui.click("Users");
    EXPECT_EQ(ui.title(), "TALVS User Accounts");
    ui.toWindow("Company Information");

    // Users has just opened with the right in force, so its refusal now comes from the revoked
    // right.
    revoke(Right::SystemAdministrator);
    for (const char* button : {"Ledger", "Users"}) {
        ui.click(button);
        expectNoAccess();
    }
}

TEST_F(CompanyForm, LedgerSettingsPickAndClearAccountsWithinTheirRanges)
{
    const auto& payrollSettings = standIn(screens::payled);
    add(gl, {.glno = "550", .name = "WRITE-OFFS"});
    add(gl, {.glno = "600", .name = "NOT OFFERED"});
    ui.click("Ledger");
    ui.picture("cledinfo");

    ui.click("AR Bad Debt #");
    EXPECT_FALSE(testing::Value(ui.grid().column("Name"), testing::Contains("NOT OFFERED")));
    ui.pick("WRITE-OFFS");
    EXPECT_EQ(ui.text("AR Bad Debt #"), "550 -- WRITE-OFFS");
    EXPECT_EQ(company().arbdebt + company().arbname, "550WRITE-OFFS");

    // A right click empties number and name together; on START GL it enters today's date instead.
    ui.rightClick("Invoice Ledger #");
    EXPECT_EQ(company().ilednum + company().iledname, "");

    ui.rightClick("START GL");
    ui.close();
    EXPECT_EQ(company().glstart, today);

    // `requireModule` goes by this tick: without it the call throws `Refusal`.
    ui.tick("Use TALVS Accounts Receivable", false);
    EXPECT_THROW(requireModule(db, Module::Receivables), Refusal);
    ui.click("Payroll Ledger and Account Info");
    EXPECT_EQ(payrollSettings.size(), 1u);
}

} // namespace
} // namespace talvs::setup
