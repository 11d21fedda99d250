// A report layout, as a company keeps its own copy in the Reports folder.
#include "platform/printing/layout/layout.h"

#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace talvs;
    fuzz::refusing([&] { printing::Layout::parse({"fuzz.toml", std::string(fuzz::text(data, size))}); });
    return 0;
}
