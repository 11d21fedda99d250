/*
 * Reads posted timecard lines into editable cards and writes corrections back to the table they
 * came from. Each card keeps its stored row id in rn, which remove and update use to find the line
 * again, while wasedit marks a card that has no line of its own. The cards read at construction
 * stay unchanged and serve as the baseline for finding what was edited.
 */
#include "invoicing/billed_time.h"

namespace talvs::invoicing {
namespace {

/// The timecard number of a copy until it is stored.
constexpr auto copyInProgress = "IEDIT";

/// An invoice line has room for only the beginning of a long name.
Term ofSameEmployeeAndClient(const Arinvrcd& line)
{
    // Only the first width characters of the stored name are compared: with a width of 20, a
    // 26-character name matches on its first 20.
    const int width = arinvrcd.type()[&Arinvrcd::emplname].width;
    return col(&Postempt::number) == line.number && left(col(&Postempt::emplname), width) == line.emplname;
}

} // namespace

BilledTime::BilledTime(Database db, const Table<Postempt>& source, const Term& condition)
    : db_(std::move(db)), source_(&source)
{
    db_.from(source).where(condition).each([&](const Postempt& line) {
        cards_.push_back(copyByName<Timecard>(line));
        cards_.back().rn = line.rowId;
    });
}

BilledTime BilledTime::ofInvoiceLine(const Database& db, const Arinvrcd& line)
{
    const Term behindLine = col(&Postempt::invoicenbr) == line.invcenbr && ofSameEmployeeAndClient(line);
    BilledTime history(db, postback, behindLine);
    return history.cards_.empty() ? BilledTime(db, postempt, behindLine) : history;
}

BilledTime BilledTime::ofPayRun(const Database& db, const Arinvrcd& line)
{
    return {db, postback, col(&Postempt::dedser) == line.dedser && ofSameEmployeeAndClient(line)};
}

bool BilledTime::remove(const Timecard& card) const
{
    // An unstored copy succeeds without touching the table.
    return card.wasedit || db_.from(*source_).where(rowId() == card.rn).remove() > 0;
}

void BilledTime::update(const std::vector<Timecard>& edited) const
{
    // One transaction spans all cards, so a Stale thrown for a later card also undoes the earlier
    // ones.
    db_.transaction([&] {
        for (const Timecard& card : edited) {
            if (!card.wasedit) {
                writeChanges(card);
                continue;
            }
            auto added = copyByName<Postempt>(card);
            // Replaces the provisional number that copyCard gave.
            added.timecard = invoiceAddedTimecard;
            db_.insert(*source_, added);
        }
    });
}

void BilledTime::writeChanges(const Timecard& card) const
{
    // The card must carry the rn of one of cards(), because the result is used without a check.
    const Timecard& before = *std::ranges::find(cards_, card.rn, &Timecard::rn);
    auto line = copyByName<Postempt>(card);
    // Both sides are compared as Postempt, which leaves wasedit and rn out of the differences.
    const ColumnRefs edited = differences(copyByName<Postempt>(before), line);
    if (edited.empty())
        return;
    if (!db_.reread(*source_, card.rn)) {
        throw Stale("The timecard line of " + before.emplname +
                        " has been deleted or moved in the meantime, so nothing was saved.",
                    "Record Deleted");
    }
    line.rowId = card.rn;
    db_.overwrite(*source_, line, edited);
}

Timecard copyCard(const Timecard& card)
{
    Timecard copy;
    // Columns not named here keep their defaults. The original's rn is copied too, so wasedit is
    // what keeps remove and update away from the original's row.
    for (const char* name :
         {"employee", "number", "c_name", "skillcode", "pay_bill", "reference", "batchdate", "wkenddate", "dedser",
          "invoicenbr", "staff", "tookit", "lednum", "ledname", "arprocess", "ponumber", "joborder", "rn"}) {
        const ColumnInfo& column = recordType<Timecard>()[name];
        column.set(copy, column.get(card));
    }
    copy.timecard = copyInProgress;
    copy.wasedit = true;
    return copy;
}

} // namespace talvs::invoicing
