#pragma once

#include "data/clients.h"
#include "data/code_tables.h"
#include "data/job_orders.h"
#include "platform/forms/cursor.h"

namespace talvs::joborders {

inline constexpr auto titleTip = "Job Order Title  (Empty will default to Skill Code Text in appropriate places)";

/// The order that the job order form shows, and the records that go with it. The form's panels share it.
struct CurrentOrder {
    /// It stands on no order at first, and never on one that fails `visible`.
    CurrentOrder(Form& form, const Term& visible);

    /// Its title, or its skill's text.
    std::string title() const { return jobTitle(*order, skill->skill_text); }

    Cursor<Joborder> order;
    Cursor<Arcustmr> client;
    Cursor<Arcldept> department;
    Cursor<Prskill> skill;
};

} // namespace talvs::joborders
