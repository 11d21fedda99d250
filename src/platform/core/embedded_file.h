#pragma once

#include <string_view>

namespace talvs {

/// A text file that talvs_embed (cmake/targets.cmake) has compiled into the program.
struct EmbeddedFile {
    std::string_view stem; // its name without the extension
    std::string_view text;
};

} // namespace talvs
