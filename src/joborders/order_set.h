#pragma once

#include "data/job_orders.h"

namespace talvs::joborders {

/// The orders that the job order form walks through, by job number. The order that the form shows need not be one of
/// them. Every move is a look-up in an index; it gives a row id, or 0 when there is nowhere to go.
class OrderSet {
public:
    enum class Kind { Openings, Closed, OfClient, All };

    /// The openings. Moves skip the orders of restricted clients unless the user sees those.
    OrderSet(Database db, bool seesRestricted);

    void choose(Kind kind, std::string client = {});
    Kind kind() const { return kind_; }
    /// The orders that this user may be shown, in the set or not.
    const Term& visible() const { return visible_; }
    /// Skipped orders count.
    bool isEmpty() const;

    RowId find(const std::string& jobno) const;
    RowId first() const;
    RowId last() const;
    /// These wrap around from the very last and first order, but not past skipped ones.
    RowId next(const Joborder& from) const;
    RowId previous(const Joborder& from) const;
    /// The order to show in place of a deleted one: the one that followed it, or else the first.
    RowId successor(const Joborder& deleted) const;

private:
    Query<Joborder> members() const;
    RowId firstVisible(const Order& order, const Term& condition = {}) const;
    RowId step(const Order& order, const Joborder& from) const;

    Database db_;
    Term visible_;
    Kind kind_ = Kind::Openings;
    std::string ordfilt_; // the client of Kind::OfClient
};

} // namespace talvs::joborders
