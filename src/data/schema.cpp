#include "data/schema.h"

#include "data/code_tables.h"
#include "data/company.h"
#include "data/skill_screens.h"
#include "data/tax_tables.h"
#include "data/users.h"

namespace talvs {

const Schema& agencySchema()
{
    static const Schema schema{.version = 1,
                               .tables = {
                                   // Company, users and code tables
                                   &prclient, &datadict, &artrnscd, &aptrnscd, &bktrnscd, &prdedtxt, &arslsman,
                                   &wkcodes, &prskill, &addskill, &softskil, &prcities, &refer, &prtaxtab, &prloctab,
                                   &jskill,

                                   // Employees, clients, job orders and assignments

                                   // The pay cycle

                                   // Accounting
                               }};
    return schema;
}

} // namespace talvs
