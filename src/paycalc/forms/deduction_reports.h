#pragma once

#include "data/code_tables.h"
#include "paycalc/vendor_file.h"
#include "shell/screen.h"

// What reports on deductions: the registers, the health-care marks and the vendor's file.
namespace talvs::paycalc {

/// Prints the deduction registers of the open cycle, with the checks in that order or else by name.
void dodedreport(Workstation& station, const Order& order);

/// `dedtxth`: marks the codes that the health-insurance contribution report counts.
class HealthCareForm : public Screen {
public:
    explicit HealthCareForm(Workstation& station);

private:
    Cursor<Prdedtxt> texts_;
};

/// `dedvendor`: gathers the checks of a period and writes them for the vendor of deduction X.
class VendorFileForm : public Screen {
public:
    explicit VendorFileForm(Workstation& station);

private:
    void gather();
    void write();

    std::vector<Dedvendor> rows_;
};

} // namespace talvs::paycalc
