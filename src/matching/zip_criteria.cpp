/*
 * Reduces an order's zip codes to undashed prefixes and an optional range, then tests an
 * employee's zip against the prefixes first and the range second.
 */
#include "matching/zip_criteria.h"

#include "platform/core/text.h"

namespace talvs::matching {

namespace {

/// Without its sixth character, where a ZIP+4 code has its dash.
std::string undashed(std::string_view zip)
{
    constexpr int zone = 5;
    return trimmedRight(left(zip, zone) + mid(zip, zone + 1));
}

bool isFilledIn(std::string_view zip)
{
    return !isBlank(left(zip, 1));
}

} // namespace

ZipCriteria::ZipCriteria(const Joborder& order)
{
    for (const std::string& prefix : std::span(order.zip).first(prefixCount)) {
        if (isFilledIn(prefix))
            prefixes_.push_back(undashed(prefix));
    }
    if (isFilledIn(order.zip[prefixCount]) && isFilledIn(order.zip0))
        range_ = Range{undashed(order.zip[prefixCount]), undashed(order.zip0)};
}

bool ZipCriteria::accepts(std::string_view emp_zip) const
{
    const std::string zip = undashed(emp_zip);
    if (std::ranges::any_of(prefixes_, [&](const std::string& prefix) { return zip.starts_with(prefix); }))
        return true;
    if (!range_)
        return false;
    // Cut to the length of the lower bound, so that a longer code is not put past the upper one:
    // in 10001 to 10099, "10099-1234" is compared as "10099" and accepted.
    const std::string start = left(zip, length(range_->from));
    return range_->from <= start && start <= range_->to;
}

} // namespace talvs::matching
