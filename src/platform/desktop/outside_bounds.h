#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How much the program takes of what comes from outside before it refuses it: the parts of a document that the user
// chooses, and what a web service answers. Each bound is checked while the bytes come in, before anything is built of
// them, so that a hostile file or answer is refused at once and at a few megabytes of memory. The readers of
// documents and of services all take their bounds from here.
namespace talvs::outside {

/// One part of a zip package once inflated, whatever size its header claims.
inline constexpr std::int64_t zipPartBytes = std::int64_t{32} << 20;
/// All the parts of a package together once inflated, and the package file itself.
inline constexpr std::int64_t zipPackageBytes = std::int64_t{64} << 20;
/// An XML text: a part of a document, a service's description or its answer.
inline constexpr std::int64_t xmlBytes = std::int64_t{16} << 20;
/// Elements within elements. A word processor's tables within tables stay far below it.
inline constexpr int xmlDepth = 256;

/// "32 MB": a bound as the messages give it.
std::string megabytes(std::int64_t bytes);

/// What goes beyond the bounds in an XML text, in words that follow its name ("is larger than 16 MB", "nests elements
/// more than 256 deep"); nothing when it keeps within them. It reads the text as a stream and stops at the first
/// excess. Text that is not well-formed is left to the parser that follows, which refuses it.
std::optional<std::string> xmlExcess(std::string_view xml);

} // namespace talvs::outside
