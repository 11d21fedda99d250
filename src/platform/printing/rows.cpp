/*
 * Keeps a vector of mixed records alive behind a shared accessor and takes the first one's type.
 */
#include "platform/printing/rows.h"

namespace talvs {

Rows::Rows(std::vector<AnyRecord> rows) : type_(rows.empty() ? nullptr : &rows.front().type()), size_(rows.size())
{
    at_ = [kept = std::make_shared<const std::vector<AnyRecord>>(std::move(rows))](std::size_t index) -> const Record& {
        return (*kept)[index].record();
    };
}

} // namespace talvs
