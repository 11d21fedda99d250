/*
 * Fetches or creates an employee's second account and divides net pay between it and the primary
 * one.
 */
#include "data/direct_deposit.h"

#include "data/find_or_add.h"

namespace talvs {

const Table<Dirdep2> dirdep_2{"dirdep_2", {Index{&Dirdep2::emp_number}}};

Dirdep2 secondAccountOf(const Database& db, const std::string& employee)
{
    return findOrAdd(db, dirdep_2, &Dirdep2::emp_number, employee,
                     [&] { return Dirdep2{.record_id = db.draw("dirdep_2.record_id")}; });
}

DepositSplit splitDeposit(Decimal net, const Dirdep2& account)
{
    // Stays whole when the account is inactive or its fixed amount exceeds the net: 100.00 from
    // 80.00 deposits nothing there.
    Decimal primary = net;
    if (account.log3 && account.useper)
        primary = (net * (100 - account.peramt) / 100).cents();
    else if (account.log3 && account.amount <= net)
        primary = net - account.amount;
    // Taking the remainder keeps the sum exact however the percentage was rounded.
    return {primary, net - primary};
}

} // namespace talvs
