#include "outside/forms/screens.h"

#include "outside/call_contacts.h"
#include "outside/forms/call_service_form.h"
#include "outside/forms/job_board_form.h"
#include "outside/forms/tax_credit_form.h"
#include "outside/forms/web_download_form.h"
#include "reports/frame.h"
#include "shell/dates.h"
#include "shell/registry.h"
#include "shell/screens/outside.h"

namespace talvs::outside {
namespace {

/// `callsreport`: right 153, the print target, the contact dates, then the report.
void printCallServiceContacts(Workstation& station)
{
    station.require(Right::ContactReport);
    const PrintTarget target = station.askPrintTarget();
    const DateRange dates = drange(station);
    Report report = [&] {
        ProgressWindow progress;
        progress.phase(reports::phase::gather);
        return callServiceContacts(station.db(), dates);
    }();
    station.printTo(target, std::move(report));
}

} // namespace

// The windows that speak to the agency's outside services: the web applicant service, the calling product, the job
// board and the tax-credit service.
void registerScreens(ScreenRegistry& registry)
{
    registry.modal<CallServiceForm>(screens::callservice);
    registry.function(screens::callsreport, printCallServiceContacts);
    registry.modal<JobBoardForm>(screens::jobboard);
    registry.modeless<TaxCreditForm>(screens::netpay);
    registry.modeless<WebDownloadForm>(screens::talvsweb_dl, &currentForm());
    registry.modeless<WebDownloadForm>(screens::talvsweb, &olderForm());
}

} // namespace talvs::outside
