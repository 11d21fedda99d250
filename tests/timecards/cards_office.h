/*
 * Sets up the data shared by the timecard tests: two employees, two clients, and a job order and
 * an assignment for each pair.
 */
#pragma once

#include "checkrun/forms/screens.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/timecards.h"
#include "support/office.h"
#include "timecards/cycle.h"
#include "timecards/forms/screens.h"

namespace talvs::timecards {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// An office in mid-cycle: Ann works for ZENITH and Bob for ACME, so the two sort orders differ.
class CardsOffice : public OfficeTest {
protected:
    static inline const Date checkDate = today + 2;

    // The members below are filled before this body runs, so the records exist before the pay
    // dates are saved.
    CardsOffice() : OfficeTest(timecards::registerScreens)
    {
        checkrun::registerScreens(registry);
        savePayDates(db, {weekEnding, checkDate});
    }

    // The order of declaration matters: assignments need their employee and job order, and job
    // orders their client. By employee Ann comes first, by client Bob does.
    Premploy ann = addEmployee("111111111", "ADAMS, ANN");
    Premploy bob = addEmployee("222222222", "BROWN, BOB");
    Arcustmr acme = addClient("10001", "ACME TOOL & DIE", [](Arcustmr& c) { c.lednum = "8001", c.ledname = "SHOP"; });
    Arcustmr zenith = addClient("10002", "ZENITH INSURANCE");
    Joborder acmeOrder = addJobOrder(acme);
    Joborder zenithOrder = addJobOrder(zenith, [](Joborder& o) { o.payrate = 20, o.billrate = 31, o.tookit = "SUE"; });
    Prassign annsWork = addAssignment(ann, zenithOrder);
    Prassign bobsWork = addAssignment(bob, acmeOrder);
};

} // namespace talvs::timecards
