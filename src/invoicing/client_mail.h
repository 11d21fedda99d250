#pragma once

#include "invoicing/client_names.h"
#include "platform/printing/report.h"

// What the invoice, the statement and the collection letters have in common.
namespace talvs::invoicing {

/// The footer of a form that may run over several pages.
inline const char* pageFooter(bool goesOn)
{
    return goesOn ? "****** SEE LAST PAGE ******" : "****** LAST PAGE ******";
}

/// Gives a report whose rows hold a client's `number` the records `company` and `client`, and `mail.address`: the
/// client's billing address, or its own when it has none, for the window of an envelope.
Report& addressed(Report& report, const Database& db, const Clients& clients);

} // namespace talvs::invoicing
