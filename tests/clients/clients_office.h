/*
 * Gives the client tests an office with the client screens registered and one client already
 * stored, plus helpers that add a contact department or change a client row. Test fixtures derive
 * from it and add their own rows on top.
 */
#pragma once

#include "clients/forms/screens.h"
#include "shell/screens/clients.h"
#include "support/office.h"

namespace talvs::clients {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// An office with the client screens and one client on file.
class ClientsOffice : public OfficeTest {
protected:
    ClientsOffice() : OfficeTest(registerScreens) {}

    Arcldept addContactPerson(const Arcustmr& client, const char* department, const char* contact)
    {
        return add(arcldept, {.number = client.number,
                              .deptname = department,
                              .contact = contact,
                              .title = "MANAGER",
                              .phone = "(814)555-0140",
                              .ext = "12",
                              .fax = "(814)555-0141",
                              .email = "desk@example.com",
                              .cliid = newDepartmentId(db)});
    }
    void changeClient(Arcustmr& client, const Adjust<Arcustmr>& adjust)
    {
        // Reads the row again first, so the adjustment starts from what is stored now. Writing
        // back the caller's older copy would undo whatever a screen or an update has saved since.
        // The caller's object ends up equal to the new row.
        client = stored(arcustmr, client);
        adjust(client);
        db.update(arcustmr, client);
    }

    Arcustmr acme = addClient("20000", "ACME TOOL & DIE", [](Arcustmr& client) {
        client.location = "MAIN PLANT";
        client.address1 = "12 MAIN ST";
        client.address2 = "DOCK 4";
        client.city = "ERIE";
        client.state = "PA";
        client.zipcode = "16501-2210";
    });
};

} // namespace talvs::clients
