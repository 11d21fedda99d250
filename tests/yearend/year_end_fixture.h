#pragma once

#include "data/banking.h"
#include "data/checks.h"
#include "data/contacts.h"
#include "platform/store/query.h"
#include "shell/screens/maintenance.h"
#include "shell/screens/yearend.h"
#include "support/office.h"
#include "yearend/forms/screens.h"
#include "yearend/new_year_purge.h"

namespace talvs::yearend {

using testing::ElementsAre;
using testing::HasSubstr;

/// An agency at the end of its year, on Wednesday 11 March 2026 (the fixture's today), with a history of checks.
/// Each person added by person() has a blank global status and entered the system long ago, so that nothing but what
/// a test gives them keeps them.
class YearEndTest : public OfficeTest {
protected:
    YearEndTest() : OfficeTest(registerScreens) {}

    Premploy person(const std::string& number, const Adjust<Premploy>& adjust = {})
    {
        const Premploy added = addEmployee(number, "PERSON " + number, [&](Premploy& row) {
            row.emp_status = "";
            if (adjust)
                adjust(row);
        });
        db.from(premplo2).where(&Premplo2::emp_number, number).update({{&Premplo2::empdate, today - 400}});
        return added;
    }

    Check check(const Premploy& employee, Date date, Decimal net, const Adjust<Check>& adjust = {})
    {
        Check row{.snp_number = employee.emp_number,
                  .snp_ename = employee.emp_name,
                  .snp_wkend = date - 5,
                  .snp_ckdate = date,
                  .qtrnum = quarterText(date),
                  .snp_check = std::to_string(++checkNumber_),
                  .bank_acct = "1234",
                  .snp_regpay = net + 20,
                  .snp_reghrs = 40,
                  .snp_othrs = 2,
                  .snp_vchrs = 1,
                  .snp_skhrs = 0.5_d,
                  .snp_gross = net + 20,
                  .snp_fica = 20,
                  .snp_net = net};
        if (adjust)
            adjust(row);
        return add(prsnpsht, row);
    }

    int checkNumber_ = 5000;
};

} // namespace talvs::yearend
