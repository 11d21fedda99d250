#pragma once

#include "yearend/w2_totals.h"

// What the federal W2 file is made of: the clerk's boxes, the employer and employee values, the sums, the file.
namespace talvs::yearend::w2file {

constexpr int lineLength = 128;
/// Employees in a block, after which come the block's 1I and 2I lines.
constexpr int blockSize = 41;

/// What the clerk types on the screen.
struct Inputs {
    std::string m_date;                          // payment year
    std::int64_t m_cntrl = 1000000;              // the next control number
    std::string m_ein;                           // employer identification number
    std::string m_comp = "PC";                   // computer manufacturer
    std::string m_typemp = "R";                  // employment type: R, A, H, M, Q or X
    std::string m_3rdpar = std::string(12, '0'); // income tax withheld by a third party, twelve digits of cents
};

/// The company's values as the employer lines carry them.
struct Employer {
    std::string ein; // the first nine characters of the number typed
    std::string name, street, city, state, zip, zipExtension;
};

/// One employee's lines: the W2 totals row's name and address and its W2 figures.
struct Employee {
    std::string ssn, name, street, city, state, zip, zipExtension;
    W2Amounts amounts;
    std::int64_t control = 0; // the control number of the 2W line
};

/// The sums of a block or of the file.
struct Sums {
    Decimal fgrs, gross, fica, fed, eic, bene, dedz, medwage, medtax;
    std::int64_t employees = 0;
    std::int64_t control = 0; // the 1I line's control number

    void add(const W2Amounts& amounts);
    void add(const Sums& block);
};

/// The whole file, and the control numbers that it gave out.
struct File {
    std::vector<std::string> lines;
    std::vector<std::int64_t> snp_check; // for each row, one more than its 2W line's control number
    std::int64_t nextControl = 0;        // the next generation's beginning number
    Sums totals;
};
} // namespace talvs::yearend::w2file
