#include "data/clients.h"
#include "data/payables.h"
#include "shell/main/menu_steps.h"
#include "shell/screens/banking.h"
#include "shell/screens/benefits.h"
#include "shell/screens/callbacks.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/clients.h"
#include "shell/screens/directdeposit.h"
#include "shell/screens/documents.h"
#include "shell/screens/employees.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/joborders.h"
#include "shell/screens/ledger.h"
#include "shell/screens/maintenance.h"
#include "shell/screens/outside.h"
#include "shell/screens/payables.h"
#include "shell/screens/paycalc.h"
#include "shell/screens/profitability.h"
#include "shell/screens/quarterly.h"
#include "shell/screens/receivables.h"
#include "shell/screens/reports.h"
#include "shell/screens/setup.h"
#include "shell/screens/shell.h"
#include "shell/screens/yearend.h"
#include "shell/workstation.h"

// Every entry with its steps, in the order in which they run. A screen that has no key is named in plain text.
namespace talvs {
namespace {

using namespace menu_steps;
using Entries = std::vector<MenuEntry>;

const MenuEntry separator;

template <class... Steps>
MenuEntry entry(const char* caption, Steps... steps)
{
    return {.caption = caption, .steps = {MenuStep(steps)...}};
}

MenuEntry popup(const char* caption, Entries entries)
{
    return {.caption = caption, .entries = std::move(entries)};
}

MenuEntry withKey(char accessKey, MenuEntry keyed)
{
    keyed.accessKey = accessKey;
    return keyed;
}

Entries payroll()
{
    return {
        entry("Pay Cycle Processing", Right::PayCycle, openPayCycle),
        entry("Quarterly Cycle Processing", Right::QuarterlyYearly, screens::quarter),
        entry("Year-End Processing", Right::QuarterlyYearly, screens::yearend1),
        entry("Mag Media/W2's", Right::QuarterlyYearly, screens::yearend),
        separator,
        entry("Advance Check", Right::AdvanceCheck, screens::advcheck),
        entry("Payroll Voided Checks", Right::PayrollVoidedChecks, screens::voided_paychecks),
        separator,
        entry("Vacation Calculator", Module::Vacation, Right::PayCalculator, screens::figvac),
        entry("Sick Pay  Calculator", Module::SickPay, Right::PayCalculator, screens::figsick),
    };
}

Entries payables()
{
    return {
        entry("Payable Accounts", Right::Payees, screens::payable),
        entry("Invoice Payments/Adjustments", anyRowIn(apcustmr), Right::ApPayments, Module::Payables,
              screens::apinppay),
        entry("Checking Accounts", Right::CheckingAccounts, Module::Payables, screens::checking),
        entry("Check Processing", Right::ApCheckProcessing, Module::Payables, screens::pachecks),
        separator,
        entry("AP Balance Report", Right::ApBalanceReport, screens::ap_balance),
        entry("AP Voided Checks", Right::ApVoidedChecks, screens::ap_voided_checks),
        entry("AP Aged Analysis", Right::ApAgedAnalysis, screens::apage),
        entry("AP Charges by Ledger", Right::ApChargesByLedger, screens::ap_charges_by_ledger),
        entry("AP Callback", Right::PayeeContacts, screens::ap_callback),
        entry("AP Check Register", Right::ApBalanceReport, screens::ap_check_register),
        entry("AP Health Insurance Contribution Report", Right::ApBalanceReport, screens::ap_health_contributions),
    };
}

Entries receivables()
{
    constexpr Right ar = Right::AccountsReceivable;
    constexpr Module usear = Module::Receivables;
    return {
        entry("Invoice Processing", noInvoiceWindow, usear, ar, Right::InvoiceProcessing, screens::invoice),
        entry("Invoice History", noInvoiceWindow, usear, ar, Right::InvoiceHistory, screens::einvoice),
        entry("Invoice Payments/Adjustments", anyRowIn(arcustmr), usear, ar, Right::ArPayments, screens::arpaywho),
        separator,
        entry("Calculate Finance Charges", ar, Right::FinanceCharges, financeChargesWanted(), screens::dofinchg),
        entry("Statement Processing", usear, ar, Right::StatementProcessing, screens::statemen),
        separator,
        entry("Outstanding AR Limit Report", ar, Right::ArLimitReport, screens::overcred),
        entry("Clients With Credit Report", ar, Right::ClientsWithCredit, screens::clients_with_credit),
        entry("Update Statement Records", ar, Right::InvoiceProcessing, screens::update_statements),
        entry("Aged Analysis", usear, ar, Right::ArAgedAnalysis, screens::araged),
        entry("A/R Summary", usear, ar, Right::ArSummary, screens::arsum),
        entry("Top 10 Clients", ar, Right::ArAgedAnalysis, screens::clienttop10),
        separator,
        entry("Sales Tax On Payments Received", ar, quietly(Right::SalesTaxReport), screens::staxrpt),
    };
}

Entries ledger()
{
    return {
        entry("Assets", Right::GeneralLedger, Right::Assets, Module::Ledger, screens::asset),
        entry("Ledger / Statements", Right::GeneralLedger, Right::LedgerStatements, Module::Ledger, screens::plcalc),
    };
}

Entries staffingReports()
{
    constexpr Right current = Right::CurrentConfirmations;
    constexpr Right daily = Right::DailyConfirmations;
    constexpr Right ending = Right::JobOrdersEnding;
    return {
        entry("Contact Report", Right::ContactReport, screens::applcant),
        entry("Availability List", Right::AvailabilityList, screens::getavltp),
        popup("Current Confirmations",
              {entry("By Client Type", current, screens::actjob), entry("By Staffer", current, screens::actjobs)}),
        popup("Daily Confirmations",
              {entry("By Client", daily, screens::daily), entry("By Staffer", daily, screens::dailysd)}),
        popup("Calendar Confirmations",
              {entry("Client Type", current, screens::actjob_cal), entry("Employee", current, screens::actjobe_cal),
               entry("Staffer", current, screens::actjobs_cal)}),
        popup("Job Orders Ending",
              {entry("By Client", ending, screens::edaily), entry("By Staffer", ending, screens::edailysd)}),
        entry("Assignments Ended", ending, screens::endassign),
        entry("Unemployment", Right::UnemploymentReport, screens::emplump),
        entry("Drug Screen/Police Expirations", Right::ScreeningReport, screens::drugdate),
    };
}

Entries employeeReports()
{
    constexpr Right rosters = Right::EmployeeReports;
    return {
        popup("Rosters/Labels",
              {
                  entry("By Name", rosters, screens::emplnam),
                  entry("By Number", rosters, screens::emplnam_by_number),
                  entry("By Custom Skill Screen", rosters, screens::empskill),
                  entry("By W11", rosters, screens::w11),
                  entry("Label", rosters, screens::emp),
                  popup("Birthday",
                        {entry("List", rosters, screens::dobreport), entry("Label", rosters, screens::emp_birthday)}),
              }),
        entry("Employee Deduction Report", Right::EmployeeDeductionsReport, screens::emplded),
        entry("Referral", Right::ReferralReport, screens::referal),
        entry("Benefit Eligibility", Right::BenefitEligibility, screens::genben),
        entry("Callback", Right::EmployeeCallbackReport, screens::calbacke),
        entry("Alien Expiration", Right::AlienExpiration, screens::alienexp),
        entry("Optional  Skills Expiration", Right::ScreeningReport, screens::getoptskilcode),
        entry("Placement Verification", Right::PlacementVerification, screens::placever),
        entry("Applicant Tracking", Right::ApplicantTracking, screens::apptrack),
        entry("Temp Experience", Right::TemporaryExperience, screens::tempexp_report),
        entry("W2 Count", loggedIn, screens::w2_count),
        entry("First Time Confirmations", Right::FirstTimeConfirmations, screens::getesda),
        entry("GA New Hire Mag Media", Right::FirstTimeConfirmations, screens::gamag),
    };
}

Entries clientReports()
{
    constexpr Right rosters = Right::ClientReports;
    constexpr Right sales = Right::WeeklySalesAnalysis;
    return {
        popup("Roster/Labels",
              {
                  entry("By Name", rosters, "custnam"),
                  entry("By Number", rosters, "custnam_by_number"),
                  entry("By Date", rosters, "custnam_by_date"),
                  entry("Label", rosters, "client"),
                  entry("Label With Attn Line", rosters, "client2"),
                  entry("Client Roster/Label By Salesperson", rosters, "sales_client_active"),
              }),
        popup("Client Falloff",
              {entry("Invoice Date", sales, "notinvoicedclient"), entry("Contact Date", sales, "quendrix_contact")}),
        entry("Contacts By Salesperson", sales, "client_contact"),
        entry("Contacts By Staffer", sales, "ch_staffer"),
        entry("Callback", Right::ClientCallbackReport, "callback"),
        entry("GMGP History", Right::GrossMarginHistory, screens::gmgph),
        entry("GMGP History From Invoices", Right::GrossMarginFromInvoices, screens::gmgphin),
        entry("Utilization Report", Right::Utilization, "utiliza"),
        entry("Utilization Report w/Pay", Right::Utilization, "payutiliza"),
        entry("Gross Sales", Right::GrossSales, "grsales"),
        entry("Gross Sales By Invoice", Right::GrossSales, screens::grsalesin),
        entry("Sales By Hours", Right::GrossSales, "salesfighr"),
    };
}

Entries managementReports()
{
    return {
        entry("Weekly Sales Analysis", Right::WeeklySalesAnalysis, screens::salesrep),
        entry("Sales By Invoice", Right::SalesByInvoice, screens::newsales),
        entry("Staffer Productivity", Right::StafferProductivity, screens::dogmgp2),
        entry("Staffer Productivity From Invoices", Right::StafferInvoicesAndCallService, screens::dogmgp),
        entry("Hire Act Retention Credit", Right::StafferInvoicesAndCallService, "retention"),
    };
}

Entries workersCompReports()
{
    constexpr Right analysis = Right::WorkersCompAnalysis;
    return {
        entry("Workers Comp Analysis From Timecards", analysis, screens::wcdates),
        entry("Workers Comp Analysis By Check", analysis, screens::wcpay),
        entry("Workers Comp Analysis By Client", analysis, screens::wcclient),
        entry("Workers Comp Analysis By Client Summary", analysis, screens::wcclient2),
        entry("Skill Code Analysis", Right::SkillCodeAnalysis, screens::skdates),
    };
}

Entries dailyPayReports()
{
    constexpr Right daily = Right::DailyPayReports;
    return {
        entry("Daily Billing", daily, screens::dailybilling),
        entry("Daily Check Register", daily, screens::ckregister),
        entry("Daily Check Register Summary", daily, screens::summaryckreg),
        entry("Daily GMGP", Right::DailyGrossMargin, screens::gmgpdaily),
        entry("Weekly Check Register", daily, screens::ckregisterwk),
        entry("Weekly Check Register Summary", daily, screens::summaryckregwk),
        entry("Possible Overtime", daily, screens::poss_ot),
        popup("Check Register By Employee",
              {entry("Check Register By Employee Detail", daily, screens::ckregister_by_emp),
               entry("Check Register By Employee Summary", daily, screens::ckregister_by_emp_summary)}),
    };
}

Entries reports()
{
    return {
        popup("Staffing Reports", staffingReports()),
        popup("Employee Reports", employeeReports()),
        popup("ACA", {entry("Large Employer Calculation", loggedIn, screens::aca_large_employer)}),
        popup("Client Reports", clientReports()),
        popup("Management Reports", managementReports()),
        separator,
        popup("Workers Comp Analysis", workersCompReports()),
        popup("Daily Pay Reports", dailyPayReports()),
        separator,
        entry("Callback Calendar/Appointments", Right::CallbackCalendar, screens::showappt),
        separator,
        entry("Mail Merge", Right::MailMerge, screens::mailmrg),
        entry("Chart Merge", Right::ChartMerge, "talvcrht"),
        separator,
        entry("Email Employees", quietly(Right::MailMerge), screens::email_employees),
        entry("Email Clients", quietly(Right::MailMerge), screens::email_clients),
    };
}

/// Opens the paycard upload with `lvar`: the layout of card account numbers, or of card numbers.
MenuStep paycardUpload(bool lvar)
{
    MenuStep step([lvar](Workstation& station) { return station.open(screens::paycard_cardsend, lvar), true; });
    step.screen = screens::paycard_cardsend.name;
    return step;
}

Entries integratedSolutions()
{
    constexpr Right paycards = Right::PayrollDirectDeposit;
    return {
        entry("Download Web Applications Server", mayDownloadApplications, screens::talvsweb_dl),
        entry("Online Applicants", Right::OnlineApplicants, screens::webapp),
        separator,
        entry("Paycard Verification", paycards, screens::paycard_verify),
        entry("Upload Paycard Data", paycards, paycardUpload(false)),
        entry("Upload Account # Paycard Data", paycards, paycardUpload(true)),
        entry("Upload Paycard W2 Data", paycards, "w2upload"),
        separator,
        entry("Tax Credit Reporting", Right::TaxCreditReporting, screens::netpay),
    };
}

Entries codesAndTables()
{
    return {
        entry("Optional Skills", Right::CodesAndTables, screens::opskill),
        entry("Employee Locations", Right::CodesAndTables, screens::emplocat),
        entry("Testing Skills", Right::CodesAndTables, screens::testing_skills),
        entry("Referrals", Right::CodesAndTables, screens::referrals),
        entry("Custom Skill Screens", Right::CodesAndTables, screens::nquery),
        separator,
        entry("AR/PR Codes", Right::TransactionCodes, screens::arprcode),
        entry("Deduction Text", Right::TransactionCodes, screens::dedtxt),
        entry("Health Care Deductions", Right::TransactionCodes, screens::dedtxth),
        entry("AP Codes", Right::TransactionCodes, screens::apcode),
        entry("Bank Trans Codes", Right::TransactionCodes, screens::bkcode),
        separator,
        entry("Sales Codes", Right::TransactionCodes, screens::slcode),
        separator,
        entry("Work Comp Codes", Right::SkillAndWorkCompCodes, screens::wkcode),
        entry("Skill Codes", Right::SkillAndWorkCompCodes, screens::skilcode),
        separator,
        entry("Cell Phone Carriers", Right::SystemAdministrator, screens::mod_cellphone),
        separator,
        entry("Company Information", Right::SystemAdministrator, screens::prclient),
        separator,
        withKey('T', entry("Tax Table", Right::TaxTables, screens::tax_table)),
        entry("Local Tax Table", Right::TaxTables, screens::local_tax_table),
        entry("Benefit Contributions", Right::TaxTables, screens::ben_contr),
    };
}

Entries maintenance()
{
    constexpr auto ssnAlert =
        "Please ensure Federal and State form compliance is adhered to prior to modifying the Employee SSN. ";
    return {
        entry("Setup", screens::clogdata),
        popup("Codes & Tables", codesAndTables()),
        separator,
        entry("Change Employee SSN#", Right::ChangeSsn, confirmed(ssnAlert, "Alert"), screens::chgssn),
        separator,
        entry("Applicant Purge", Right::Purge, screens::purgenew),
        separator,
        entry("Pack Data", Right::PackData,
              confirmed("Are your sure you want to pack the talvs data?", "Pack Talvs Data"), screens::vpackdat),
        entry("Free Disk Space", Right::PackData,
              confirmed("Are your sure you want to Free Disk Space?", "Free Disk Space?"), screens::deletemp),
        entry("Repair A Table", Right::PackData, screens::repair),
        entry("Run Alternate Program", Right::RunAlternateProgram, screens::runprog),
        separator,
        entry("Edit Misc Transactions", Right::EditMiscTransactions, screens::voidit),
        entry("Update YTD Pay Records", Right::UpdateYtd, screens::upptd),
        separator,
        entry("Report Editor", Right::ReportEditor, screens::report_editor),
        entry("Adjust A Report Layout", Right::ReportEditor, screens::report_adj),
        separator,
        entry("Call Service", Right::StafferInvoicesAndCallService, screens::callservice),
        separator,
        entry("About TALVS", screens::about),
    };
}

} // namespace

const std::vector<MenuEntry>& mainMenu()
{
    static const Entries pads{
        withKey('E', entry("Employees", Right::Employees, screens::employee)),
        withKey('C', entry("Clients", Right::Clients, screens::clientad)),
        withKey('O', entry("Orders", Right::JobOrders, screens::joborder)),
        withKey('y', popup("Payroll", payroll())),
        withKey('P', popup("AP", payables())),
        withKey('R', popup("AR", receivables())),
        withKey('G', popup("GL", ledger())),
        withKey('t', popup("Reports", reports())),
        withKey('I', popup("Integrated Solutions", integratedSolutions())),
        withKey('M', popup("Maintenance", maintenance())),
    };
    return pads;
}

} // namespace talvs
