/*
 * Defines the tables of an order's search criteria, each indexed only by the job number that its
 * rows belong to.
 */
#include "data/job_criteria.h"

namespace talvs {

const Table<Cquery> cquery{"cquery", {Index{&Cquery::jobno}}};
const Table<Jquery> jquery{"jquery", {Index{&Jquery::jobno}}};
const Table<Jresume> jresume{"jresume", {Index{&Jresume::jobno}}};
const Table<Jsoft> jsoft{"jsoft", {Index{&Jsoft::jobno}}};
const Table<Jtitle> jtitle{"jtitle", {Index{&Jtitle::jobno}}};
const Table<Jcity> jcity{"jcity", {Index{&Jcity::jobno}}};

} // namespace talvs
