#pragma once

#include "data/clients.h"
#include "platform/store/column_from.h"

namespace talvs::reports {

/// A row of `Row` followed by the columns of its client that the sales figures (`salesfig`, `salesfighr`) show.
template <class Row>
struct BesideClient : Row {
    DERIVED_RECORD(BesideClient, Row);
    COLUMN_FROM(name, Arcustmr);
    COLUMN_FROM(location, Arcustmr);
    COLUMN_FROM(cname1, Arcustmr);
    COLUMN_FROM(title1, Arcustmr);
    COLUMN_FROM(cphone1, Arcustmr);
    COLUMN_FROM(phone1ext, Arcustmr);
    COLUMN_FROM(cstatus, Arcustmr);
    COLUMN_FROM(potential, Arcustmr);
    COLUMN_FROM(callback, Arcustmr);
    COLUMN_FROM(csalesman, Arcustmr);
};

} // namespace talvs::reports
