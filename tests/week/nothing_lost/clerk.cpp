/*
 * Builds the sample agency and plays the clerk who works in it. Opening fills the tables with
 * sample data and keys this week's hours. finishWeek then takes that time through posting, pay,
 * printing, append and invoice, in an order that matters: pay is calculated from posted time, and
 * checks are printed once calculated.
 */
#include "clerk.h"

#include "checkrun/void_check.h"
#include "data/schema.h"
#include "paycalc/delete_check.h"
#include "platform/core/text.h"
#include "receivables/tables.h"
#include "sample/agency.h"

namespace talvs::nothing_lost {
namespace {

constexpr sample::Size size{.people = 40, .clients = 5, .working = 10, .weeks = 2, .load = sample::Load::Heavy};

std::optional<Check> newestWithDeductions(const Query<Check>& checks)
{
    const auto deducted = checks.where(col(&Check::snp_dedx) > 0);
    // The largest row id is sought among the checks with deductions, so a newer check without any
    // does not hide the answer. No match gives an empty result.
    return deducted.where(rowId() == deducted.largest(rowId())).first();
}

} // namespace

void openForBusiness(const TestDatabase& db)
{
    Progress silent;
    sample::fillAgency(db, size, wednesday, silent);
    Clerk(db).keyHours();
}

Agency::Agency() : TestDatabase(agencySchema())
{
    addStarterRows(*this);
    openForBusiness(*this);
}

Clerk::Clerk(const Database& db) : Week(db, sample::thisWeek(wednesday), size.load), db_(db) {}

void Clerk::deleteCheck()
{
    if (const std::optional<Check> check = newestWithDeductions(db_.from(prsnapc)))
        paycalc::deleteCheck(db_, *check, wednesday, "CLK");
}

void Clerk::voidCheck()
{
    // Where deleteCheck does nothing without a match, value() throws here, so the history must
    // hold a numbered check with deductions.
    const Check check = newestWithDeductions(db_.from(prsnpsht).where(val(col(&Check::snp_check)) > 0)).value();
    checkrun::voidCheck(db_, check.rowId, wednesday);
}

receivables::Entries Clerk::remittances() const
{
    receivables::Entries entries;
    for (const Value& client : db_.from(artrans).distinct(&Artrans::number)) {
        for (Arpayment& entry : receivables::openInvoices(db_, client.text())) {
            receivables::payBalance(entry);
            entry.payit = true;
            entry.checknum = std::to_string(entry.invoicenbr);
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

void Clerk::postPayments(const receivables::Entries& entries)
{
    receivables::postPayments(db_, entries, wednesday);
}

void Clerk::finishWeek()
{
    postTimecards();
    calculatePay();
    printChecks();
    append();
    invoice();
}

} // namespace talvs::nothing_lost
