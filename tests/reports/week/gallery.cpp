// The reports screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "week/gallery_errands.h"

namespace talvs {
namespace {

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

const AreaGallery reportsGallery{{
    .screens =
        {
            {"actjob", "actjob"},
            {"actjob_cal", "actjob_cal"},
            {"actjobe_cal", "actjobe_cal"},
            {"actjobs", "actjobs"},
            {"actjobs_cal", "actjobs_cal"},
            {"applcant", "applcant"},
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
            {"sales_client_active", "custnam client", printRosterAndLabels},
            {"notinvoicedclient", "notinvoicedclient"},
            {"querycompanynotinvoiced", "notinvoicedclient"},
            {"quendrix_contact", "quendrix_contact"},
            {"quendrixcontact", "quendrix_contact"},
            {"client_contact", "plinsgard"},
            {"ch_staffer", "plinsgardstaff", printEveryStaffer},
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
            {"skdates", "workcomp", analyseThePeriods},
            {"wcdates", "wcsumm", analyseThePeriods},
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
            {"genben", "genben", nameABenefit},
            {"getavltp", "contact"},
            {"getesda", "lastempl"},
            {"getoptskilcode", "getoptskilcode"},
            {"placever", "placever"},
            {"referal", "referal"},
            {"tempexp_report", "tempexp"},
            {"w11", "w11"},
        },
    .notHere =
        {
            "retention", // Management Reports > Hire Act Retention Credit
        },
}};

} // namespace
} // namespace talvs
