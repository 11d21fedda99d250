/*
 * Defines the register's two tables over one row type; both take their indexes from one function,
 * which keeps them alike.
 */
#include "data/invoices.h"

namespace talvs {

namespace {

std::vector<Index> invoiceIndexes()
{
    return {Index{&Arinvrcd::c_name, &Arinvrcd::invcenbr, &Arinvrcd::emplname}, Index{&Arinvrcd::invcenbr}};
}

} // namespace

const Table<Arinvrcd> arinvrcd{"arinvrcd", invoiceIndexes()};
const Table<Arinvrcd> arinvbak{"arinvbak", invoiceIndexes()};

} // namespace talvs
