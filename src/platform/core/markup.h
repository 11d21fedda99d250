#pragma once

#include <string>
#include <string_view>

namespace talvs {

/// Text that shows as itself inside an HTML element or a quoted attribute.
std::string htmlEscaped(std::string_view text);
/// Text that stays one value inside a web address.
std::string percentEncoded(std::string_view text);
/// Every line break, whether CR, LF or both, replaced by `lineEnd`.
std::string withLineEnds(std::string_view text, std::string_view lineEnd);
/// Without the byte order mark that some editors put at the start of a file.
std::string_view withoutByteOrderMark(std::string_view text);

} // namespace talvs
