#pragma once

#include "banking/entries.h"
#include "clerk.h"
#include "data/banking.h"

// The preparations that postings of several areas share. What one area alone needs stays in its own postings.cpp.
namespace talvs::nothing_lost {

/// One client pays a dollar from its credit balance.
void saveBatch(Clerk& clerk);
void postSavedBatch(Clerk& clerk);

/// Each client gets a personnel contact whose copy on the client is out of date.
void newPersonnelContacts(Clerk& clerk);

/// A printed check to a vendor in the queue, beside the unprinted liability checks of the payroll.
void printApCheck(Clerk& clerk);
void postApChecks(Clerk& clerk);

/// The company's payroll account, where the posted AP check of printApCheck is drawn.
Cacct payrollBank(const Database& db);

/// A deposit of 300.00 from accounts receivable.
banking::BankEntry depositEntry();

} // namespace talvs::nothing_lost
