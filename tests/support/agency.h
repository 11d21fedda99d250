#pragma once

#include "data/assignments.h"
#include "data/clients.h"
#include "data/company.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "data/timecards.h"
#include "data/users.h"
#include "platform/core/clock.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace talvs {

/// What a test says about a row beyond its builder's defaults: [](Premploy& e) { e.pcycle = "S"; }
template <class R>
using Adjust = std::function<void(R&)>;

/// A fresh agency for each test: the starter rows (src/data/starter), a company name and a stopped clock.
/// Each builder stores a plausible row, after `adjust` has seen it, and returns it as stored.
class AgencyTest : public testing::Test {
protected:
    static constexpr auto companyName = "NORTH SIDE STAFFING";
    static constexpr auto skill = "CLER"; // a starter skill code
    /// A Wednesday, and the Sunday before it.
    static inline const Date today{2026, 3, 11};
    static inline const Date weekEnding{2026, 3, 8};

    AgencyTest();

    void changeCompany(const Adjust<Prclient>& adjust);
    /// The password is the name, and the initials are its first three letters.
    Datadict addUser(const std::string& name, const Rights& rights = Rights::administrator());
    /// Available, single and paid weekly, with FICA and Medicare. Also makes the rows that every employee has.
    Premploy addEmployee(const std::string& number, const std::string& name, const Adjust<Premploy>& adjust = {});
    /// Active and clerical; gets invoices and statements, and pays no sales tax.
    Arcustmr addClient(const std::string& number, const std::string& name, const Adjust<Arcustmr>& adjust = {});
    /// The client's next order: open, for one person at 12.00 billed at 18.00, begun on the Monday of `weekEnding`.
    Joborder addJobOrder(const Arcustmr& client, const Adjust<Joborder>& adjust = {});
    /// Confirmed, on the order's dates and rates.
    Prassign addAssignment(const Premploy& employee, const Joborder& order, const Adjust<Prassign>& adjust = {});
    /// A posted line of regular hours in the week of `weekEnding`, neither paid nor billed.
    Postempt addPostedTime(const Prassign& assignment, Decimal hours, const Adjust<Postempt>& adjust = {});

    /// Any other row.
    template <class R>
    R add(const Table<R>& table, std::type_identity_t<R> row, const std::type_identity_t<Adjust<R>>& adjust = {})
    {
        if (adjust)
            adjust(row);
        return db.insert(table, std::move(row));
    }
    /// The row as it is stored now.
    template <class R>
    R stored(const Table<R>& table, const std::type_identity_t<R>& row) const
    {
        return db.reread(table, row.rowId).value();
    }
    /// One column of every row, in the order in which they were added.
    template <class R, class T, class Owner>
    std::vector<T> valuesOf(const Table<R>& table, T Owner::*member) const
    {
        std::vector<T> values;
        db.from(table).each([&](const R& row) { values.push_back(row.*member); });
        return values;
    }

    TestDatabase db;
    Clock clock;
};

} // namespace talvs
