/*
 * Builds a Layout from the TOML text of a layout file. Layout::parse hands the parsed table to a
 * LayoutReader, which walks the parts of the file and leaves single values, formulas and
 * complaints to a ValueReader set up on the same Layout. Sections, groups and bands are read by
 * methods that call one another, since a section can hold a listing with groups and bands of its
 * own. What the file leaves out mostly keeps the defaults in the structs. Each table is opened
 * with a list of its keys, so a key read here belongs in that list too.
 */
#include "platform/printing/layout/layout.h"

#include "platform/core/text.h"
#include "platform/printing/layout/value_reader.h"

namespace talvs::printing {
namespace {

using Node = toml::node;
using Nodes = std::vector<const Node*>;

// The keys that listing() reads, shared by the file itself and by sections with "rows". Keep the
// two in step.
const std::string listingKeys = "columns lines group total empty where order";

class LayoutReader {
public:
    explicit LayoutReader(Layout& layout) : layout_(layout), read_(layout) {}

    void readFile(const toml::table& file)
    {
        read_.table(file, "title subtitle landscape paper size margin " + listingKeys +
                              " section page before after page_header detail summary page_footer labels");
        layout_.title = read_.text(file.get("title"));
        layout_.subtitle = read_.text(file.get("subtitle"));
        readPaper(file);
        layout_.pageHeader = band(file.get("page_header"));
        layout_.pageFooter = band(file.get("page_footer"));
        layout_.summary = band(file.get("summary"));
        layout_.before = sections(file.get("before"));
        layout_.after = sections(file.get("after"));
        layout_.labels = labels(file.get("labels"));

        // This replaces the whole body, so it must come before the lines that fill in its
        // sections, detail and page setting.
        Body& body = layout_.body = listing(file);
        body.sections = sections(file.get("section"));
        body.detail = band(file.get("detail"));
        // Sections without columns give each row its own page by default. An explicit "page" wins,
        // even when it is false.
        body.pagePerRow = flag(file, "page").value_or(!body.sections.empty() && body.columns.empty());
        // Each group of such a form is a document of its own, and the last must not carry the total of them all.
        if (layout_.isForm() && !body.groups.empty() && body.groups.front().newPage && !file.contains("total"))
            body.total.wanted = false;
        // Must come after all the parts are read, as isForm() looks at the page header, the detail
        // band and the labels. A title, a summary or a page footer alone is not enough to print.
        if (body.columns.empty() && body.sections.empty() && body.groups.empty() && !layout_.isForm() &&
            layout_.before.empty() && layout_.after.empty())
            read_.fail(file, "the layout needs columns, a [[section]], a [detail] band or [labels]");
    }

private:
    // Empty when the key is absent, so that callers can tell "not given" from false.
    std::optional<bool> flag(const toml::table& table, std::string_view key) const
    {
        return table.contains(key) ? std::optional(read_.flag(*table.get(key))) : std::nullopt;
    }

    // An absent key leaves the length untouched, so the caller's default stands.
    void readInches(const toml::table& table, std::string_view key, double& length) const
    {
        if (const Node* node = table.get(key))
            length = read_.inches(*node);
    }

    // An absent key leaves the count as it was. Given counts start at 1, so the 0 in
    // Section::across can only mean that none was given.
    void readCount(const toml::table& table, std::string_view key, int& count) const
    {
        if (const Node* node = table.get(key))
            count = static_cast<int>(read_.number(*node, 1, 40));
    }

    void readPaper(const toml::table& file)
    {
        layout_.landscape = flag(file, "landscape");
        if (const Node* size = file.get("size"))
            layout_.size = read_.number(*size, 4, 72);
        if (const Node* paper = file.get("paper")) {
            const Nodes sides = read_.list(paper);
            // Two entries are a width and a height in inches: [4, 9.5] becomes 288 by 684 points.
            // "legal" changes only the height, because the default paper is already letter size,
            // and "letter" changes nothing.
            if (sides.size() == 2)
                layout_.paper = QSizeF(read_.number(*sides[0], 0.5, 40), read_.number(*sides[1], 0.5, 40)) * inch;
            else if (paper->value<std::string>() == "legal")
                layout_.paper.setHeight(14 * inch);
            else if (paper->value<std::string>() != "letter")
                read_.fail(*paper, "the paper is \"letter\", \"legal\" or [width, height]");
        }
        // Needs the final paper size. The margin may take at most a third of the shorter side: 204
        // points on letter paper, but 24 on paper one inch wide, where the default of 36 is cut
        // down to fit.
        const double widestMargin = std::min(layout_.paper.width(), layout_.paper.height()) / 3;
        layout_.margin = std::min(layout_.margin, widestMargin);
        // The limit is in points and the file in inches, hence the division before and the
        // multiplication after.
        if (const Node* margin = file.get("margin"))
            layout_.margin = read_.number(*margin, 0, widestMargin / inch) * inch;
    }

    TotalLine totalLine(const Node* node)
    {
        // true or false only switches the line on or off and leaves the label empty. Anything else
        // is the label, and the line stays wanted, as it does when the key is absent.
        if (node && node->is_boolean())
            return {.wanted = read_.flag(*node)};
        return {.label = read_.text(node)};
    }

    // Reads what the report's own rows and a child's have in common. Sections, the detail band and
    // a page per row are added by readFile alone, so a child's listing does not have them.
    Body listing(const toml::table& table)
    {
        Body body{.where = read_.condition(table.get("where")),
                  .columns = read_.cells(table.get("columns")),
                  .total = totalLine(table.get("total")),
                  .whenEmpty = read_.text(table.get("empty"))};
        for (const Node* key : read_.list(table.get("order")))
            body.order.push_back(sortKey(*key));
        for (const Node* line : read_.list(table.get("lines"))) {
            const Nodes parts = read_.list(line);
            if (parts.empty())
                read_.fail(*line, "a text is expected here");
            // The first entry is the text and the rest are its options. The cell's label stays
            // empty.
            body.lines.push_back({.value = read_.text(parts[0]), .options = options(parts, 1)});
        }
        // Groups keep the order of the file, outermost first. The pass below runs from the inside
        // out, so a new page asked for by the third of three reaches the second and then the
        // first. With one group or none it does nothing.
        for (const Node* entry : read_.list(table.get("group")))
            body.groups.push_back(group(*entry));
        // A group that holds one with pages of its own starts a page too.
        for (std::size_t level = body.groups.size(); level-- > 1;)
            body.groups[level - 1].newPage |= body.groups[level].newPage;
        return body;
    }

    Body::SortKey sortKey(const Node& node)
    {
        // The leading space keeps a name that merely ends in "desc" whole. "duedate DESC" is cut
        // by five characters to "duedate" and sorts descending. Trimming comes first, so that
        // trailing spaces cannot hide the suffix.
        constexpr std::string_view suffix = " desc";
        std::string source = trimmed(read_.string(node));
        const bool descending = lower(source).ends_with(suffix);
        source.resize(source.size() - (descending ? suffix.size() : 0));
        return {read_.formula(node, source, Use::Role::Shown), descending};
    }

    Group group(const Node& node)
    {
        const toml::table& table = read_.table(node, "by heading total page header footer");
        Group group{.heading = read_.text(table.get("heading")),
                    .total = totalLine(table.get("total")),
                    .newPage = flag(table, "page").value_or(false),
                    .header = band(table.get("header")),
                    .footer = band(table.get("footer"))};
        for (const Node* key : read_.list(table.get("by")))
            group.by.push_back(read_.formula(*key, read_.string(*key), Use::Role::GroupKey));
        // Covers both a missing "by" and an empty list, so a group that is returned has at least
        // one key.
        if (group.by.empty())
            read_.fail(node, "a group needs \"by\"");
        return group;
    }

    std::vector<Section> sections(const Node* node)
    {
        std::vector<Section> sections;
        for (const Node* entry : read_.list(node))
            sections.push_back(section(*entry));
        return sections;
    }

    Section section(const Node& node)
    {
        // Has to be known before the table is opened, because the listing keys are allowed only
        // beside "rows". The node may not be a table at all, so that is tested first.
        const bool lists = node.is_table() && node.as_table()->contains("rows");
        const toml::table& table =
            read_.table(node, "title if page across fields checks text style picture in_words height sign rows" +
                                  (lists ? " " + listingKeys : ""));
        Section section{.title = read_.text(table.get("title")),
                        .condition = read_.condition(table.get("if")),
                        .newPage = flag(table, "page").value_or(false),
                        .fields = read_.cells(table.get("fields")),
                        .checks = read_.cells(table.get("checks"), Use::Role::Condition),
                        .text = read_.text(table.get("text")),
                        .style = read_.options(read_.list(table.get("style"))),
                        .pictureInWords = read_.text(table.get("in_words"))};
        readCount(table, "across", section.across);
        readInches(table, "height", section.pictureHeight);
        if (const Node* picture = table.get("picture"))
            section.picture = read_.value(*picture, Use::Role::Picture);
        for (const Node* caption : read_.list(table.get("sign")))
            section.signatures.push_back(read_.text(caption));
        // The listing is read inside the callback because its formulas are about the child's rows,
        // while the section's title, condition and fields above are about the rows around it. A
        // Body holds Sections, so the section keeps its listing behind a pointer.
        if (lists)
            section.child =
                read_.inChild(*table.get("rows"), [&] { section.listing = std::make_shared<Body>(listing(table)); });
        return section;
    }

    // No node gives no band, which differs from a band without items: a page header or detail band
    // that is merely present makes the layout a form.
    std::optional<Band> band(const Node* node)
    {
        if (!node)
            return std::nullopt;
        const toml::table& table = read_.table(*node, "height items if");
        // Must precede the read below, which dereferences the height without a test.
        if (!table.contains("height"))
            read_.fail(*node, "a band needs a height");
        Band band{.height = read_.inches(*table.get("height")), .condition = read_.condition(table.get("if"))};
        for (const Node* entry : read_.list(table.get("items")))
            band.items.push_back(item(*entry));
        return band;
    }

    Item item(const Node& node)
    {
        const Nodes parts = read_.list(&node);
        // The first entry decides the form: a string names a shape, anything else begins a text
        // item as x, y, width and text. An empty list falls through to the size check.
        if (!parts.empty() && parts[0]->is_string())
            return namedItem(node, parts);
        if (parts.size() < 4)
            read_.fail(node, "[x, y, width, \"text\"] is expected here");
        Item item{.text = read_.text(parts[3]), .options = options(parts, 4)};
        // A text item has no height of its own in the list, so it comes from the options, which
        // must be read first. It is 0 when none is given.
        item.box = {read_.inches(*parts[0]), read_.inches(*parts[1]), read_.inches(*parts[2]), item.options.height};
        return item;
    }

    Item namedItem(const Node& node, const Nodes& parts)
    {
        // The number of parts serves twice: as the fewest entries the shape accepts and as the
        // index where its options begin. For "picture" it is 6: the name, four lengths and the
        // value fill 0 to 5, and options start at 6. The last member completes the error message.
        struct Shape {
            Item::Kind kind;
            std::size_t parts;
            const char* rest;
        };
        static const std::map<std::string, Shape> shapes{{"line", {Item::Kind::Line, 5, ""}},
                                                         {"box", {Item::Kind::Box, 5, ""}},
                                                         {"picture", {Item::Kind::Picture, 6, ", \"value\""}},
                                                         {"list", {Item::Kind::List, 7, ", \"child\", [columns]"}}};
        const std::string name = read_.string(*parts[0]);
        if (!shapes.contains(name))
            read_.fail(node, "an item starts with its x, or with \"line\", \"box\", \"picture\" or \"list\"");
        const Shape& shape = shapes.at(name);
        // Also guards parts[5] and parts[6] below, which exist only for a picture or a list.
        if (parts.size() < shape.parts)
            read_.fail(node, "[\"" + name + "\", x, y, width, height" + shape.rest + "] is expected here");

        Item item{
            .kind = shape.kind,
            .box = {read_.inches(*parts[1]), read_.inches(*parts[2]), read_.inches(*parts[3]), read_.inches(*parts[4])},
            .options = options(parts, shape.parts)};
        if (item.kind == Item::Kind::Picture)
            item.text = read_.value(*parts[5], Use::Role::Picture);
        // The columns are read in the callback, as they describe the child's rows and not the
        // report's.
        if (item.kind == Item::Kind::List)
            item.child = read_.inChild(*parts[5], [&] { item.columns = read_.cells(parts[6]); });
        return item;
    }

    std::optional<Labels> labels(const Node* node)
    {
        if (!node)
            return std::nullopt;
        const toml::table& table = read_.table(*node, "text across down width height left top gap");
        // Measures that are not given keep the struct's defaults: 3 across and 10 down, each 2.625
        // by 1 inch.
        Labels labels{.text = read_.text(table.get("text"))};
        readCount(table, "across", labels.across);
        readCount(table, "down", labels.down);
        readInches(table, "width", labels.width);
        readInches(table, "height", labels.height);
        readInches(table, "left", labels.left);
        readInches(table, "top", labels.top);
        readInches(table, "gap", labels.gap);
        return labels;
    }

    // Takes everything from the given index on, possibly nothing. The index must not exceed the
    // number of parts, so callers check the length first.
    Options options(const Nodes& parts, std::size_t from) { return read_.options(std::span(parts).subspan(from)); }

    Layout& layout_;
    ValueReader read_;
};

} // namespace

Layout Layout::parse(const LayoutText& source)
{
    Layout layout{.fileName = source.fileName};
    try {
        LayoutReader(layout).readFile(toml::parse(source.text));
    } catch (const toml::parse_error& error) {
        throw LayoutError(source.fileName, static_cast<int>(error.source().begin.line),
                          std::string(error.description()));
    }
    return layout;
}

} // namespace talvs::printing
