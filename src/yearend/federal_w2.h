#pragma once

#include "yearend/w2file/inputs.h"

// The federal W2 file: its lines made from the W2 totals into `w2report`, and the W2 variables' reset.
namespace talvs::yearend {

/// Keeps two generations of the federal W2 file apart.
inline const LockName w2FileLock{"federal W2 file"};

/// The message of a directory whose W2 totals "Create W2 Data" has not made.
inline constexpr auto w2totMissing =
    "W2 Total File not created in the default direcotry!!! -- You must create it or change the data path!!!";
inline constexpr auto w2totMissingTitle = "W2TOT File Not Found!!!";
inline constexpr auto noFicaRecord = "*** NO FICA TAX RECORD ***";

/// The boxes as the screen opens: this year, 1000000, the company's number without dashes, "PC", "R", twelve zeros.
w2file::Inputs federalInputs(const Database& db, Date today);

/// "GENERATE W2 DISK": makes the whole file from `w2tot` in stored order and then, in one transaction, replaces
/// `w2report` with its lines and writes each row's `snp_check`. Throws Refusal before anything is written when the
/// tax table has no FICA row, the W2 totals are missing, or a value does not fit its field; `w2report` then stays as
/// it was.
w2file::File generateW2Disk(const Database& db, const w2file::Inputs& inputs);

/// The lines of `w2report`, in the order written, as the file holds them: folded to one byte a character as the
/// records are, since a line corrected in the browse window may hold any letter, then padded or cut to 128.
std::vector<std::string> w2reportLines(const Database& db);

/// The totals that the paper summary prints: those of the file's 1T, 2T and 1F lines, read back from them.
struct W2FileSummary {
    std::int64_t lines = 0;
    std::int64_t employees = 0;
    Decimal fgrs, gross, fica, fed, eic, bene, dedz, medwage, medtax;
};
W2FileSummary summaryOf(const std::vector<std::string>& lines);

} // namespace talvs::yearend
