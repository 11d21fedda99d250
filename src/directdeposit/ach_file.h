#pragma once

#include "data/banking.h"
#include "directdeposit/deposits.h"

// The direct-deposit file, in the NACHA format: one batch of PPD credits in records of 94 single-byte characters.
namespace talvs::directdeposit {

/// Who sends the file, from which account, and when.
struct Originator {
    Cacct account;
    std::string cltfid;    // the company's id, as its bank wants it
    std::string compname;  // corporate name
    std::string localName; // what employees see on their statements
    Date checkDate;
    DateTime createdAt;
};

/// The federal id without its dashes.
std::string defaultCompanyId(const std::string& federalId);

/// Throws Refusal when the payroll's bank account is not set, not on file or without a routing number.
Originator originatorOf(const Database& db, Payroll payroll, const std::string& cltfid, Date checkDate, DateTime now);

/// The whole file. Throws Refusal, naming them, when employees' accounts are incomplete or a value does not fit.
std::string achFile(const Originator& originator, const std::vector<Deposit>& deposits);

} // namespace talvs::directdeposit
