#pragma once

#include "data/invoices.h"
#include "data/timecards.h"
#include "platform/store/query.h"

namespace talvs::invoicing {

/// A timecard line as it is being corrected.
struct Timecard : Postempt {
    DERIVED_RECORD(Timecard, Postempt);
    COLUMN(wasedit, Flag);   // a copy that is not stored yet
    COLUMN(rn, Integer<18>); // the row id of the stored line
};

/// The posted timecard lines behind an invoice line. Correcting them does not change the invoice.
class BilledTime {
public:
    /// The employee's lines on that invoice: from the history, or when none is there yet, from the posted lines.
    static BilledTime ofInvoiceLine(const Database& db, const Arinvrcd& line);
    /// The employee's lines at that client in the same pay run, whatever invoice they went on; from the history.
    static BilledTime ofPayRun(const Database& db, const Arinvrcd& line);

    /// As they were read.
    const std::vector<Timecard>& cards() const { return cards_; }

    /// Deletes the card's stored line, if it has one. False when that line was no longer there.
    [[nodiscard]] bool remove(const Timecard& card) const;
    /// Writes the fields that were edited and adds the copies. Throws Stale, and writes nothing, when an edited line
    /// is gone.
    void update(const std::vector<Timecard>& edited) const;

private:
    BilledTime(Database db, const Table<Postempt>& source, const Term& condition);

    void writeChanges(const Timecard& card) const;

    Database db_;
    const Table<Postempt>* source_;
    std::vector<Timecard> cards_;
};

/// A new card for the same client, order, week and invoice. It has not been paid, whatever the other has.
Timecard copyCard(const Timecard& card);

} // namespace talvs::invoicing
