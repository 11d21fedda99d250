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

/// One compensation level of the benefits provider's contribution schedule, kept for reference.
struct BenContr : Record {
    RECORD(BenContr);
    COLUMN(id, Integer<4>);          // the level
    COLUMN(pay_start, Number<9, 2>); // the lowest pay of the level
    COLUMN(pay_end, Number<9, 2>);   // the highest
};
extern const Table<BenContr> ben_contr;

} // namespace talvs
