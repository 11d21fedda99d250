#pragma once

#include "platform/core/decimal.h"

#include <cstdint>
#include <string>
#include <vector>

// A state's quarterly wage file: the employer, its employees and their totals, as the record writers of a state's
// format take them. The base of the state media forms gathers these values; each state's format lays them out.
namespace talvs::quarterly {

/// The employer and the period, for every record of the file.
struct MediaEmployer {
    std::string m_ein;        // federal identification number, nine digits
    std::string m_sin;        // state identification number
    std::string mag_stunpnum; // unemployment account number
    std::string theqtr;       // "1" to "4"
    int payyear = 0;
    std::string trname, traddr, trcity, trstate, trzip1, trzip6; // the transmitter: name and address
    std::string trconta, trcontaph;                              // contact person, telephone (digits only)
};

/// One employee's wage record.
struct MediaEmployee {
    std::string empssn;
    std::string fname, mname, lname;
    Decimal eqstugrs; // gross wages of the quarter subject to state unemployment
    Decimal unp;      // of those, the wages under the state's limit
    std::int64_t thenumwks = 0;
    int m1 = 0, m2 = 0, m3 = 0; // employed in the pay period of the 12th of each month
};

/// The totals of the summary record.
struct MediaTotals {
    std::int64_t numemploy = 0;
    Decimal fqstugrs;
    Decimal fqelunp;
    std::int64_t qm1 = 0, qm2 = 0, qm3 = 0;
};

/// The file's switches: which records to write, and how.
struct MediaSwitches {
    bool doa = false, dob = false, doe = false, doi = false, dos = false, dot = false, dof = false, dow = false;
    bool negnum = false;           // a negative amount is written with its minus; off, it stops the file
    bool cafeteriaplan_ui = false; // deductions 7 to 9 are subject to unemployment
    bool usechr13 = true;          // a carriage return and a line feed after every record
};

/// The MMYYYY of the quarter's last month: "032026"; six zeros for a quarter other than "1" to "4".
std::string mediaPeriod(const std::string& theqtr, int payyear);

/// The totals of the wage records.
MediaTotals mediaTotals(const std::vector<MediaEmployee>& employees);

/// A state's record writers. Each gives one record without its line end; those a format lacks give nothing.
class StateFormat {
public:
    virtual ~StateFormat() = default;
    virtual std::string rec_a(const MediaEmployer&) const { return {}; }
    virtual std::string rec_b(const MediaEmployer&) const { return {}; }
    virtual std::string rec_e(const MediaEmployer&) const { return {}; }
    virtual std::string rec_w(const MediaEmployer&, const MediaEmployee&) const { return {}; }
    virtual std::string rec_s(const MediaEmployer&, const MediaEmployee&) const { return {}; }
    virtual std::string rec_i(const MediaEmployer&, const MediaTotals&) const { return {}; }
    virtual std::string rec_t(const MediaEmployer&, const MediaTotals&) const { return {}; }
    virtual std::string rec_f(const MediaEmployer&, const MediaTotals&) const { return {}; }
};

/// The whole file, in memory: A, B and E; for each employee W and S; then I, T and F, each where its switch is on.
/// A negative amount with `negnum` off, or a value too wide for its field, throws before anything is made.
std::string stateMediaFile(const StateFormat& format, const MediaSwitches& switches, const MediaEmployer& employer,
                           const std::vector<MediaEmployee>& employees);

} // namespace talvs::quarterly
