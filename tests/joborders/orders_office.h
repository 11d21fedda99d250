/*
 * Gives the job order tests a shared starting point: a client whose defaults feed new orders, and
 * short ways to open the order screen, read the order shown and staff an order. Everything is
 * written to the fixture's database before the screen is opened on it.
 */
#pragma once

#include "joborders/forms/screens.h"
#include "shell/screens/joborders.h"
#include "support/office.h"

namespace talvs::joborders {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// An agency with one client, ACME, which has no order yet.
class OrdersOffice : public OfficeTest {
protected:
    OrdersOffice() : OfficeTest(registerScreens) {}

    void openOrders(const std::string& client = {}, const std::string& jobno = {})
    {
        open(screens::joborder, {client, jobno});
    }
    std::string shownOrder() { return ui.text("Order #"); }
    // The order must exist: value() throws on an empty result and so fails the test.
    Joborder orderNumbered(const std::string& jobno) { return findJobOrder(db, jobno).value(); }

    /// An employee with both papers on file, and a line for that person on the order.
    Prassign list(const Joborder& order, const std::string& number, const std::string& name, const char* statusCode,
                  std::int64_t score = 0, const Adjust<Premploy>& adjust = {})
    {
        // The caller's adjustment runs after both papers are set, so it can take one away again.
        const Premploy employee = addEmployee(number, name, [&](Premploy& row) {
            row.inine = row.wfour = true;
            if (adjust)
                adjust(row);
        });
        return addAssignment(employee, order, [&](Prassign& row) {
            row.emp_status = statusCode;
            row.prinum = score;
            updatePriority(row, name);
        });
    }

    // With pay 10 and markup 45.55, a new order bills 14.56. cstatus starts false so that a test
    // can see the first order turn it on.
    const Arcustmr acme = addClient("10001", "ACME TOOL", [](Arcustmr& client) {
        client.location = "EAST";
        client.address1 = "12 MILL ROAD";
        client.address2 = "";
        client.city = "MEDIA";
        client.state = "PA";
        client.zipcode = "19063";
        client.lednum = "8000";
        client.ledname = "SALES";
        client.cstatus = false;
        client.defaone = "1";
        client.defapay = client.defapay1 = 10;
        client.defamark = client.defamark1 = 45.55_d;
    });
};

} // namespace talvs::joborders
