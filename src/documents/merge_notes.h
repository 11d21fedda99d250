#pragma once

#include "platform/core/clock.h"
#include "platform/store/database.h"
#include "platform/store/result_file.h"

// The notes that the data viewer adds to the contact logs for the ticked rows of a mail-merge data set.
namespace talvs::documents {

enum class NoteKind { Employee, Client };

/// The note buttons that a data set's alias offers, whatever its case: "Create Employee MSG" for qbeemploy,
/// "Create Client MSG" for qbeclient, and "Client" and "Employee" beside "Comment:" for qbeassg.
struct NoteButtons {
    bool employee = false;
    bool client = false;
    bool comment = false; // the two of qbeassg
};
NoteButtons noteButtonsOf(std::string_view alias);

/// What a note is stamped with.
struct NoteStamp {
    std::string text; // as typed; the note is "MRG -- " and the text
    Date callback;    // or none
    std::string initials;
    DateTime now;
};

/// Adds one contact row for each ticked row within the filter, in table order, in one transaction, and says how
/// many. An employee note goes to the employee named by the row's `ssn`, a client note to the client of its
/// `number`, or of its `no` on a data set of job orders, which has no `number`.
int addMergeNotes(const Database& db, const ResultFile& result, NoteKind kind, const NoteStamp& stamp);

} // namespace talvs::documents
