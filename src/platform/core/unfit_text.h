#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvs {

/// What a text may hold besides the characters that print.
enum class TextUse {
    Name,  // a name or a setting, which a clerk may have to type back: one line, nothing invisible in it
    Line,  // a value of one line
    Lines, // text of several lines, which may hold tabs and line breaks
};

/// The first thing in `text` that `use` refuses, in words for a message ("a control character, such as a tab"); nothing
/// when it holds none. Bytes that are not UTF-8 are always refused, as are the control characters of C0 and C1.
std::optional<std::string> unfitCharacter(std::string_view text, TextUse use);

} // namespace talvs
