#pragma once

#include "data/invoices.h"
#include "platform/store/database.h"

namespace talvs::invoicing {

/// An invoice in the list of an invoice screen.
struct Invlist : Record {
    RECORD(Invlist);
    COLUMN(c_name, Text<40>);
    COLUMN(invcenbr, Integer<10>);
    COLUMN(number, Text<10>); // client
    COLUMN(printed, Flag);    // the Skip mark, which lives only in the list
};

/// The invoices of the latest run or of the history, by client name. Their lines first get the clients' present names.
std::vector<Invlist> invlist(const Database& db, const Table<Arinvrcd>& lines);

} // namespace talvs::invoicing
