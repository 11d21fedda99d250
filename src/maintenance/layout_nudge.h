#pragma once

#include <filesystem>
#include <string>

// The layout adjuster: moves a form layout's data fields by an eighth of an inch at a time.
namespace talvs::maintenance {

enum class Nudge { Right, Left, Down, Up };

/// The layout's text with every field item moved one step. A field item is an item of a form band whose text holds a
/// value in braces; every other item, and all else in the text, stays as it is. Throws Refusal when the text is no
/// layout.
std::string nudged(std::string_view layout, Nudge direction);

} // namespace talvs::maintenance
