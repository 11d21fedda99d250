#include "data/schema.h"

#include "data/ap_checks.h"
#include "data/append_records.h"
#include "data/ar_payments.h"
#include "data/assignments.h"
#include "data/banking.h"
#include "data/benefits.h"
#include "data/callbacks.h"
#include "data/carriers.h"
#include "data/checks.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/collections.h"
#include "data/company.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/direct_deposit.h"
#include "data/documents.h"
#include "data/employees.h"
#include "data/invoices.h"
#include "data/job_criteria.h"
#include "data/job_orders.h"
#include "data/ledger.h"
#include "data/pay_cycle.h"
#include "data/payables.h"
#include "data/postinst.h"
#include "data/receivables.h"
#include "data/skill_screens.h"
#include "data/skills.h"
#include "data/state_files.h"
#include "data/tax_tables.h"
#include "data/timecards.h"
#include "data/users.h"
#include "data/w2.h"

namespace talvs {

const Schema& agencySchema()
{
    // 2: the web password no longer stays in the data directory (upgradeAgency()).
    static const Schema schema{.version = 2,
                               .tables = {
                                   // Company, users and code tables
                                   &prclient,
                                   &datadict,
                                   &artrnscd,
                                   &aptrnscd,
                                   &bktrnscd,
                                   &prdedtxt,
                                   &arslsman,
                                   &wkcodes,
                                   &prskill,
                                   &addskill,
                                   &softskil,
                                   &prcities,
                                   &refer,
                                   &prtaxtab,
                                   &prloctab,
                                   &jskill,

                                   // Employees, clients, job orders and assignments
                                   &premploy,
                                   &premplo2,
                                   &pradmin,
                                   &add_emp_info,
                                   &hire_emp_info,
                                   &resumes,
                                   &pallskill,
                                   &equery,
                                   &prsoftsk,
                                   &pradskl,
                                   &prcity,
                                   &prcontac,
                                   &cellphone,
                                   &arcustmr,
                                   &arcldept,
                                   &aradskl,
                                   &arcontac,
                                   &joborder,
                                   &cquery,
                                   &jquery,
                                   &jresume,
                                   &jsoft,
                                   &jtitle,
                                   &jcity,
                                   &prassign,
                                   &assg_appt,

                                   // The pay cycle
                                   &empltrns,
                                   &postempt,
                                   &postback,
                                   &postinst,
                                   &payerr,
                                   &prsnapc,
                                   &prsnpsht,
                                   &prsnap2,
                                   &dedu2,
                                   &pay_append_log,
                                   &sm,
                                   &sq,
                                   &sy,
                                   &voidchks,
                                   &voidhist,
                                   &deleacti,
                                   &prdeduct,
                                   &deduback,
                                   &deduhist,
                                   &dedvisit,
                                   &aplist,
                                   &dirdep_2,
                                   &benefit,
                                   &prhistory,
                                   &ben_contr,

                                   // Accounting
                                   &arinvrcd,
                                   &arinvbak,
                                   &artrans,
                                   &arpayments,
                                   &cashrecp,
                                   &arcollect,
                                   &apcustmr,
                                   &aptrans,
                                   &acccheck,
                                   &cacct,
                                   &apsnpsht,
                                   &prevpay,
                                   &prevpay2,
                                   &apcontac,
                                   &voidapck,
                                   &apvdhist,
                                   &cashdep,
                                   &recmemo,
                                   &recitem,
                                   &gl,
                                   &gj,
                                   &gjadj,
                                   &mergepl,
                                   &mergegl,
                                   &mergedate,
                                   &asset,

                                   // The staff diary
                                   &apptstaf,
                                   &taskstaf,

                                   // Documents
                                   &empdoc,
                                   &clidoc,

                                   // State quarterly wage files and the new-hire file
                                   &msq,
                                   &msy,
                                   &wsreport,
                                   &magStateInfo,
                                   &qtr_mag_media,
                                   &w2path,
                                   &gaheader,
                                   &gafooter,
                                   &qtrinfo,

                                   // W2s
                                   &w2tot,
                                   &w2data2001,
                                   &w2report,
                                   &w2_mag_media,
                               }};
    return schema;
}

} // namespace talvs
