#pragma once

#include "quarterly/state_media.h"

// The Nevada quarterly wage file: 512-character records RA, RE, RS wage, RS summary and RF, each declared in a file
// of its own.
namespace talvs::quarterly::nevada {

constexpr int recordLength = 512;
/// Nevada's numeric state code, on both kinds of RS record.
constexpr auto stateCode = "32";

std::string submitter(const MediaEmployer& employer);                                 // RA
std::string employerRecord(const MediaEmployer& employer);                            // RE
std::string wageRecord(const MediaEmployer& employer, const MediaEmployee& employee); // RS wage
std::string summaryRecord(const MediaEmployer& employer, const MediaTotals& totals);  // RS summary
std::string finalRecord();                                                            // RF

/// The five writers, for the file builder.
class Format : public StateFormat {
public:
    std::string rec_a(const MediaEmployer& e) const override { return submitter(e); }
    std::string rec_e(const MediaEmployer& e) const override { return employerRecord(e); }
    std::string rec_s(const MediaEmployer& e, const MediaEmployee& w) const override { return wageRecord(e, w); }
    std::string rec_t(const MediaEmployer& e, const MediaTotals& t) const override { return summaryRecord(e, t); }
    std::string rec_f(const MediaEmployer&, const MediaTotals&) const override { return finalRecord(); }
};

/// RA, RE, RS summary and RF on; the B, I and W records off.
MediaSwitches switches();

} // namespace talvs::quarterly::nevada
