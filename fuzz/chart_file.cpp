// A chart file of the chart merge, as a user keeps it in the Reports folder or beside his work, and its series as the
// merge parses them.
#include "documents/chart_merge.h"
#include "fuzz.h"
#include "platform/core/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace talvs;
    const auto file = fuzz::scratchFile("chart.chr", fuzz::text(data, size));
    fuzz::refusing([&] {
        const documents::ChartSettings settings = documents::readChartSettings(file);
        for (const auto* series : {&settings.first, &settings.second})
            for (const std::string& box : *series)
                if (!isBlank(box))
                    fuzz::refusing([&] { Expression{box}; });
    });
    return 0;
}
