#pragma once

#include <bitset>
#include <initializer_list>

namespace talvs {

inline constexpr int rightCount = 200;

/// What a user may do. The value is the right's number; the numbers that are missing are spare.
/// rights_catalogue.h has the captions.
enum class Right {
    // Employee
    Employees = 1,
    AddDeleteEmployee = 2,
    EmployeeSkills = 3,
    EmployeeDeductions = 4,
    EmployeeAssignments = 5,
    EmployeeAssignmentClient = 6,
    EmployeeAssignmentOrder = 7,
    EmployeeInterview = 8,
    EmployeePay = 9,
    EmployeeTax = 10,
    EmployeeDirectDeposit = 11,
    EmployeeContacts = 12,
    EmployeeBenefits = 13,
    EmployeeResume = 14,
    PrintEmployee = 15,
    EmployeeMailMerge = 16,

    // Client
    Clients = 20,
    AddDeleteClient = 21,
    ClientSales = 22,
    ClientAccount = 23,
    ClientCredit = 24, // also the collections log
    DoNotService = 25,
    ClientGrossMargin = 26,
    ClientDirections = 27,
    ClientEmployees = 28,
    ClientUsage = 29,
    ClientDepartments = 30,
    ClientMarkup = 31,
    ClientOrders = 32,
    ClientMailMerge = 33,
    PrintClient = 34,
    EditInvoice = 198,

    // Job Orders
    JobOrderStatus = 18, // also the openings box
    JobBoard = 39,       // has no check box
    JobOrders = 40,
    AddDeleteJobOrder = 41,
    CandidateSearch = 42,
    JobOrderEmployee = 43,
    JobOrderAssignment = 44,
    DepartmentFilter = 45,
    JobOrderMarkup = 46,
    JobOrderPrinting = 47, // needed beside PrintJobOrder
    PrintJobOrder = 48,
    JobOrderTimecards = 49,
    OpenOrdersReport = 50,
    JobOrderFollowUp = 51,
    JobOrderClient = 52,

    // Payroll
    PayMemo = 19,
    CheckNumberEditingOff = 38, // a restriction: whoever has it cannot edit check numbers
    PayCycle = 60,
    TimecardWorksheet = 61,
    GenerateTimesheet = 62,
    PrintTimecards = 63,
    ValidateAndProcess = 64,
    PostedTimecards = 65,
    PreProcessVerification = 66,
    VerificationDeductions = 67,
    PayrollDirectDeposit = 68, // also the paycard menu entries
    PayCalculator = 69,        // also the vacation and sick-pay calculators
    PreviewChecks = 70,
    DeleteCheck = 71,
    PayProcessor = 72,
    PrintPaychecks = 73,
    AppendChecks = 74,
    AppendLedger = 75,
    AppendDetails = 76,
    AppendPayees = 77,
    QuarterlyYearly = 78,
    AdvanceCheck = 79,
    PayrollVoidedChecks = 80,

    // AP, Payable
    Payees = 81,
    AddPayee = 82,
    PayeeTransactions = 83,
    PayeeContacts = 84,
    AddPayeeTransaction = 85,
    NoAutoCheckFromPayroll = 86,
    PayeeBank = 87,
    PayeeExpenseAccount = 88,
    PayeeLiabilityAccount = 89,
    ApPayments = 90,

    // AP, Checking
    CheckingAccounts = 91,
    AddCheckingAccount = 92,
    DeleteCheckingAccount = 93, // its check box reads "Direct Deposit"
    CheckingLedgerAccount = 94,
    BankMiscTransactions = 95,
    BankTransfer = 96,
    WithdrawFromEquity = 97,
    CheckDirectToAp = 98,
    DepositIncome = 99,
    BankCharges = 100,
    BankTransactions = 101,
    VoidBankCheck = 102,
    BankReconciliation = 103,

    // AP, Check Processing
    ApCheckProcessing = 104,
    AutomaticPayments = 105,
    WriteApCheck = 106,
    ApCheckBank = 107,
    ApCheckPayments = 108,
    ApCheckPrinted = 109,
    PrintApChecks = 110,
    AppendApChecks = 111,

    // AP, Reports
    ApBalanceReport = 112,
    ApVoidedChecks = 113,
    ApAgedAnalysis = 114,
    ApChargesByLedger = 115,

    // AR
    AccountsReceivable = 120, // needed beside each AR menu entry's own right
    InvoiceProcessing = 121,
    QualifyingTransactions = 122,
    GenerateInvoices = 123,
    InvoiceRunGrossMargin = 124,
    InvoiceHistory = 125,
    InvoiceHistoryGrossMargin = 126,
    ArPayments = 127,
    ArCredit = 128,
    PostArTransactions = 129,
    ArLimitReport = 130,
    ClientsWithCredit = 131,
    FinanceCharges = 132,
    StatementProcessing = 133,
    AcceptStatements = 134,
    ArAgedAnalysis = 135,
    ArSummary = 136,
    SalesTaxReport = 137,

    // GL
    GeneralLedger = 140, // needed beside each GL menu entry's own right
    Assets = 141,
    LedgerStatements = 142,

    // Reports, Misc
    DailyGrossMargin = 17,
    StafferInvoicesAndCallService = 35,
    CallbackCalendar = 150,
    CallbackCalendarEmployee = 151,
    CallbackCalendarClients = 152,
    ContactReport = 153,
    AvailabilityList = 154,
    FirstTimeConfirmations = 155,
    CurrentConfirmations = 156,
    DailyConfirmations = 157,
    JobOrdersEnding = 158,
    ScreeningReport = 159,
    WorkersCompAnalysis = 160,
    SkillCodeAnalysis = 161,
    UnemploymentReport = 162,
    StafferProductivity = 164,
    MailMerge = 165,
    ChartMerge = 166,
    DailyPayReports = 197,

    // Reports, Employee
    EmployeeReports = 167,
    EmployeeDeductionsReport = 168,
    ReferralReport = 169,
    BenefitEligibility = 170,
    EmployeeCallbackReport = 171,
    AlienExpiration = 172,
    PlacementVerification = 173,
    ApplicantTracking = 174,
    TemporaryExperience = 175,

    // Reports, Client
    GrossMarginHistory = 36,
    ClientReports = 176,
    WeeklySalesAnalysis = 177,
    SalesByInvoice = 178,
    ClientCallbackReport = 179,
    GrossMarginFromInvoices = 180,
    Utilization = 181,
    GrossSales = 182,

    // Maintenance
    CodesAndTables = 183,
    TransactionCodes = 184,
    SkillAndWorkCompCodes = 185,
    TaxTables = 186,
    ChangeSsn = 187,
    Purge = 188,
    PackData = 189,
    Zipper = 190, // has no check box, and nothing tests it
    RunAlternateProgram = 191,
    EditMiscTransactions = 192,
    UpdateYtd = 193,
    ReportEditor = 194,
    ViewStaff = 199, // staff employees and restricted clients
    SystemAdministrator = 200,

    // Integrated Solutions
    OnlineApplicants = 37,
    DownloadWebApplications = 149,
    TaxCreditReporting = 163,
};

/// The rights that someone holds; none at first.
class Rights {
public:
    Rights() = default;
    Rights(std::initializer_list<Right> rights);
    /// All 200, the restriction among them.
    static Rights all();
    /// Every right that allows something.
    static Rights administrator() { return all().without(Right::CheckNumberEditingOff); }

    bool has(Right right) const { return granted_.test(indexOf(right)); }
    void set(Right right, bool granted = true) { granted_.set(indexOf(right), granted); }
    Rights without(Right right) const;

    bool operator==(const Rights&) const = default;

    /// The right's place among all of them, from 0.
    static std::size_t indexOf(Right right) { return static_cast<std::size_t>(right) - 1; }

private:
    std::bitset<rightCount> granted_;
};

} // namespace talvs
