/*
 * Builds the pages of check boxes that stand for the rights, as plain data with no state kept
 * between calls. Each helper returns one page by value, and `rightsCatalogue()` joins the ten in a
 * fixed order. A box ties a `Right` to a caption, with optional notes and a tip; a page holds its
 * boxes directly or, for AP and Reports, in sub-pages. The 179 boxes cover 177 rights:
 * `ContactReport` and `StafferInvoicesAndCallService` appear twice, while `JobBoard` and `Zipper`
 * appear nowhere. Nothing here grants or tests a right.
 */
#include "data/rights_catalogue.h"

namespace talvs {
namespace {

using enum Right;

// The boxes follow the rights' numbers, 1 to 16. A box is tied to its right by the enumerator and
// not by its place, so moving a line changes the order of the list but not what a box stands for.
RightsPage employeePage()
{
    // Boxes are filled by position: right, caption, notes, tip. The empty braces in third place
    // leave `notes` empty, so that the text after them becomes the `tip`. The page is filled by
    // member name, and those names must keep the order in which `RightsPage` declares them.
    return {.caption = "Employee",
            .boxes = {{Employees, "Employee Master Record"},
                      {AddDeleteEmployee, "Add/Del"},
                      {EmployeeSkills, "Skills"},
                      {EmployeeDeductions, "Adj"},
                      {EmployeeAssignments, "Assign"},
                      {EmployeeAssignmentClient, "Client", {}, "Opens the client from the employee's assignments"},
                      {EmployeeAssignmentOrder, "Orders", {}, "Opens the job order from the employee's assignments"},
                      {EmployeeInterview, "Intv"},
                      {EmployeePay, "Pay"},
                      {EmployeeTax, "Tax"},
                      {EmployeeDirectDeposit, "Direct Deposit"},
                      {EmployeeContacts, "Contact"},
                      {EmployeeBenefits, "Benefit"},
                      {EmployeeResume, "Resume"},
                      {PrintEmployee, "Print"},
                      {EmployeeMailMerge, "Mail Merge"}}};
}

// Numbers 20 to 34 stand in order, and `EditInvoice`, 198, closes the page. Pages are grouped by
// subject, so a number does not tell where its box is: 17 is on Reports, 18 on Job Orders and 19
// on Payroll.
RightsPage clientPage()
{
    // A caption does not identify a right. "Mail Merge" is `EmployeeMailMerge` on the Employee
    // page, `ClientMailMerge` here and `MailMerge` on Reports, so look a box up by its `right`.
    return {.caption = "Client",
            .boxes = {{Clients, "Client Master Record"},
                      {AddDeleteClient, "Add/Del"},
                      {ClientSales, "Sales"},
                      {ClientAccount, "AR"},
                      {ClientCredit, "Credit"},
                      {DoNotService, "Do Not Service"},
                      {ClientGrossMargin, "GM/GP"},
                      {ClientDirections, "Dirc"},
                      {ClientEmployees, "Empl"},
                      {ClientUsage, "Usage"},
                      {ClientDepartments, "Department"},
                      {ClientMarkup, "Markup"},
                      {ClientOrders, "Orders"},
                      {ClientMailMerge, "Mail Merge"},
                      {PrintClient, "Print"},
                      {EditInvoice, "Edit Invoice"}}};
}

// Even within this page a caption can repeat: "Open" is both `OpenOrdersReport`, 50, and
// `JobOrderStatus`, 18. Only their tips tell the user which is which, so keep both tips.
RightsPage jobOrdersPage()
{
    // `JobOrderPrinting` and `PrintJobOrder` share one tip because neither is enough alone. With
    // 47 granted and 48 not, bit 46 is set and bit 47 clear, which falls short of the rule in the
    // tip. If the rule changes, both tips have to change with it.
    return {.caption = "Job Orders",
            .boxes = {{JobOrders, "Job Orders"},
                      {AddDeleteJobOrder, "Add/Del/Copy"},
                      {CandidateSearch, "Search/Add"},
                      {JobOrderEmployee, "Employee"},
                      {JobOrderAssignment, "Assignment"},
                      {DepartmentFilter, "Department"},
                      {JobOrderMarkup, "Markup"},
                      {JobOrderPrinting, "Print", {}, "Printing a job order needs both Print and Orders"},
                      {PrintJobOrder, "Orders", {}, "Printing a job order needs both Print and Orders"},
                      {JobOrderTimecards, "Cards"},
                      {OpenOrdersReport, "Open", {}, "Prints the report of open job orders"},
                      {JobOrderFollowUp, "Follow Up"},
                      {JobOrderClient, "Client"},
                      {JobOrderStatus, "Open", {}, "Changes a job order's status"}}};
}

// The boxes run from 60 to 80, except that `PayMemo`, 19, and `CheckNumberEditingOff`, 38, stand
// between `DeleteCheck`, 71, and `PayProcessor`, 72.
RightsPage payrollPage()
{
    // `CheckNumberEditingOff` works the other way round from its neighbours: granting it takes an
    // ability away. `Rights::administrator()` therefore drops it although `Rights::all()` holds
    // it, and code that granted every box of this page would impose the restriction too. The notes
    // on `PayCalculator` name two more calculators under the same right, which is why those have
    // no boxes.
    return {.caption = "Payroll",
            .boxes = {{PayCycle, "Payroll Processing"},
                      {TimecardWorksheet, "Timecard Worksheet"},
                      {GenerateTimesheet, "Generate Timesheet"},
                      {PrintTimecards, "Print TALVS Timecards"},
                      {ValidateAndProcess, "Validate & Process"},
                      {PostedTimecards, "Posted Timecards"},
                      {PreProcessVerification, "Pre-Process Verification"},
                      {VerificationDeductions, "Adj"},
                      {PayrollDirectDeposit, "Direct Deposit"},
                      {PayCalculator, "Pay Calculator", {"Vacation Calculator", "Sick Pay Calculator"}},
                      {PreviewChecks, "Preview Checks"},
                      {DeleteCheck, "Delete Check"},
                      {PayMemo, "Pay Memo"},
                      {CheckNumberEditingOff,
                       "Edit Check Number Off",
                       {},
                       "A restriction: whoever has it cannot change check numbers"},
                      {PayProcessor, "Pay Processor"},
                      {PrintPaychecks, "Print"},
                      {AppendChecks, "Append Checks"},
                      {AppendLedger, "Ledger"},
                      {AppendDetails, "Details"},
                      {AppendPayees, "AP Accounts"},
                      {QuarterlyYearly, "Quarterly/Yearly"},
                      {AdvanceCheck, "Advance Check"},
                      {PayrollVoidedChecks, "Payroll Voided Checks"}}};
}

// The page has no boxes of its own, so code that walks the catalogue must go down into `subPages`
// or it misses all 35 rights here. The four sub-pages split the numbers without a gap: 81 to 90,
// 91 to 103, 104 to 111 and 112 to 115.
RightsPage payablesPage()
{
    // Captions repeat between these sub-pages: "Bank" is `PayeeBank` under Payable and
    // `ApCheckBank` under Check Processing. `DeleteCheckingAccount` needs its tip because its
    // caption names something other than what it governs, and the same caption stands for other
    // rights on the Employee and Payroll pages.
    return {.caption = "AP",
            .heading = "Accounts Payable",
            .subPages = {{.caption = "Payable",
                          .boxes = {{Payees, "Payable Accounts"},
                                    {AddPayee, "Add/Del"},
                                    {PayeeTransactions, "View Transactions"},
                                    {PayeeContacts, "Contact"},
                                    {AddPayeeTransaction, "Add Transactions"},
                                    {NoAutoCheckFromPayroll, "No Auto Check From Payroll"},
                                    {PayeeBank, "Bank"},
                                    {PayeeExpenseAccount, "Expense Account"},
                                    {PayeeLiabilityAccount, "Liability Account"},
                                    {ApPayments, "Invoice Payments and Adjustments"}}},
                         {.caption = "Checking",
                          .boxes = {{CheckingAccounts, "Checking Accounts"},
                                    {AddCheckingAccount, "Add/Del"},
                                    {DeleteCheckingAccount, "Direct Deposit", {}, "Deletes a checking account"},
                                    {CheckingLedgerAccount, "Ledger Information"},
                                    {BankMiscTransactions, "Misc. Trans."},
                                    {BankTransfer, "Same Office Bank Transfer"},
                                    {WithdrawFromEquity, "Withdraw From Equity"},
                                    {CheckDirectToAp, "Check Direct To AP"},
                                    {DepositIncome, "Deposit Income"},
                                    {BankCharges, "Bank Charges"},
                                    {BankTransactions, "View Transactions"},
                                    {VoidBankCheck, "Void Check"},
                                    {BankReconciliation, "Bank Reconcilliation"}}},
                         {.caption = "Check Processing",
                          .boxes = {{ApCheckProcessing, "Check Processing"},
                                    {AutomaticPayments, "Generate Automatic Payments"},
                                    {WriteApCheck, "Write A Check"},
                                    {ApCheckBank, "Bank"},
                                    {ApCheckPayments, "Invoice Payments and Adjustments"},
                                    {ApCheckPrinted, "Check Printed"},
                                    {PrintApChecks, "Print Checks"},
                                    {AppendApChecks, "Append AP To Payable History"}}},
                         {.caption = "Reports",
                          .boxes = {{ApBalanceReport, "AP Balance Report", {"AP Check Register"}},
                                    {ApVoidedChecks, "AP Voided Checks"},
                                    {ApAgedAnalysis, "AP Aged Analysis"},
                                    {ApChargesByLedger, "AP Charges by Ledger"}}}}};
}

// `AccountsReceivable` comes first because the other menu rights depend on it. Invoice History,
// for example, takes both 120 and 125; with 125 alone the menu entry stays out of reach.
RightsPage receivablesPage()
{
    // The two "Print GM/GP" boxes are separate rights, 124 for a run in Invoice Processing and 126
    // for the history. Each follows the box of its screen, and its tip names that screen, so keep
    // the pairs together when the list is reordered.
    return {.caption = "AR",
            .boxes = {{AccountsReceivable, "Accounts Receivable", {}, "Needed for every entry of the AR menu"},
                      {InvoiceProcessing, "Invoice Processing"},
                      {QualifyingTransactions, "Qualifying Transactions"},
                      {GenerateInvoices, "Generate Invoices"},
                      {InvoiceRunGrossMargin, "Print GM/GP", {}, "On the Invoice Processing screen"},
                      {InvoiceHistory, "Invoice History"},
                      {InvoiceHistoryGrossMargin, "Print GM/GP", {}, "On the Invoice History screen"},
                      {ArPayments, "Invoice Payments and Adjustments"},
                      {ArCredit, "Credit"},
                      {PostArTransactions, "Post Transactions"},
                      {ArLimitReport, "Outstanding AR Limit Report"},
                      {ClientsWithCredit, "Clients w/Credit"},
                      {FinanceCharges, "Calculate Finance Charges"},
                      {StatementProcessing, "Statement Processing"},
                      {AcceptStatements, "Accept Statements"},
                      {ArAgedAnalysis, "Aged Analysis Report"},
                      {ArSummary, "AR Summary"},
                      {SalesTaxReport, "Sales Tax Report"}}};
}

// The GL menu follows the same pattern as AR: `Assets`, 141, or `LedgerStatements`, 142, opens its
// entry only beside `GeneralLedger`, 140.
RightsPage ledgerPage()
{
    // The tip says "both" because two entries follow it; a third one would need new wording.
    return {.caption = "GL",
            .boxes = {{GeneralLedger, "General Ledger", {}, "Needed for both entries of the GL menu"},
                      {Assets, "Assets"},
                      {LedgerStatements, "Ledger Statements"}}};
}

// The three sub-pages gather numbers from several ranges. Misc takes in 35, 197 and 17, and Client
// has 36 between 179 and 180. Number 163 is absent from the run because its box is on the
// Integrated Solutions page.
RightsPage reportsPage()
{
    // `ContactReport` has two boxes under Misc, and `StafferInvoicesAndCallService` has one here
    // and one on Maintenance. Both boxes of a pair stand for one bit, 152 for the first right and
    // 34 for the second, so they cannot be granted separately. Code that reads ticks back box by
    // box has to keep a pair in step, or the box read last decides for both.
    return {.caption = "Reports",
            .heading = "Reports",
            .subPages = {{.caption = "Misc",
                          .boxes = {{CallbackCalendar, "Call Back Calendar"},
                                    {CallbackCalendarEmployee, "Employee"},
                                    {CallbackCalendarClients, "Clients"},
                                    {ContactReport, "Contact Report"},
                                    {ContactReport, "Call Service Contact Report"},
                                    {AvailabilityList, "Availability List"},
                                    {FirstTimeConfirmations, "First Time Confirmations"},
                                    {CurrentConfirmations, "Current Employee Confirmations"},
                                    {DailyConfirmations, "Daily Employee Confirmations"},
                                    {JobOrdersEnding, "Job Orders Ending"},
                                    {ScreeningReport, "Drug Screen/Police Checks"},
                                    {WorkersCompAnalysis, "Workers Comp Analysis"},
                                    {SkillCodeAnalysis, "Skill Code Analysis"},
                                    {UnemploymentReport, "Unemployment"},
                                    {StafferProductivity, "Staffer Productivity"},
                                    {StafferInvoicesAndCallService, "Staffer Prod. Invoices"},
                                    {MailMerge, "Mail Merge"},
                                    {ChartMerge, "Chart Merge"},
                                    {DailyPayReports, "Daily Pay Reports"},
                                    {DailyGrossMargin, "Daily GMGP"}}},
                         {.caption = "Employee",
                          .boxes = {{EmployeeReports, "Employee Reports"},
                                    {EmployeeDeductionsReport, "Employee Deductions"},
                                    {ReferralReport, "Referral"},
                                    {BenefitEligibility, "Benefit Eligibility"},
                                    {EmployeeCallbackReport, "Callback"},
                                    {AlienExpiration, "Alien Expiration"},
                                    {PlacementVerification, "Placement Verification"},
                                    {ApplicantTracking, "Applicant Tracking"},
                                    {TemporaryExperience, "Temporary Experience"}}},
                         {.caption = "Client",
                          .boxes = {{ClientReports, "Client Reports"},
                                    {WeeklySalesAnalysis, "Weekly Sales Analysis", {"Contact By Salesperson"}},
                                    {SalesByInvoice, "Sales By Invoice"},
                                    {ClientCallbackReport, "Callback"},
                                    {GrossMarginHistory, "GMGP History"},
                                    {GrossMarginFromInvoices, "GMGP History From Invoices"},
                                    {Utilization, "Utilization"},
                                    {GrossSales, "Gross Sales"}}}}};
}

// "Call Service" is the second box of right 35. Taking it away here also takes away "Staffer Prod.
// Invoices" on the Reports page.
RightsPage maintenancePage()
{
    // `SystemAdministrator`, 200, uses bit 199, the last one that `rightCount` leaves room for. A
    // right numbered 201 needs a larger `rightCount` first, since `std::bitset` throws
    // `std::out_of_range` when `test` or `set` gets a position past its end. The notes on
    // `TransactionCodes` list four more code tables that go with that one box.
    return {.caption = "Maintenance",
            .heading = "Maintenance",
            .boxes = {{CodesAndTables, "Codes & Tables"},
                      {TransactionCodes, "AR/PR Codes", {"Deduction Text", "AP Codes", "Bank Codes", "Sales Codes"}},
                      {SkillAndWorkCompCodes, "Skill & Work Comp Codes"},
                      {TaxTables, "Tax Tables"},
                      {ChangeSsn, "Change SSN"},
                      {Purge, "Applicant/AR/AP/Bank Purge"},
                      {PackData, "Pack Data/Repair Table/Free Disk Space"},
                      {RunAlternateProgram, "Run Alternate Program"},
                      {EditMiscTransactions, "Edit Misc Transactions"},
                      {UpdateYtd, "Update YTD Information"},
                      {ReportEditor, "Report Editor"},
                      {StafferInvoicesAndCallService, "Call Service"},
                      {ViewStaff, "View Staff", {}, "Shows staff employees and restricted clients"},
                      {SystemAdministrator, "System Administrator"}}};
}

// These three rights, 37, 149 and 163, have no number range of their own. This is the only page
// with a footnote.
RightsPage integratedSolutionsPage()
{
    // The footnote points to a box on another page. Three boxes read "Direct Deposit", and the one
    // that governs the paycard entries is `PayrollDirectDeposit` on the Payroll page. The two
    // literals form one string, with its line break at the `\n`.
    return {.caption = "Integrated Solutions",
            .heading = "Integrated Solutions",
            .boxes = {{OnlineApplicants, "Online Applicants"},
                      {DownloadWebApplications, "Download WEB Apps"},
                      {TaxCreditReporting, "Tax Credit Reporting"}},
            .footnote = "* Use Direct Deposit checkbox for Paycard Verification, \n"
                        "Upload Paycard Data, and Upload Paycard W2 Data."};
}

} // namespace

// Each call builds the whole catalogue anew and hands it over by value, so a caller may change its
// copy freely. Keep the result in a variable while pointing to its boxes: they go when the
// returned vector goes.
std::vector<RightsPage> rightsCatalogue()
{
    // A page is part of the catalogue only if it is listed here, and this list alone sets the
    // order of the pages. A sub-page is not listed; it comes along inside its parent.
    return {employeePage(),    clientPage(), jobOrdersPage(), payrollPage(),     payablesPage(),
            receivablesPage(), ledgerPage(), reportsPage(),   maintenancePage(), integratedSolutionsPage()};
}

} // namespace talvs
