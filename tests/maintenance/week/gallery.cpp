// The maintenance screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "week/gallery_errands.h"

namespace talvs {
namespace {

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

const AreaGallery maintenanceGallery{{
    .screens =
        {
            {"diffapck", "diffapck"},
            {"runprog", "altprog", printOneClient},
            {"purgenew", "empdele2", purgeTheUnpaid},
            {"timelist", "oneprqual"},
            {"banklist", "banktrans"},
            {"apaclist", "aptransaction"},
            {"araclist", "artransaction"},
            {"dedulist", "deducurrent"},
            {"diffckap", "diffckap"},
        },
}};

} // namespace
} // namespace talvs
