#pragma once

#include "shell/screens/quarterly.h"

// The quarterly prompts and the payee picker of the reconciliations. None of them reads or writes a table but the
// picker, which reads the payee master.
namespace talvs::quarterly {

/// `get_var`: no title and no close box; "GO" is the only way out.
Decimal get_var(const screens::VarPrompt& asked);
/// `getlocal` and `getlocalcdi`: "Local Report Information".
std::string getlocal(const std::string& m_lname);
screens::LocalLimit getlocalcdi(const screens::LocalLimit& asked);
/// `gsname`: "State Report Information", letters only.
std::string gsname(const std::string& m_sname);
/// `getpayment`: "Quarterly Remittance"; the total is worked out as the boxes are left.
Decimal getpayment(const screens::Remittance& asked);
/// The total of a remittance: assessment, taxes, underpayment, penalty and interest, less the overpayment.
Decimal remittanceTotal(const screens::Remittance& remittance);
/// `get_qapc`: "AP Accounts", every payee with a name, by name.
Pick get_qapc(const Database& db);

} // namespace talvs::quarterly
