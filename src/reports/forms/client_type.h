#pragma once

#include "reports/client_type.h"

// The "Client Type" question, as the client reports ask it.
namespace talvs::reports {

enum class MailingsBox { Shown, Hidden };

/// "Prospect", "Active" and, when shown, "Mailings", all clear at first. However it is closed, it answers with the
/// boxes as they stand.
ClientTypes askClientTypes(MailingsBox mailings = MailingsBox::Shown);

} // namespace talvs::reports
