#pragma once

#include "sample/clients.h"

namespace talvs::sample {

/// The applicants, temporary employees and staff, with their skills, contact logs and pay set-up, placed on the orders.
void addPeople(Founding& founding, const Orders& orders);

} // namespace talvs::sample
