#pragma once

#include <QStringView>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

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
/// The attributes of one element. A word processor's or a service's elements have tens; the XML parser checks each
/// attribute against those before it, in time that grows with the square of their number.
inline constexpr int xmlAttributes = 256;
/// The namespaces declared on an element and on those around it. A document declares some forty on its first
/// element; the parser seeks every prefix among all of them.
inline constexpr int xmlNamespaces = 256;

/// How much the readers have taken in since the program started: the bytes inflated from packages, and the characters
/// of XML texts read against the bounds. Tests read it to see that a hostile input is refused as soon as it goes
/// beyond a bound, however much more of it there is.
struct Intake {
    std::atomic<std::int64_t> inflatedBytes{0};
    std::atomic<std::int64_t> xmlCharacters{0};
};
inline Intake intake;

/// "32 MB": a bound as the messages give it.
std::string megabytes(std::int64_t bytes);

/// What goes beyond the bounds in an XML text, in words that follow its name ("is larger than 16 MB", "nests elements
/// more than 256 deep"); nothing when it keeps within them. `bytes` is the text's size as it came, and `text` its
/// characters as the parser that follows reads them. It reads them as a stream and stops at the first excess.
/// A definition of the text's own document type is refused as such: its declarations add attributes to elements and
/// markup to the text that the parser would read. Text that is not well-formed is left to the parser, which refuses
/// it.
std::optional<std::string> xmlExcess(std::int64_t bytes, QStringView text);

} // namespace talvs::outside
