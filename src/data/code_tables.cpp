/*
 * Defines the lists of codes and names, each table indexed by its code or name.
 */
#include "data/code_tables.h"

namespace talvs {

// These three tables share one record type, so a row alone does not tell which list its code
// belongs to.
const Table<TransactionCode> artrnscd{"artrnscd", {Index{&TransactionCode::code}}};
const Table<TransactionCode> aptrnscd{"aptrnscd", {Index{&TransactionCode::code}}};
const Table<TransactionCode> bktrnscd{"bktrnscd", {Index{&TransactionCode::code}}};
// This table and the next three index the wording or name besides the code.
const Table<Prdedtxt> prdedtxt{"prdedtxt", {Index{&Prdedtxt::t_dedcode}, Index{&Prdedtxt::t_dedtext}}};
const Table<Arslsman> arslsman{"arslsman", {Index{&Arslsman::code}, Index{&Arslsman::name}}};
const Table<Wkcodes> wkcodes{"wkcodes", {Index{&Wkcodes::wccode}, Index{&Wkcodes::wctext}}};
const Table<Prskill> prskill{"prskill", {Index{&Prskill::skill_code}, Index{&Prskill::skill_text}}};
const Table<Addskill> addskill{"addskill", {Index{&Addskill::sname}}};
const Table<Softskil> softskil{"softskil", {Index{&Softskil::so_applica}}};
const Table<Prcities> prcities{"prcities", {Index{&Prcities::city}}};
const Table<Refer> refer{"refer", {Index{&Refer::name}}};

} // namespace talvs
