#pragma once

#include "data/job_orders.h"

namespace talvs::matching {

/// The zip codes that a job order accepts: up to eight prefixes and one range. With none it accepts nobody.
class ZipCriteria {
public:
    /// zip1 to zip8; the ninth begins the range.
    static constexpr int prefixCount = 8;

    explicit ZipCriteria(const Joborder& order);

    bool accepts(std::string_view emp_zip) const;

private:
    struct Range {
        std::string from;
        std::string to;
    };

    std::vector<std::string> prefixes_;
    std::optional<Range> range_;
};

} // namespace talvs::matching
