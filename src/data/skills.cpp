#include "data/skills.h"

namespace talvs {

const Table<Pallskill> pallskill{"pallskill", {Index{&Pallskill::emp_number}}};
const Table<Equery> equery{"equery", {Index{&Equery::emp_number}, Index{&Equery::wskill}}};
const Table<Prsoftsk> prsoftsk{"prsoftsk", {Index{&Prsoftsk::emp_number}, Index{&Prsoftsk::softname}}};
const Table<Pradskl> pradskl{"pradskl", {Index{&Pradskl::emp_number}, Index{&Pradskl::sname}}};
const Table<Prcity> prcity{"prcity", {Index{&Prcity::emp_number}, Index{&Prcity::city}}};

} // namespace talvs
