#pragma once

#include "platform/store/database.h"

// The tables that only the pay calculation uses.
namespace talvs {

/// A check that DELETE CHECK removed.
struct Deleacti : Record {
    RECORD(Deleacti);
    COLUMN(date, Date);          // the day it was deleted
    COLUMN(emp_name, Text<40>);  // the employee's name
    COLUMN(snp_net, Money);      // its net pay
    COLUMN(snp_cknum, Text<10>); // its number; blank when never numbered
    COLUMN(snp_ckdate, Date);    // its check date
    COLUMN(initial, Text<4>);    // the initials of the user who deleted it
};
extern const Table<Deleacti> deleacti;

} // namespace talvs
