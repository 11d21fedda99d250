// The joborders screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "shell/screens/joborders.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void listEveryOrder(Driver& ui, Visitor&)
{
    ui.click("Select All");
    ui.close();
    for (const char* status : {"OPEN", "RE-OPENED", "PENDING", "JOB FILLED", "CANCELLED", "CLIENT FILLED",
                               "COMPETITOR FILLED", "CANNOT FILL"})
        ui.tick(status);
    for (const char* range : {"Open", "Other"}) {
        ui.type(std::string(range) + " from", "01/01/2000");
        ui.type(std::string(range) + " to", "12/31/2099");
    }
    ui.click("Create Report");
}

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    const Joborder& order = sample.order;
    subjects.about({sample.firm.number}, screens::gmwork);
    subjects.about({sample.firm.number, order.jobno}, screens::joborder);
    subjects.about(order.rowId, screens::gmworkjob);
    subjects.about(order.jobno, screens::getjobstatus);
    subjects.about({sample.placed.pay, sample.placed.bill, 40, order.skillcode}, screens::gmcalc);
    subjects.about({sample.firm.name, order.jobno, order.title, order.startdate}, screens::followup);
}

const AreaGallery jobordersGallery{{
    .screens =
        {
            {"getordst", "allorders allordersum", listEveryOrder},
            {"gmcalc", "gmcalc"},
            {"joborder", "jobord joblist qassgtime opening"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
