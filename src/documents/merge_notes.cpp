/*
 * Turns the ticked rows of a mail-merge data set into contact log rows. The data set's alias
 * decides which note buttons are offered, and the kind of note then decides which column
 * identifies the person and which log is written. All rows are collected in memory before the
 * transaction opens.
 */
#include "documents/merge_notes.h"

#include "data/contacts.h"
#include "documents/results.h"
#include "platform/core/text.h"

namespace talvs::documents {

NoteButtons noteButtonsOf(std::string_view alias)
{
    if (equalsIgnoringCase(alias, "qbeemploy"))
        return {.employee = true};
    if (equalsIgnoringCase(alias, "qbeclient"))
        return {.client = true};
    if (equalsIgnoringCase(alias, "qbeassg"))
        return {.employee = true, .client = true, .comment = true};
    return {};
}

int addMergeNotes(const Database& db, const ResultFile& result, NoteKind kind, const NoteStamp& stamp)
{
    // Columns are looked up by name at run time because the data sets differ in layout. With no
    // `ok` column, no row counts as ticked and the result is 0.
    const RecordType& type = result.type();
    const ColumnInfo* ok = type.find("ok");
    const ColumnInfo* who = nullptr;
    if (kind == NoteKind::Employee)
        who = type.find("ssn");
    else
        who = type.find("number") ? type.find("number") : type.find("no");
    // Text and time are built once, so the notes of one call all carry the same stamp.
    const std::string note = "MRG -- " + stamp.text;
    const std::string time = stamp.now.text("HH:mm:ss");
    std::vector<Prcontac> employees;
    std::vector<Arcontac> clients;
    for (const AnyRecord* row : rowsWithin(result)) {
        if (!ok || !ok->get(row->record()).flag())
            continue;
        const std::string number = who ? who->get(row->record()).display() : "";
        if (kind == NoteKind::Employee)
            employees.push_back({.emp_number = number,
                                 .con_date = stamp.now.date(),
                                 .con_time = time,
                                 .intials = stamp.initials,
                                 .notes = note,
                                 .callback = stamp.callback});
        else
            clients.push_back({.number = number,
                               .date = stamp.now.date(),
                               .ctime = time,
                               .intial = stamp.initials,
                               .action = note,
                               .g_m = true,
                               .callback = stamp.callback});
    }
    // A call has one kind, so at least one of the two lists is empty and its insert is skipped.
    db.transaction([&] {
        if (!employees.empty())
            db.insertAll(prcontac, employees);
        if (!clients.empty())
            db.insertAll(arcontac, clients);
    });
    // With five rows in the filter and three ticked, this gives 3.
    return static_cast<int>(employees.size() + clients.size());
}

} // namespace talvs::documents
