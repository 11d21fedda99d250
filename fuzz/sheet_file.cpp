// A saved sheet of Run Alternate Program, as a user keeps it beside his work and restores it. What it restores never
// holds more than a line or a text variable holds.
#include "fuzz.h"
#include "maintenance/statements.h"
#include "platform/core/text.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace talvs;
    const auto file = fuzz::scratchFile("sheet.cpg", fuzz::text(data, size));
    fuzz::refusing([&] {
        maintenance::Sheet sheet;
        maintenance::restoreSheet(file, sheet);
        const auto fits = [](const std::string& text) {
            return length(text) <= static_cast<int>(maintenance::lineWidth);
        };
        if (!std::ranges::all_of(sheet.lines, fits) || !std::ranges::all_of(sheet.str, fits))
            std::abort();
    });
    return 0;
}
