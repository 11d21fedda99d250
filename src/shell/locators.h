#pragma once

#include "data/code_tables.h"
#include "data/ledger.h"
#include "platform/forms/buttons.h"
#include "shell/picked.h"

// The pick lists that every area shares. Each starts on the row whose number is `current`, if there is one.
namespace talvs {

class Workstation;

/// By::Number gives the twin whose name ends in "#".
enum class By { Name, Number };

/// Employees; staff only for a user who may see them. It also serves as `locempa`.
Pick locemp(Workstation& station, const std::string& current = {}, By by = By::Name);
/// Clients; restricted ones only for a user who may see them.
Pick locclient(Workstation& station, const std::string& current = {}, By by = By::Name);
/// Skill codes and their texts.
Pick locskill(Workstation& station, const std::string& current = {}, By by = By::Name);
/// Skill types: clerical, industrial or the letter of a custom skill screen.
Pick locjobtype(Workstation& station, const std::string& current = {});
/// Payees, without the twins of the checking accounts.
Pick locap(Workstation& station, const std::string& current = {});
/// Checking accounts.
Pick locbank(Workstation& station, const std::string& current = {}, By by = By::Name);

/// The ledger accounts of one type: locgl(*this, order->lednum, accounts::income).
Pick locgl(Workstation& station, const std::string& current, const AccountType& type);
/// Every ledger account, by type and then name.
Pick locgltyp(Workstation& station, const std::string& current);

/// A checking account with its own ledger account.
struct BankChoice {
    Picked account;
    Picked ledger;
};
/// `locb`: the checking accounts by name, but `except`; caption "Find A GL Acct".
std::optional<BankChoice> locb(Workstation& station, const std::string& except = {});

/// `getnapcd`: one code of an AP or bank code table, among those whose value lies in the range, listed by text.
Pick getnapcd(Workstation& station, const Table<TransactionCode>& codes, CodeRange range,
              const std::string& current = {});

namespace accounts {
/// The assets that the company, payroll and fixed-asset settings offer: not those from 200 to 299.
inline constexpr AccountType settingsAssets{assets.caption, assets.sequence, {100, 199}, assets.longPlan};
} // namespace accounts

/// A button that searches by name on a click and by number on a right click. A "?" is drawn compact.
Button searchButton(const std::string& caption, std::function<void(By)> search);

enum class PairCaption { NumberAndName, Name, InProperCase };
/// A button that shows a stored number and name. A click picks another pair, starting on the stored number, and a right
/// click empties both.
Button pairButton(AnyCursor& cursor, const ColumnRef& number, const ColumnRef& name,
                  std::function<Pick(const std::string& current)> locate,
                  PairCaption shows = PairCaption::NumberAndName);

} // namespace talvs
