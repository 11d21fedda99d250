/*
 * Checks the update that copies contacts and extensions from departments into the client rows, and
 * that it skips a client locked by another connection. Each test stores its departments, runs the
 * update over the whole database and reads the clients back, because the fixture's own objects
 * keep their earlier values.
 */
#include "clients/departments.h"
#include "clients_office.h"

namespace talvs::clients {
namespace {

class ContactCopies : public ClientsOffice {
protected:
    Arcustmr bolt = addClient("20001", "BOLT SUPPLY");

    Arcldept department(const Arcustmr& client, const char* name, const char* contact, const char* ext = "12")
    {
        return add(arcldept, {.number = client.number,
                              .deptname = name,
                              .contact = contact,
                              .phone = "(814)555-0140",
                              .ext = ext,
                              .cliid = newDepartmentId(db)});
    }
};

TEST_F(ContactCopies, TheFirstStoredDepartmentOfEachNameIsCopied)
{
    changeClient(acme, [](Arcustmr& client) { client.phone2ext = "77", client.cname1 = "OLD NAME"; });
    department(acme, "PERSONNEL DEPT", "NOT THIS ONE");
    // Blanks around the name and its case do not matter, but the whole name must match, so
    // PERSONNEL DEPT above is no candidate. This row wins over the later PERSONNEL because it was
    // stored first.
    department(acme, " Personnel ", "PAT MORGAN", "31");
    department(acme, "PERSONNEL", "SECOND ONE");
    department(acme, "ap", "LEE CHAN", "44");
    department(bolt, "AP", "", "9");

    EXPECT_EQ(update_cname1_bname(db), 2);
    const Arcustmr first = stored(arcustmr, acme);
    EXPECT_EQ(first.cname1, "PAT MORGAN");
    EXPECT_EQ(first.phone1ext, "31");
    EXPECT_EQ(first.cphone1, "(814)555-0140");
    EXPECT_EQ(first.bname, "LEE CHAN");
    EXPECT_EQ(first.phone3ext, "44");
    EXPECT_EQ(first.phone2ext, "77");

    // Without a PERSONNEL department the first contact stays; an empty AP contact blanks the billing name.
    const Arcustmr second = stored(arcustmr, bolt);
    EXPECT_EQ(second.cname1, bolt.cname1);
    EXPECT_EQ(second.bname, "");
    EXPECT_EQ(second.phone3ext, "9");

    EXPECT_EQ(update_cname1_bname(db), 0) << "the copies are up to date";
}

TEST_F(ContactCopies, AClientHeldElsewhereIsPassedOver)
{
    department(acme, "PERSONNEL", "PAT MORGAN");
    department(bolt, "PERSONNEL", "DANA WEST");
    const Database other = db.connect();
    // The lock lasts until the end of the test, so the update runs into it: acme keeps its old
    // contact and only bolt is counted.
    const Lock held = other.lockRow(arcustmr, acme.rowId);

    EXPECT_EQ(update_cname1_bname(db), 1);
    EXPECT_EQ(stored(arcustmr, acme).cname1, acme.cname1);
    EXPECT_EQ(stored(arcustmr, bolt).cname1, "DANA WEST");
}

} // namespace
} // namespace talvs::clients
