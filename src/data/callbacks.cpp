/*
 * Defines two tables, each with an index that begins with intial.
 */
#include "data/callbacks.h"

namespace talvs {

const Table<Apptstaf> apptstaf{"apptstaf", {Index{&Apptstaf::date, &Apptstaf::starthr}, Index{&Apptstaf::intial}}};
const Table<Taskstaf> taskstaf{"taskstaf", {Index{&Taskstaf::intial, &Taskstaf::date}}};

} // namespace talvs
