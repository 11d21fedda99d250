#pragma once

#include "data/users.h"
#include "sample/inventor.h"
#include "sample/size.h"

namespace talvs::sample {

/// What every step of making the agency works from.
struct Founding {
    Database db;
    Size size;
    Date today;
    Date booksOpened; // the first day of the first week of history
    std::vector<Datadict> users;
    Inventor invent;

    /// Whoever in the office happened to do something; a blank user when there are none.
    Datadict someUser() { return users.empty() ? Datadict{} : invent.oneOf(users); }
};

} // namespace talvs::sample
