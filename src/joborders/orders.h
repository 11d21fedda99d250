#pragma once

#include "data/job_orders.h"

// How job orders are numbered, made, changed and deleted. Each rule writes all of its rows or none.
// The number of a deleted order may be given again, so a rule that adds rows to an order refuses one that is gone.
namespace talvs::joborders {

/// One more than the client's highest. Draw it inside the transaction that uses it.
/// Throws Refusal when the four digits are used up.
std::string jo_incr(const Database& db, const std::string& client);
/// The job number that some typed digits stand for among a client's orders; nothing when they are too many.
std::optional<std::string> jobNumberSought(const std::string& client, std::string_view digits);

/// How much of its client's default rates a new order takes.
enum class Defaults { PayAndMarkup, WholeSet };

struct FirstOrder {
    Joborder order;
    bool clientMarkedActive = false; // not when someone else holds the client's record
};
/// A client's first order, which makes the client an active one.
FirstOrder addFirstOrder(const Database& db, const std::string& client, Defaults defaults, Date today);
/// A further order, taken by `staffer`.
Joborder addOrder(const Database& db, const std::string& client, const std::string& staffer, Date today);
/// A new order like `source`, with its search criteria but without its dates and its employees.
Joborder copyOrder(const Database& db, const Joborder& source, Date today);

/// Takes the order and its criteria for as long as the locks live. Throws Refusal, saying which is in use.
std::vector<Lock> lockForDeletion(const Database& db, const Joborder& order);
/// With all its criteria. Throws Refusal when it has assignments.
void deleteOrder(const Database& db, const Joborder& order);

/// A status chosen by hand. Only a change is dated.
void changeStatus(Joborder& order, const std::string& jobStatus, Date today);
/// Sets the job type. A custom screen's letter also gives the order that screen as criteria, unless it has it.
void setJobType(const Database& db, Joborder order, const std::string& qtype);
/// Gives the order the two rows of criteria that the search screen edits, where they are missing.
void prepareCriteria(const Database& db, const std::string& jobno);

} // namespace talvs::joborders
