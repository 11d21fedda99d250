// The calling product's call results, as a retrieve reads them back from its `callservice` table: a row a line, its
// cells separated by tabs, and \N for a cell that is null.
#include "fuzz.h"
#include "outside/call_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace talvs;
    for (const std::string& line : fuzz::parts(fuzz::text(data, size), '\n')) {
        odbc::Row row;
        for (std::string& cell : fuzz::parts(line, '\t'))
            row.push_back(cell == "\\N" ? odbc::Cell() : odbc::Cell(std::move(cell)));
        fuzz::refusing([&] { outside::readCallResult(row); });
    }
    return 0;
}
