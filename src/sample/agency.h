#pragma once

#include "data/new_agency.h"
#include "platform/core/progress.h"
#include "sample/size.h"

// The sample agency. Its people and firms are invented, and no SSN, telephone or bank of theirs can exist.
namespace talvs::sample {

/// An agency of so many people, with the rest in proportion. Throws Refusal when they are too few or too many.
Size sizeFor(int people);

/// Fills a database that has its starter rows, and leaves this week's timecards generated and ready to key (week.h
/// goes on from there). The users on file take the orders. The same size and day always give the same rows.
void fillAgency(const Database& db, const Size& size, Date today, Progress& progress);

/// Makes a new data directory with the sample agency, and returns its administrator's log-in, whose password is random.
/// `postgres` is as in NewAgency.
LogIn createSampleAgency(const std::filesystem::path& directory, const Size& size, Date today, Progress& progress,
                         const std::string& postgres = {});

} // namespace talvs::sample
