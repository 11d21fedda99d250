#include "data/schema.h"

#include "data/assignments.h"
#include "data/carriers.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/company.h"
#include "data/contacts.h"
#include "data/employees.h"
#include "data/job_criteria.h"
#include "data/job_orders.h"
#include "data/skill_screens.h"
#include "data/skills.h"
#include "data/tax_tables.h"
#include "data/users.h"

namespace talvs {

const Schema& agencySchema()
{
    static const Schema schema{
        .version = 1,
        .tables = {
            // Company, users and code tables
            &prclient, &datadict, &artrnscd, &aptrnscd, &bktrnscd, &prdedtxt, &arslsman, &wkcodes, &prskill, &addskill,
            &softskil, &prcities, &refer, &prtaxtab, &prloctab, &jskill,

            // Employees, clients, job orders and assignments
            &premploy, &premplo2, &pradmin, &add_emp_info, &hire_emp_info, &resumes, &pallskill, &equery, &prsoftsk,
            &pradskl, &prcity, &prcontac, &cellphone, &arcustmr, &arcldept, &aradskl, &arcontac, &joborder, &cquery,
            &jquery, &jresume, &jsoft, &jtitle, &jcity, &prassign, &assg_appt,

            // The pay cycle

            // Accounting
        }};
    return schema;
}

} // namespace talvs
