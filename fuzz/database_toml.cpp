// A data directory's database.toml, which points the workstations at a PostgreSQL server.
#include "fuzz.h"
#include "platform/store/data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace talvs;
    fuzz::scratchFile(store::connectionFile, fuzz::text(data, size));
    fuzz::refusing([&] { store::readConnectionFile(fuzz::scratch()); });
    return 0;
}
