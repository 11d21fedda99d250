#pragma once

#include "data/contacts.h"
#include "platform/store/database.h"

namespace talvs::joborders {

/// The calls to make to a client some days after one of its orders has started.
struct FollowUp {
    std::string jobno;
    Arcontac contact;              // what each row of the log says, but for its callback date
    std::array<Date, 3> callbacks; // an empty second or third is left out
};

/// By phone, so many days after the start as the company record says.
FollowUp proposeFollowUp(const Database& db, const std::string& jobno, const std::string& title, Date startdate,
                         DateTime now, const std::string& initials);
/// Adds a row for each callback to the client's log. The first is added even without a date.
void logFollowUp(const Database& db, const FollowUp& followUp);

} // namespace talvs::joborders
