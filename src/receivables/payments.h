#pragma once

#include "data/ar_payments.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"
#include "receivables/tables.h"

namespace talvs::receivables {

using Entries = std::vector<Arpayment>;

/// A client's invoices that have a balance, above or below zero, and are not among the `pending` ones.
Entries openInvoices(const Database& db, const std::string& client, const Entries& pending = {});

bool hasNothingEntered(const Arpayment& entry);
/// Enters the whole balance as a payment.
void payBalance(Arpayment& entry);
/// Completes an entry whose Pay box has changed: nothing entered means all of it, and less is a partial payment.
void completeEntry(Arpayment& entry);

/// One of an entry's three transaction codes.
struct CodeKind {
    std::string Arpayment::*member;
    const char* name;
    CodeRange allowed;
    const char* whenBlank;

    /// Throws Refusal for a code outside the range, which would act on the balance as something else.
    void check(const std::string& code) const;
};
inline constexpr CodeKind paymentCode{&Arpayment::paycode, "payment", arcode::payments, arcode::payment};
inline constexpr CodeKind discountCode{&Arpayment::discode, "discount", {200, 299}, arcode::discount};
inline constexpr CodeKind chargeCode{&Arpayment::addcode, "charge", arcode::charges, arcode::addedCharge};

struct EntryTotals {
    Decimal balances; // of all the invoices; the others count only the marked ones
    Decimal check;
    Decimal discount;
    Decimal added;
    Decimal credit;

    Decimal charges() const { return balances + added; }
    Decimal payments() const { return check + credit + discount; }
    Decimal balance() const { return charges() - payments(); }
};
EntryTotals camttopay(const Entries& entries);

/// Posts the marked entries in one transaction: their ledger rows, the cash receipts and the credit used. Their
/// invoices leave the saved batch. Throws Stale when the very same entry has been posted since its invoice was loaded,
/// as when two workstations restore one batch.
void postPayments(const Database& db, const Entries& entries, Date date);

Report paymentList(const Database& db, Entries entries, Date date);

/// One window's dealings with the saved batch, which all workstations share.
class SavedBatch {
public:
    explicit SavedBatch(Database db) : db_(std::move(db)) {}

    /// Replaces the saved batch. If this window has neither saved nor restored that one, `mayReplace` is first shown
    /// it, and decides. False when nothing was saved.
    bool save(Entries entries, const std::function<bool(const Entries&)>& mayReplace);
    /// Empty when there is none.
    Entries restore();

private:
    Database db_;
    std::int64_t known_ = 0; // the serial number of the batch last saved or restored here
};

} // namespace talvs::receivables
