#pragma once

#include "data/ledger.h"
#include "ledger/tables.h"

#include <optional>

namespace talvs::ledger {

/// A type that the chart editor adds accounts of, in the order that its picker offers them.
struct NewAccountType {
    const char* caption;  // `gltype`
    const char* sequence; // `seq`, two digits and a blank
    int low;
    int high;
};
const std::vector<NewAccountType>& newAccountTypes();

/// The first number of the range that no account of the chart has, by numeric value.
std::optional<std::string> getmseq2(const std::vector<Gl>& chart, int low, int high);
/// Adds an account of the type under the first free number, drawn inside the transaction that adds it. Refused when
/// every number of the range is taken.
Gl addAccount(const Database& db, const NewAccountType& type);

/// Whether a register, a payee, a client, a checking account, a fixed asset, a stored entry or the company names the
/// account, which then cannot be deleted. The journal itself does not count: it is made afresh.
bool accountInUse(const Database& db, const std::string& account);

/// The class codes that an account's number may take, with their captions; one blank entry for a number in no range.
std::vector<std::pair<std::string, std::string>> classChoices(std::string_view account);

/// Whether the T-account takes debits as raising the account.
bool isTAccountDebitNormal(std::string_view account);

/// The lines of one account's T-account for a range: its lines in the journal, its beginning balance on the ledger's
/// start date, and, with `broughtForward`, the lines before the range summed into one. `alwaysBeginning` adds the
/// beginning balance whatever it is, as the run over all accounts does; otherwise it is added when it is not zero.
struct TAccount {
    std::vector<Gj> lines; // in date order, from the range's start on
    bool anyLine = false;  // it took a line, even one that lies before the range
};
TAccount tAccount(const std::vector<Gj>& journal, const Gl& account, Date ledgerStart, Date from, bool broughtForward,
                  bool alwaysBeginning);

} // namespace talvs::ledger
