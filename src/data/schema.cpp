#include "data/schema.h"

namespace talvs {

const Schema& agencySchema()
{
    static const Schema schema{.version = 1,
                               .tables = {
                                   // Company, users and code tables

                                   // Employees, clients, job orders and assignments

                                   // The pay cycle

                                   // Accounting
                               }};
    return schema;
}

} // namespace talvs
