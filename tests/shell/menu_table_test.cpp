/*
 * Turns menus into indented text and compares that text with what is expected, which makes order,
 * nesting, access keys and screens visible in one string. The first test does this for the whole
 * main menu. The others build small tables with put(), which files a run of entries under a path
 * of drop-down captions and a place number, and assembled(), which joins the runs into a menu. Two
 * runs at one place are refused by put() itself, while faults that depend on the finished table
 * come out of assembled().
 */
#include "shell/main/menu_table.h"

#include <gmock/gmock.h>

namespace talvs {
namespace {

using namespace menu_steps;
using testing::HasSubstr;

/// Each entry on a line of its own, indented by its depth: its caption with the access key marked as the menu shows
/// it, then the screens that it opens; a dividing line is "----".
void outline(const std::vector<MenuEntry>& entries, const std::string& indent, std::string& lines)
{
    // Walks the entries depth first and appends to the one string, so a drop-down's contents
    // follow directly below its own line. A leaf has no entries of its own, which ends the
    // recursion.
    for (const MenuEntry& entry : entries) {
        std::string caption = entry.caption.empty() ? "----" : entry.caption;
        // Marks the first match, upper and lower case being distinct: key 'y' turns "Payroll" into
        // "Pa&yroll". The key must occur in the caption. Otherwise find returns npos and insert
        // throws std::out_of_range.
        if (entry.accessKey)
            caption.insert(caption.find(entry.accessKey), "&");
        lines += indent + caption;
        // Steps that open no screen are left out, so an entry such as Pay Cycle Processing shows
        // its caption alone. Several screens would follow one another in the order of their steps.
        for (const MenuStep& step : entry.steps) {
            if (!step.screen.empty())
                lines += " > " + step.screen;
        }
        // The line has to be ended before the nested entries are added, or the first of them would
        // land behind this caption.
        lines += "\n";
        outline(entry.entries, indent + "  ", lines);
    }
}

// Starts the walk at the left margin with an empty string. Every entry ends in a newline, the last
// one included, so expected texts must end in one too.
std::string outline(const std::vector<MenuEntry>& entries)
{
    std::string lines;
    outline(entries, "", lines);
    return lines;
}

TEST(MenuTable, PutsTheEntriesOfEveryAreaInTheOrderThatTheUsersKnow)
{
    // The newline in front matches the one that follows the opening of the raw string, which lets
    // the first entry start on a line of its own. Since the whole menu is one string, adding,
    // moving or renaming an entry, or changing its screen or access key, means changing this text
    // as well.
    EXPECT_EQ("\n" + outline(mainMenu()), R"(
&Employees > employee
&Clients > clientad
&Orders > joborder
Pa&yroll
  Pay Cycle Processing
  Quarterly Cycle Processing > quarter
  Year-End Processing > yearend1
  Mag Media/W2's > yearend
  ----
  Advance Check > advcheck
  Payroll Voided Checks > voided_paychecks
  ----
  Vacation Calculator > figvac
  Sick Pay  Calculator > figsick
A&P
  Payable Accounts > payable
  Invoice Payments/Adjustments > apinppay
  Checking Accounts > checking
  Check Processing > pachecks
  ----
  AP Balance Report > ap_balance
  AP Voided Checks > ap_voided_checks
  AP Aged Analysis > apage
  AP Charges by Ledger > ap_charges_by_ledger
  AP Callback > ap_callback
  AP Check Register > ap_check_register
  AP Health Insurance Contribution Report > ap_health_contributions
A&R
  Invoice Processing > invoice
  Invoice History > einvoice
  Invoice Payments/Adjustments > arpaywho
  ----
  Calculate Finance Charges > dofinchg
  Statement Processing > statemen
  ----
  Outstanding AR Limit Report > overcred
  Clients With Credit Report > clients_with_credit
  Update Statement Records > update_statements
  Aged Analysis > araged
  A/R Summary > arsum
  Top 10 Clients > clienttop10
  ----
  Sales Tax On Payments Received > staxrpt
&GL
  Assets > asset
  Ledger / Statements > plcalc
Repor&ts
  Staffing Reports
    Contact Report > applcant
    Availability List > getavltp
    Current Confirmations
      By Client Type > actjob
      By Staffer > actjobs
    Daily Confirmations
      By Client > daily
      By Staffer > dailysd
    Calendar Confirmations
      Client Type > actjob_cal
      Employee > actjobe_cal
      Staffer > actjobs_cal
    Job Orders Ending
      By Client > edaily
      By Staffer > edailysd
    Assignments Ended > endassign
    Unemployment > emplump
    Drug Screen/Police Expirations > drugdate
  Employee Reports
    Rosters/Labels
      By Name > emplnam
      By Number > emplnam_by_number
      By Custom Skill Screen > empskill
      By W11 > w11
      Label > emp
      Birthday
        List > dobreport
        Label > emp_birthday
    Employee Deduction Report > emplded
    Referral > referal
    Benefit Eligibility > genben
    Callback > calbacke
    Alien Expiration > alienexp
    Optional  Skills Expiration > getoptskilcode
    Placement Verification > placever
    Applicant Tracking > apptrack
    Temp Experience > tempexp_report
    W2 Count > w2_count
    First Time Confirmations > getesda
    GA New Hire Mag Media > gamag
  ACA
    Large Employer Calculation > aca_large_employer
  Client Reports
    Roster/Labels
      By Name > custnam
      By Number > custnam_by_number
      By Date > custnam_by_date
      Label > client
      Label With Attn Line > client2
      Client Roster/Label By Salesperson > sales_client_active
    Client Falloff
      Invoice Date > notinvoicedclient
      Contact Date > quendrix_contact
    Contacts By Salesperson > client_contact
    Contacts By Staffer > ch_staffer
    Callback > callback
    GMGP History > gmgph
    GMGP History From Invoices > gmgphin
    Utilization Report > utiliza
    Utilization Report w/Pay > payutiliza
    Gross Sales > grsales
    Gross Sales By Invoice > grsalesin
    Sales By Hours > salesfighr
  Management Reports
    Weekly Sales Analysis > salesrep
    Sales By Invoice > newsales
    Staffer Productivity > dogmgp2
    Staffer Productivity From Invoices > dogmgp
    Hire Act Retention Credit > retention
  ----
  Workers Comp Analysis
    Workers Comp Analysis From Timecards > wcdates
    Workers Comp Analysis By Check > wcpay
    Workers Comp Analysis By Client > wcclient
    Workers Comp Analysis By Client Summary > wcclient2
    Skill Code Analysis > skdates
  Daily Pay Reports
    Daily Billing > dailybilling
    Daily Check Register > ckregister
    Daily Check Register Summary > summaryckreg
    Daily GMGP > gmgpdaily
    Weekly Check Register > ckregisterwk
    Weekly Check Register Summary > summaryckregwk
    Possible Overtime > poss_ot
    Check Register By Employee
      Check Register By Employee Detail > ckregister_by_emp
      Check Register By Employee Summary > ckregister_by_emp_summary
  ----
  Callback Calendar/Appointments > showappt
  ----
  Mail Merge > mailmrg
  Chart Merge > talvcrht
  ----
  Email Employees > email_employees
  Email Clients > email_clients
&Integrated Solutions
  Download Web Applications Server > talvsweb_dl
  Online Applicants > webapp
  ----
  Paycard Verification > paycard_verify
  Upload Paycard Data > paycard_cardsend
  Upload Account # Paycard Data > paycard_cardsend
  Upload Paycard W2 Data > w2upload
  ----
  Tax Credit Reporting > netpay
&Maintenance
  Setup > clogdata
  Codes & Tables
    Optional Skills > opskill
    Employee Locations > emplocat
    Testing Skills > testing_skills
    Referrals > referrals
    Custom Skill Screens > nquery
    ----
    AR/PR Codes > arprcode
    Deduction Text > dedtxt
    Health Care Deductions > dedtxth
    AP Codes > apcode
    Bank Trans Codes > bkcode
    ----
    Sales Codes > slcode
    ----
    Work Comp Codes > wkcode
    Skill Codes > skilcode
    ----
    Cell Phone Carriers > mod_cellphone
    ----
    Company Information > prclient
    ----
    &Tax Table > tax_table
    Local Tax Table > local_tax_table
    Benefit Contributions > ben_contr
  ----
  Change Employee SSN# > chgssn
  ----
  Applicant Purge > purgenew
  ----
  Pack Data > vpackdat
  Free Disk Space > deletemp
  Repair A Table > repair
  Run Alternate Program > runprog
  ----
  Edit Misc Transactions > voidit
  Update YTD Pay Records > upptd
  ----
  Report Editor > report_editor
  Adjust A Report Layout > report_adj
  ----
  Call Service > callservice
  ----
  About TALVS > about
)");
}

TEST(MenuTable, OrdersTheRunsOfADropDownByTheirPlacesWhoeverPutsThemFirst)
{
    // The runs arrive out of order on purpose, and the first is put into AP before AP itself
    // exists. Places count only within one drop-down: 10 and 20 are used both at the top level and
    // inside AP without a clash. Sorted, the top level gives Employees (10) and AP (20), and AP
    // gives 10, 20, 30.
    MenuTable table;
    // The separator is part of this run and moves with it, so it ends up between Checking Accounts
    // and AP Balance Report although it was put first.
    table.put({"AP"}, 30, {separator, entry("AP Balance Report", "ap_balance")});
    table.put({}, 20, {popup("AP")});
    table.put({"AP"}, 10, {entry("Payable Accounts", "payable")});
    table.put({}, 10, {entry("Employees", "employee")});
    table.put({"AP"}, 20, {entry("Checking Accounts", "checking")});
    EXPECT_EQ(outline(table.assembled()), "Employees > employee\n"
                                          "AP\n"
                                          "  Payable Accounts > payable\n"
                                          "  Checking Accounts > checking\n"
                                          "  ----\n"
                                          "  AP Balance Report > ap_balance\n");
}

TEST(MenuTable, RefusesTwoRunsThatClaimOnePlace)
{
    MenuTable table;
    // Nothing has brought Reports or Client Reports yet, and this put must still succeed, because
    // a missing drop-down is reported only on assembly.
    table.put({"Reports", "Client Reports"}, 20, {entry("GMGP History", "gmgph")});
    EXPECT_THAT(
        [&] {
            // The clash is thrown by this call, without waiting for assembled(). The message names
            // the newcomer first and then the holder of the place, and skips the separator to
            // quote the first entry that has a caption.
            table.put({"Reports", "Client Reports"}, 20, {separator, entry("Gross Sales", "grsales")});
        },
        testing::ThrowsMessage<std::logic_error>(
            R"(Reports > Client Reports: "Gross Sales" and "GMGP History" both claim place 20)"));
}

TEST(MenuTable, RefusesARunThatHasNoDropDownToGoIn)
{
    // `what` labels a failure, `put` fills a fresh table with one fault, and `refusal` is a part
    // of the message that assembling it must throw.
    struct Case {
        const char* what;
        std::function<void(MenuTable&)> put;
        const char* refusal;
    };
    const Case cases[] = {
        {"a drop-down that nothing brings",
         [](MenuTable& table) { table.put({"Reports"}, 10, {entry("Mail Merge", "mailmrg")}); },
         R"(Reports, where "Mail Merge" is put, is no drop-down brought empty)"},
        {"a drop-down brought with its entries",
         [](MenuTable& table) {
             // A drop-down that comes with entries counts as complete, so a later run may not add
             // to it, even at a free place. It gets the same refusal as one that does not exist.
             table.put({}, 10, {popup("GL", {entry("Assets", "asset")})});
             table.put({"GL"}, 20, {entry("Ledger / Statements", "plcalc")});
         },
         R"(GL, where "Ledger / Statements" is put, is no drop-down brought empty)"},
        {"a drop-down that nothing fills", [](MenuTable& table) { table.put({}, 10, {popup("AP")}); },
         "AP is brought empty and nothing fills it"},
        {"a drop-down brought twice",
         [](MenuTable& table) {
             // The two stand at different places, 10 and 20, and AP is filled below. That rules
             // out a clash of places and an empty drop-down as the cause, leaving only the
             // repeated caption.
             table.put({}, 10, {popup("AP")});
             table.put({}, 20, {popup("AP")});
             table.put({"AP"}, 10, {entry("Payable Accounts", "payable")});
         },
         "AP is brought twice"},
    };
    for (const Case& each : cases) {
        // Adds the case's description to any failure inside the loop, since all cases fail at the
        // same line otherwise.
        SCOPED_TRACE(each.what);
        MenuTable table;
        // Runs outside the expectation, so an exception from put() would fail the test. These
        // faults can be judged only once all runs are in: a later put might still bring the
        // missing drop-down or fill the empty one.
        each.put(table);
        // Matches part of the message only, unlike the clash test above, which compares the full
        // text. The exception must be a std::logic_error in both.
        EXPECT_THAT([&] { table.assembled(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr(each.refusal)));
    }
}

} // namespace
} // namespace talvs
