#pragma once

#include "data/contacts.h"
#include "data/receivables.h"

// The tables that only the receivables use.
namespace talvs {

/// An open invoice on the payments screen, and what has been entered against it.
struct Arpayment : Record {
    RECORD(Arpayment);
    COLUMN(number, Text<10>);        // client
    COLUMN(invoicenbr, Integer<10>); // the invoice
    COLUMN(c_name, Text<40>);        // the client's name
    COLUMN(mybalance, Money);        // the open balance when the invoice was loaded
    COLUMN(lastrow, Integer<18>);    // the id of its newest ledger row at that time
    COLUMN(payit, Flag);             // marked for posting
    COLUMN(amount, Money);           // the payment
    COLUMN(paycode, Text<3>);        // the payment's transaction code
    COLUMN(checknum, Text<15>);      // the client's check number
    COLUMN(credit, Money);           // taken from the client's credit balance
    COLUMN(tdiscount, Money);        // discount or write-off
    COLUMN(discode, Text<3>);        // the discount's or write-off's code
    COLUMN(addamount, Money);        // added charge
    COLUMN(addcode, Text<3>);        // the added charge's code

    Decimal tcharges() const { return mybalance + addamount; }
    Decimal tpaid() const { return amount + credit + tdiscount; }
    Decimal tbalance() const { return tcharges() - tpaid(); }
};

/// The one saved batch of entries that are not posted yet, shared by all workstations.
extern const Table<Arpayment> arpayments;

/// An entry of a client's collections log. It has no contact kind.
struct Arcollect : Arcontac {
    DERIVED_RECORD(Arcollect, Arcontac);
    COLUMN(dept, Integer<9>);    // organisation numbers, which nothing sets
    COLUMN(branch, Integer<9>);  // likewise
    COLUMN(region, Integer<9>);  // likewise
    COLUMN(talvs_user, Text<3>); // the initials of whoever made the entry, on no screen
};
extern const Table<Arcollect> arcollect;

} // namespace talvs
