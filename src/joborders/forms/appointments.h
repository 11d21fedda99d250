#pragma once

#include "data/assignments.h"
#include "data/clients.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "shell/appointment.h"

// The entries that a job order puts into the user's calendar.
namespace talvs::joborders {

/// About an employee, on the day the assignment starts.
Appointment employeeAppointment(const Joborder& order, const Prassign& assignment, const Premploy& employee,
                                Date today);
/// About the client, on the day the order starts, or today when that has passed.
Appointment clientAppointment(const Joborder& order, const Arcustmr& client, const Arcldept& department, Date today);
/// A follow-up call to the client.
Appointment callbackAppointment(const Joborder& order, const Arcustmr& client, const std::string& subject, Date day);

} // namespace talvs::joborders
