#include "maintenance/layout_nudge.h"

#include "platform/core/decimal.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

#include <toml++/toml.h>

namespace talvs::maintenance {
namespace {

/// An eighth of an inch.
const Decimal step = Decimal::fromScaled(125, 3);

/// Whether an item's text prints a value: "{" that is not the escape "{{".
bool holdsValue(std::string_view text)
{
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 2)) {
        if (at + 1 < text.size() && text[at + 1] != '{')
            return text.find('}', at) != std::string_view::npos;
    }
    return false;
}

/// The offset in `text` of a line and column as the parser counts them, both from 1.
std::size_t offsetOf(std::string_view text, const toml::source_position& position)
{
    std::size_t offset = 0;
    for (toml::source_index line = 1; line < position.line; ++line)
        offset = text.find('\n', offset) + 1;
    // The parser counts characters, not bytes.
    for (toml::source_index column = 1; column < position.column; ++column) {
        do
            ++offset;
        while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80);
    }
    return offset;
}

/// A number as short as it can be, but with a point when it was written with one: 6.0 stays a decimal.
std::string keepingPoint(std::string number, std::string_view written)
{
    if (written.find('.') != std::string_view::npos && number.find('.') == std::string::npos)
        number += ".0";
    return number;
}

struct Edit {
    std::size_t from, to;
    std::string replacement;
};

void collect(const toml::node& node, std::string_view text, Nudge direction, std::vector<Edit>& edits);

void collectItems(const toml::array& items, std::string_view text, Nudge direction, std::vector<Edit>& edits)
{
    const std::size_t coordinate = direction == Nudge::Right || direction == Nudge::Left ? 0 : 1;
    const Decimal change = direction == Nudge::Right || direction == Nudge::Down ? step : -step;
    for (const toml::node& element : items) {
        const toml::array* item = element.as_array();
        // [x, y, width, text, options]; lines, boxes, pictures and lists begin with their kind.
        if (!item || item->size() < 4 || !(*item)[0].is_number() || !(*item)[1].is_number())
            continue;
        const std::optional<std::string_view> itemText = (*item)[3].value<std::string_view>();
        if (!itemText || !holdsValue(*itemText))
            continue;
        const toml::node& place = (*item)[coordinate];
        const std::size_t from = offsetOf(text, place.source().begin);
        const std::size_t to = offsetOf(text, place.source().end);
        const std::optional<Decimal> now = Decimal::parse(text.substr(from, to - from));
        if (!now)
            throw Refusal("A field's place in the layout is no plain number.", "Report Layout");
        edits.push_back({from, to, keepingPoint((*now + change).text(), text.substr(from, to - from))});
    }
}

void collect(const toml::node& node, std::string_view text, Nudge direction, std::vector<Edit>& edits)
{
    if (const toml::table* table = node.as_table()) {
        for (const auto& [key, value] : *table) {
            if (key.str() == "items" && value.is_array())
                collectItems(*value.as_array(), text, direction, edits);
            else
                collect(value, text, direction, edits);
        }
    } else if (const toml::array* array = node.as_array()) {
        for (const toml::node& element : *array)
            if (element.is_table())
                collect(element, text, direction, edits);
    }
}

} // namespace

std::string nudged(std::string_view layout, Nudge direction)
{
    toml::table parsed;
    try {
        parsed = toml::parse(layout);
    } catch (const toml::parse_error& error) {
        throw Refusal("The layout cannot be read: " + std::string(error.description()) + " (line " +
                          std::to_string(error.source().begin.line) + ").",
                      "Report Layout");
    }
    std::vector<Edit> edits;
    collect(parsed, layout, direction, edits);
    std::ranges::sort(edits, std::greater{}, &Edit::from);
    std::string text(layout);
    for (const Edit& edit : edits)
        text.replace(edit.from, edit.to - edit.from, edit.replacement);
    return text;
}

} // namespace talvs::maintenance
