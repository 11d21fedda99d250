// A saved query of the query builder, as a user keeps it in the Reports folder or beside his work.
#include "documents/results.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace talvs;
    const auto file = fuzz::scratchFile("query.sql", fuzz::text(data, size));
    fuzz::refusing([&] { documents::readSavedQuery(file).text(); });
    return 0;
}
