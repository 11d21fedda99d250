#include "week/gallery_errands.h"

#include "employees/reports.h"

namespace talvs {
namespace {

void printWholeFile(Driver& ui, Visitor&)
{
    for (const employees::ReportChoice& choice : employees::reportChoices)
        ui.tick(choice.caption);
    ui.click("Print");
}

/// Names the first benefit, counting every posted hour of the last year, and prints.
void nameABenefit(Driver& ui, Visitor&)
{
    ui.type("Benefit Name 1", "HEALTH PLAN");
    ui.tick(Called("OT", 1));
    ui.tick(Called("DT", 1));
    ui.click("Print");
}

/// The three periods of the skill code or workers' comp analysis over the whole history, and OK.
void analyseThePeriods(Driver& ui, Visitor&)
{
    for (const char* period : {"Current", "Quarter", "Year"}) {
        ui.type(std::string(period) + " From", "01/01/2000");
        ui.type(std::string(period) + " To", "12/31/2099");
    }
    ui.click("OK");
}

/// Charts the margin and profit by client of the week's posted time, through the shipped chart and its query.
void chartTheMargins(Driver& ui, Visitor&)
{
    ui.type("Start Date", "01/01/2000");
    ui.click("Graph");
    ASSERT_EQ(ui.title(), "SEND DATA TO EXCEL CHART");
    ui.click("Excel Chart");
    EXPECT_NE(ui.text("# Records"), "0");
    ui.picture("gmgpdaily graph");
}

void listEveryOrder(Driver& ui, Visitor&)
{
    ui.click("Select All");
    ui.click("Done");
    for (const char* status : {"OPEN", "RE-OPENED", "PENDING", "JOB FILLED", "CANCELLED", "CLIENT FILLED",
                               "COMPETITOR FILLED", "CANNOT FILL"})
        ui.tick(status);
    for (const char* range : {"Open", "Other"}) {
        ui.type(std::string(range) + " from", "01/01/2000");
        ui.type(std::string(range) + " to", "12/31/2099");
    }
    ui.click("Create Report");
}

/// Gives the order a testing skill, a keyword, an optional skill and a location, and prints the criteria.
void fillEveryList(Driver& ui, Visitor&)
{
    const auto addFirst = [&ui](const Called& button) {
        ui.click(button);
        ui.grid().doubleClick(0);
    };
    ui.page("Clerical");
    ui.tick("Include in Search");
    addFirst("Add");
    ui.page("Resume");
    ui.tick("Keyword 1 used");
    ui.type("Keyword 1", "forklift");
    ui.tick("Use");
    ui.page("Misc");
    addFirst(Called("Add", 1));
    addFirst(Called("Add", 2));
    ui.page("Industrial");
    ui.click("Print");
    ui.click("Screen");
}

/// The summary shows only on asking, and prints from there.
void printTheSummary(Driver& ui, Visitor& visitor)
{
    ui.click("Summary");
    visitor.visit([&] { ui.click("Print the summary"); });
}

void scheduleTwice(Driver& ui, Visitor& visitor)
{
    for (int time = 0; time < 2; ++time)
        visitor.visit([&] { ui.click("Express"); });
}

void keyTooManyHours(Driver& ui, Visitor& visitor)
{
    visitor.visit([&] {
        ui.click("Generate Time Sheet");
        ui.answer("OK");
    });
    ui.choose("Sort By", "Employee Name");
    visitor.visit([&] { ui.click("Print Time Sheet"); });
    visitor.visit([&] {
        ui.choose("TRANSCODE", "R");
        ui.type("HOURS", "45");
        ui.answer("OK");
    });
}

void append(Driver& ui, Visitor& visitor)
{
    visitor.visit([&] { ui.click("DirDep"); });
    ui.click("Append");
    ui.answer("OK");
}

void voidCheck(Driver& ui, Visitor&)
{
    ui.click("VOID CHECK");
    ui.answer("OK");
}

void writeAdvance(Driver& ui, Visitor&)
{
    ui.click("Add");
    ui.answer("OK");
    ui.grid().doubleClick(0);
    ui.keys("501{Tab}{Tab}250{Tab}");
    ui.type("Memo", "Car repair");
    ui.picture("advcheck");
    ui.click("Print");
}

/// The queued AP checks, numbered from a first number as the clerk types it.
void printApChecks(Driver& ui, Visitor& visitor)
{
    ui.type("CHECK NUMBER", "7001");
    visitor.visit([&] { ui.click("Print Checks"); });
}

/// The totals to the end of the quarter first, then the registers over them, and the hiring credit of a 2010 quarter.
void closeTheQuarter(Driver& ui, Visitor& visitor)
{
    ui.click("Re-Generate Quarter Totals");
    ui.choose("Quarter", "2");
    ui.choose({"Month", 2}, "6");
    ui.click("Start");
    visitor.visit([&] { ui.click("Print Quarterly Deduction Registers"); });
    ui.click("Hire Act Discount");
    ui.answer("OK");
    ui.type("Start Date", "04/01/2010");
    ui.type("End Date", "06/30/2010");
    ui.click("OK");
    ui.click("Screen");
}

/// The paper summary of the state wage diskette, over the agency's second quarter.
void summariseStateDiskette(Driver& ui, Visitor&)
{
    ui.click("PAPER  REPORT SUMMARY");
    ui.type("STATE UNEMPLOYMENT LIMIT:", "7000");
    ui.type("STATE UNEMPLOYMENT RATE:", "3.4");
    ui.choose("QUARTER NUMBER:", "2");
    ui.click("OK");
    ui.click("Screen");
}

void noteAndPrint(Driver& ui, Visitor&)
{
    ui.click("Add Comment");
    ui.keys("Asked for the March statement");
    ui.click("Print");
    ui.click("Screen");
    ui.click("OK");
}

/// The roster of the clients without a salesperson, then their labels.
void printRosterAndLabels(Driver& ui, Visitor&)
{
    ui.click("Ok");
    ui.click("Screen");
    ui.rightClick("Ok");
    ui.click("Screen");
    ui.close();
}

/// The contacts of every staffer in the last 30 days.
void printEveryStaffer(Driver& ui, Visitor&)
{
    ui.click("ALL");
    ui.click("Screen");
    ui.close();
}

/// Pay split between two expense accounts, paid from the bank; then the stored rows of the month are printed.
void keyJournalEntry(Driver& ui, Visitor&)
{
    ui.choose("Mode", "DEBIT");
    ui.rightClick("d1");
    ui.pick("TEMPORARY EMPLOYEE PAY");
    ui.type("da1", "120");
    ui.rightClick("d2");
    ui.pick("STAFF PAY");
    ui.type("da2", "80");
    ui.rightClick("c1");
    ui.pick("CHECKING ACCOUNT");
    ui.type("Debit Description", "PAY CORRECTION");
    ui.type("Credit Description", "FROM OPERATING ACCOUNT");
    ui.picture("mgjcre debit");
    ui.click("Post this Transaction");
    ui.answer("OK");
    ui.click("Print");
    ui.click("Screen");
    ui.click("OK");
}

/// Makes a copy of the named clients in name order, and prints the first.
void printOneClient(Driver& ui, Visitor&)
{
    ui.type("Line 1",
            "select number, name, city, state from arcustmr where not empty(name) order by name into clients");
    ui.click("Run it");
    ui.page("Advance Function");
    ui.click("Print");
}

/// Purges everyone who has never been paid or placed, and looks at the list.
void purgeTheUnpaid(Driver& ui, Visitor& visitor)
{
    ui.answer("OK");
    ui.type("purgedays", "0");
    ui.type("lastcon", "0");
    visitor.visit([&] { ui.click("Continue"); });
}

/// Books an appointment and a task for the day, and prints the day's appointments and the tasks.
void bookTheDay(Driver& ui, Visitor& visitor)
{
    ui.click("Add");
    ui.answer("OK");
    GridDriver appointments = ui.grid("Appointment list");
    appointments.type(0, "Start", "1030");
    appointments.type(0, "AP", "A");
    appointments.type(0, "End", "1130");
    appointments.type(0, "Comment", "Interview at the plant");
    ui.click(Called("Add", 2));
    ui.answer("OK");
    ui.grid("Task list").type(0, "Comment", "Call the new clients");
    ui.picture("showappt");
    visitor.visit([&] { ui.rightClick("Print"); });
    visitor.visit([&] { ui.click(Called("Print", 2)); });
    ui.page("Callback Calendar");
    ui.picture("showappt callbacks");
}

/// The sample agency's pay cycle is open, so the new-year purge asks for its checks to be appended first. The list of
/// the people removed is printed by the applicant purge, which shares its layout.
void closeTheYear(Driver& ui, Visitor&)
{
    ui.click("Yearly Employee Purge");
    EXPECT_THAT(ui.answer("OK"), testing::StartsWith("The open pay cycle holds"));
}

/// "Create W2 Data" of the sample year, from the W2 screen that opens it.
void createW2Data(Driver& ui)
{
    ui.click("Federal Mag Media/W2's");
    ui.click("Create W2 Data");
    EXPECT_THAT(ui.answer("OK"), testing::HasSubstr("employees"));
    ui.close();
}

/// The W2 totals made, then the local year-to-date report of the employees without a local code.
void printLocalW2Data(Driver& ui, Visitor&)
{
    createW2Data(ui);
    ui.click("Print Local YTD Report");
    ui.click("OK");
    ui.click("Screen");
}

/// The W2 totals made, then every report, W2 form and listing of the yearly screen, and the federal file's summary.
void printTheW2s(Driver& ui, Visitor&)
{
    createW2Data(ui);
    ui.click("Print Federal YTD Report");
    ui.click("Screen");
    for (const bool listing : {false, true}) {
        if (listing)
            ui.rightClick("Print State YTD Report");
        else
            ui.click("Print State YTD Report");
        ui.type("2 - CHARACTER STATE ABBREVIATION:", "PA");
        ui.type("STATE UNEMPLOYMENT LIMIT:", "10000");
        ui.type("STATE UNEMPLOYMENT RATE:", "3.5");
        ui.click("OK");
        ui.click("Screen");
    }
    ui.click("Print Local YTD Report");
    ui.click("OK");
    ui.click("Screen");
    ui.click("1 W2 Name");
    ui.grid().doubleClick(0);
    ui.click("Screen");
    ui.click("1 W2 #");
    ui.grid().doubleClick(0);
    ui.click("Screen");
    ui.click({"All W2 Forms", 2});
    ui.click("Screen");
    ui.click("Create Federal W2 Disk");
    ui.click("GENERATE W2 DISK");
    ui.click("PAPER  REPORT SUMMARY");
    ui.click("Screen");
    ui.click("EXIT");
}

} // namespace

const std::map<std::string, std::string>& layoutsByScreen()
{
    static const std::map<std::string, std::string> layouts{
        // Set-up
        {"arprcode", "arpr"},
        {"dedtxt", "dedtxt"},
        {"emplocat", "prcity"},
        {"local_tax_table", "loctab"},
        {"nquery", "jskills nequery"},
        {"opskill", "jobskill"},
        {"referrals", "refer"},
        {"skilcode", "skcode"},
        {"slcode", "salecode"},
        {"tax_table", "taxtab"},
        {"testing_skills", "prsoft"},
        {"wkcode", "wcde"},
        // Employees and clients
        {"getrepor", "emp1a empisk1 empcsk1 empsoft pequery empded1 empasg1 empinv1 empcon1 resume"},
        {"imageedit", "image_pages"},
        {"webapp", "webapp"},
        {"arcontac", "arcon1"},
        {"clidept", "arcldept"},
        {"cliemp", "cli_emp"},
        {"clientad", "client1"},
        {"dirc", "clidirc"},
        {"srchcli", "srchcli revsearch"},
        // Orders and assignments
        {"assign", "assgtime assgtime_ma"},
        {"getordst", "allorders allordersum"},
        {"gmcalc", "gmcalc"},
        {"joborder", "jobord joblist qassgtime opening"},
        {"month_view", "calendar conflict_repo"},
        {"vjobsearch", "jobisk1 jobsoft jobquery jobresum jobopt jobcity"},
        // Payroll
        {"advcheck", "pacheck"},
        {"ben_contr", "ben_contr"},
        {"ckregister_by_emp", "ckregister_by_emp"},
        {"figvac", "benefit"},
        {"get_ck", "pay_log"},
        {"paycard_verify", "cardlist"},
        {"payedit", "translog"},
        {"payview", "payprt paysum"},
        {"prepayck", "prepay"},
        {"vdocheck", "wktimsh wktimsh2 wktimsh3 showotdt prqual icheck ckreg cpickup current otstate prdeduct_grp"},
        {"voided_paychecks", "prtrslog"},
        {"quarter", "newqtr qded qfed qtrrec1 locqtrly locqtrlysdi hire_disc"},
        {"magqtr99nv", "magqtr99nv"},
        {"magqtr99ca", "mqsta"},
        {"qrecscrs", "qtrrec2"},
        {"qrecscrsu", "qtrrec2u"},
        {"gamag", "lastempl"},
        {"yearend", "yloc2001"},
        {"yearmenu", "yfed ysta listw2 yloc formw2_2001a formw2_2001 formw2 w2ascii"},
        // Billing and receivables
        {"araged", "araged3"},
        {"arcollect", "arcollect collections_letter_1 collections_letter_2 collections_letter_3 collections_letter_4"},
        {"arpaywho", "parpay"},
        {"arsum", "arsum"},
        {"clients_with_credit", "list_clients_with_credit"},
        {"clienttop10", "clienttop10"},
        {"ctrans", "arprt"},
        {"invoice", "arqual invoice2 invreg invregs"},
        {"overcred", "overcred"},
        {"statemen", "state2"},
        {"staxrpt", "staxrpt"},
        // Payables
        {"ap_balance", "openap"},
        {"ap_callback", "callbackap"},
        {"ap_charges_by_ledger", "apexpled"},
        {"ap_check_register", "apcheckreg"},
        {"ap_health_contributions", "er_health"},
        {"ap_voided_checks", "aptrslog"},
        {"apage", "apage"},
        {"apcontac", "apcon1"},
        {"diffapck", "diffapck"},
        {"ptrans", "apprt"},
        {"pachecks", "pacheck pckreg apalist"},
        {"wcheck", "palist"},
        // Banking
        {"cktrans", "ckprt"},
        {"deparcks", "ckdeposit"},
        {"qreconcile", "qrecdep qreconcile"},
        // Reports
        {"actjob", "actjob"},
        {"actjob_cal", "actjob_cal"},
        {"actjobe_cal", "actjobe_cal"},
        {"actjobs", "actjobs"},
        {"actjobs_cal", "actjobs_cal"},
        {"applcant", "applcant"},
        {"callsreport", "scapplcant"},
        {"daily", "daily"},
        {"dailysd", "dailysd"},
        {"edaily", "edaily"},
        {"edailysd", "edailysd"},
        {"emplump", "emplump"},
        {"endassign", "endassign"},
        {"openrepc", "opening"},
        {"custnam", "custnam"},
        {"custnam_by_number", "custnam"},
        {"custnam_by_date", "custnam"},
        {"client", "client"},
        {"client2", "client2"},
        {"sales_client_active", "custnam client"},
        {"notinvoicedclient", "notinvoicedclient"},
        {"querycompanynotinvoiced", "notinvoicedclient"},
        {"quendrix_contact", "quendrix_contact"},
        {"quendrixcontact", "quendrix_contact"},
        {"client_contact", "plinsgard"},
        {"ch_staffer", "plinsgardstaff"},
        {"callback", "callback"},
        {"utiliza", "utiliza"},
        {"payutiliza", "payutiliza"},
        {"salesfighr", "salesfighr"},
        {"dailybilling", "dailybilling"},
        {"ckregister", "ckregister"},
        {"summaryckreg", "summaryckreg"},
        {"ckregisterwk", "ckregisterwk"},
        {"summaryckregwk", "summaryckregwk"},
        {"poss_ot", "poss_ot"},
        {"wcclient", "wcclient"},
        {"wcclient2", "wcclient2"},
        {"salesrep", "salesrep salesfig"},
        {"skdates", "workcomp"},
        {"wcdates", "wcsumm"},
        // Callbacks
        {"showappt", "apptstaf taskstaf"},
        // Employee reports, expirations and availability
        {"alienexp", "alienexp"},
        {"apptrack", "apptrack"},
        {"calbacke", "calbacke"},
        {"dobreport", "dobreport"},
        {"drugdate", "drugscreen"},
        {"emp", "emp"},
        {"emp_birthday", "emp"},
        {"empskill", "empskill"},
        {"emplded", "emplded"},
        {"emplnam", "emplnam"},
        {"emplnam_by_number", "emplnam"},
        {"genben", "genben"},
        {"getavltp", "contact"},
        {"getesda", "lastempl"},
        {"getoptskilcode", "getoptskilcode"},
        {"placever", "placever"},
        {"referal", "referal"},
        {"tempexp_report", "tempexp"},
        {"w11", "w11"},
        // Profitability
        {"dogmgp", "tooksumm"},
        {"dogmgp2", "tooksumm"},
        {"gmgph", "gmgprs gmgprsum"},
        {"gmgpdaily", "gmgprs gmgprsum"},
        {"gmgphin", "gmgprs"},
        {"gmgpin", "gmgprs"},
        {"grsales", "grsales"},
        {"grsalesin", "grsales"},
        {"newsales", "newsales news2"},
        {"profit", "cprofit gmgprs"},
        {"wcpay", "wcpay"},
        // Maintenance
        {"runprog", "altprog"},
        // Ledger
        {"editgl", "chartbal tacct"},
        {"mgjcre", "gj"},
        {"plcalc", "incompare inbalance"},
        {"purgenew", "empdele2"},
        {"timelist", "oneprqual"},
        {"banklist", "banktrans"},
        {"apaclist", "aptransaction"},
        {"araclist", "artransaction"},
        {"dedulist", "deducurrent"},
        {"diffckap", "diffckap"},
        {"gettbal", "tbalanc"},
        {"getinc", "income"},
        {"getequ", "ownequi"},
        {"getbal", "balance"},
        {"stop", "stoper"},
        {"stopy", "stopery"},
        {"classinc", "classinc"},
    };
    return layouts;
}

const std::map<std::string, Errand>& errands()
{
    static const std::map<std::string, Errand> all{
        {"advcheck", writeAdvance},        {"get_ck", append},
        {"getordst", listEveryOrder},      {"getrepor", printWholeFile},
        {"month_view", scheduleTwice},     {"payedit", voidCheck},
        {"vjobsearch", fillEveryList},     {"vdocheck", keyTooManyHours},
        {"runprog", printOneClient},       {"quarter", closeTheQuarter},
        {"apcontac", noteAndPrint},        {"mgjcre", keyJournalEntry},
        {"purgenew", purgeTheUnpaid},      {"showappt", bookTheDay},
        {"pachecks", printApChecks},       {"magqtr99ca", summariseStateDiskette},
        {"genben", nameABenefit},          {"sales_client_active", printRosterAndLabels},
        {"ch_staffer", printEveryStaffer}, {"skdates", analyseThePeriods},
        {"wcdates", analyseThePeriods},    {"qreconcile", printTheSummary},
        {"yearend1", closeTheYear},        {"yearend", printLocalW2Data},
        {"yearmenu", printTheW2s},         {"gmgpdaily", chartTheMargins},
    };
    return all;
}

} // namespace talvs
