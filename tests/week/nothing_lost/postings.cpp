/*
 * Collects the makers that AreaPostings objects register and, at each call of postings, runs them
 * all into one list sorted by name.
 */
#include "postings.h"

#include <stdexcept>

namespace talvs::nothing_lost {
namespace {

std::vector<std::function<std::vector<Posting>()>>& registry()
{
    // Made on first use, so an area's global object can register whichever source file is
    // initialised first.
    static std::vector<std::function<std::vector<Posting>()>> areas;
    return areas;
}

} // namespace

AreaPostings::AreaPostings(std::function<std::vector<Posting>()> make)
{
    registry().push_back(std::move(make));
}

std::vector<Posting> postings()
{
    std::vector<Posting> all;
    for (const auto& make : registry())
        std::ranges::move(make(), std::back_inserter(all));
    std::ranges::sort(all, [](const Posting& a, const Posting& b) { return std::string_view(a.name) < b.name; });
    // Sorting has put equal names side by side.
    const auto twice = std::ranges::adjacent_find(
        all, [](const Posting& a, const Posting& b) { return std::string_view(a.name) == b.name; });
    if (twice != all.end())
        throw std::logic_error(std::string("two postings are called ") + twice->name);
    return all;
}

} // namespace talvs::nothing_lost
