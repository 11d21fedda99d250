#pragma once

#include "data/carriers.h"
#include "platform/core/clock.h"
#include "platform/store/database.h"

#include <set>

// The job offers and mass mailings that go out as drafts to the mail program, and what they leave in the books.
namespace talvs::documents {

/// Whether a stored address, padded with blanks to its column's `width`, is used: no blank inside, no leading at
/// sign, no trailing period, one at sign at most, no "..", no period beside an at sign, and the last period not in
/// the field's last two places. An address without an at sign passes.
bool passesAddressTest(std::string_view field, std::size_t width);
/// The test above, and nothing that a mail program would read as a second address or a header.
bool isListedAddress(std::string_view field, std::size_t width);

/// One assignment of a job order in an offer list, which lives in memory only.
struct OfferLine : Record {
    RECORD(OfferLine);
    COLUMN(precord_id, Integer<10>); // the assignment's record_id
    COLUMN(jobno, Text<10>);
    COLUMN(ok, Flag);         // "Send"
    COLUMN(gstatus, Text<3>); // the employee's global status
    COLUMN(name, Text<26>);   // the employee's name
    COLUMN(emp_number, Text<9>);
    COLUMN(emp_status, Text<3>); // the assignment's status
    COLUMN(email, Text<80>);
    COLUMN(carrier, Text<60>);    // the carrier's gateway
    COLUMN(cell, Text<13>);       // the cell phone
    COLUMN(textaddr, Text<80>);   // the text message's address
    COLUMN(theorder, Integer<1>); // 1 for a "CON" assignment, else 2
};
using OfferList = std::vector<OfferLine>;

enum class Channel { Email, Text };

/// "Employee Email Distribution List": one row per employee of the order whose address is listed, the "CON"
/// assignment first, in order of name.
OfferList emailOfferList(const Database& db, const std::string& jobno);
/// "Employee Text Message Distribution List": every assignment of the order whose employee has a complete cell phone
/// and a carrier with a gateway, in order of name and then "CON" first.
OfferList textOfferList(const Database& db, const std::string& jobno);

/// ";" + address + ";" for every ticked row.
std::string addressText(const OfferList& rows, Channel channel);
/// The entries of an address text, blanks left out.
std::vector<std::string> addressesOf(std::string_view text);

/// What the compose screen hands back for the contact log.
std::string sentMessage(std::string_view subject, std::string_view body, const std::string& attachment);

struct OfferStamp {
    std::string title; // of the job order
    std::string jobno;
    std::string message; // sentMessage()
    std::string initials;
    DateTime now;
};
/// One contact row for each ticked row, and `log5` (e-mail) or `log4` (text) on that employee's assignments of the
/// order, in one transaction. Returns the number of assignments passed over because another workstation holds them.
int logOffer(const Database& db, Channel channel, const OfferList& rows, const OfferStamp& stamp);

/// A row of a mass mailing.
struct MassLine : Record {
    RECORD(MassLine);
    COLUMN(deleted, Flag); // left out of the message
    COLUMN(name, Text<40>);
    COLUMN(email, Text<80>);
};
/// Every employee and applicant whose address is listed, in order of name.
std::vector<MassLine> employeeMassList(const Database& db);
/// Every client department contact whose address is listed, in order of client name.
std::vector<MassLine> clientMassList(const Database& db);

/// The carrier editor's opt-out row, whatever its case and blanks.
bool isOptOut(std::string_view carrier);
/// Adds a carrier with no name and the next record_id, and returns it.
Cellphone addCarrier(const Database& db);

} // namespace talvs::documents
