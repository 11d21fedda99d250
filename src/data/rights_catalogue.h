#pragma once

#include "data/rights.h"

#include <string>
#include <vector>

namespace talvs {

/// A right as the administrator sees it. Two rights appear twice, under different captions.
struct RightBox {
    Right right;
    std::string caption;
    std::vector<std::string> notes = {}; // what else it governs
    std::string tip = {};                // what it governs, where the caption does not tell
};

/// A page of the user accounts form. It holds either boxes or sub-pages.
struct RightsPage {
    std::string caption;
    std::string heading = {};
    std::vector<RightBox> boxes = {};
    std::vector<RightsPage> subPages = {};
    std::string footnote = {};
};

std::vector<RightsPage> rightsCatalogue();

} // namespace talvs
