// The checkrun screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "shell/screens/checkrun.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

// Gets the time sheet layouts: the sheet is generated, then printed by employee name, and last a
// line of 45 hours under R is keyed and confirmed.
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

// DirDep comes before Append, the same order that the Append posting of the nothing-lost tests
// follows on this screen.
void append(Driver& ui, Visitor& visitor)
{
    visitor.visit([&] { ui.click("DirDep"); });
    ui.click("Append");
    ui.answer("OK");
}

// The visitor is not used, but the parameter must stay: the gallery's table holds functions of one
// signature.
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

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about(sample.person, screens::payview);
}

// An entry gives the screen, the names of the layouts expected from it, separated by blanks, and,
// where buttons alone do not suffice, the function to run. Thus payview must print both payprt and
// paysum and needs no function.
const AreaGallery checkrunGallery{{
    .screens =
        {
            {"webapp", "webapp"},
            {"advcheck", "pacheck", writeAdvance},
            {"ckregister_by_emp", "ckregister_by_emp"},
            {"get_ck", "pay_log", append},
            {"payedit", "translog", voidCheck},
            {"payview", "payprt paysum"},
            {"vdocheck", "wktimsh wktimsh2 wktimsh3 showotdt prqual icheck ckreg cpickup current otstate prdeduct_grp",
             keyTooManyHours},
            {"voided_paychecks", "prtrslog"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
