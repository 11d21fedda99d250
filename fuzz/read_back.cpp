// The readers with which the tests read back the fixed-width and DBF files that the program writes
// (tests/support/positions.h). Besides not failing, the records of a file must give the file again, and a field must
// never be wider than asked.
#include "fuzz.h"
#include "support/positions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace talvs;
    const std::string_view file = fuzz::text(data, size);
    for (const std::string_view end : {"\r\n", "\n"}) {
        const std::vector<std::string> records = recordsOf(file, end);
        std::string joined;
        for (const std::string& record : records)
            joined += record + std::string(end);
        if (joined != file && joined != std::string(file) + std::string(end))
            __builtin_trap();
        for (const std::string& record : records)
            for (const auto& [from, width] : {std::pair{1, 2}, {3, 7}, {63, 7}, {116, 13}, {0, 4}, {-5, 3}, {2, 0}})
                if (at(record, from, width).size() > static_cast<std::size_t>(std::max(width, 0)) ||
                    numberAt(record, from, width).value_or(0) < 0)
                    __builtin_trap();
    }
    if (const auto rows = dbfRows(file))
        for (const std::string& row : *rows)
            at(row, 1, 9);
    return 0;
}
