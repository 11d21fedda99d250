#include "joborders/forms/current_order.h"

namespace talvs::joborders {

CurrentOrder::CurrentOrder(Form& form, const Term& visible)
    : order(form, joborder, {&Joborder::jobno}, visible),
      client(form, arcustmr),
      department(form, arcldept),
      skill(form, prskill)
{
    order.leaveRow();
    client.follow(order, &Arcustmr::number, &Joborder::custno);
    department.follow(order, &Arcldept::cliid, &Joborder::cliid, !col(&Arcldept::cliid).empty());
    skill.follow(order, &Prskill::skill_code, &Joborder::skillcode);
}

} // namespace talvs::joborders
