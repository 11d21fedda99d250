/*
 * Looks the first two characters up in the list, case included; empty text finds nothing.
 */
#include "quarterly/state_lists.h"

#include <algorithm>

namespace talvs::quarterly {

bool isStateCode(std::string_view emp_sttax)
{
    const std::string_view code = emp_sttax.substr(0, 2);
    return std::find(stateCodes.begin(), stateCodes.end(), code) != stateCodes.end();
}

} // namespace talvs::quarterly
