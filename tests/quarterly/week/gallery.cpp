// The quarterly screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "week/gallery_errands.h"

namespace talvs {
namespace {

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

const AreaGallery quarterlyGallery{{
    .screens =
        {
            {"quarter", "newqtr qded qfed qtrrec1 locqtrly locqtrlysdi hire_disc", closeTheQuarter},
            {"magqtr99nv", "magqtr99nv"},
            {"magqtr99ca", "mqsta", summariseStateDiskette},
            {"qrecscrs", "qtrrec2"},
            {"qrecscrsu", "qtrrec2u"},
            {"gamag", "lastempl"},
        },
    // The local quarterly media.
    .toBeBuilt = {"magqtr99pa_psd", "magqtr99pa_lite", "magqtr99pa_cumberland", "magqtr99wa_loc", "magqtr99ma_loc"},
}};

} // namespace
} // namespace talvs
