#pragma once

#include "platform/printing/layout/formula.h"
#include "platform/printing/layout/library.h"

#include <QRectF>

// A layout file as read; docs/layouts.md describes each part. Lengths are in points.
namespace talvs::printing {

inline constexpr double inch = 72;

enum class Align { Left, Center, Right };

struct Options {
    std::optional<Align> align;
    bool bold = false;
    bool italic = false;
    bool muted = false;
    bool white = false;
    bool mono = false;
    bool once = false;
    bool wide = false;
    bool wrap = false;
    bool fill = false;
    bool dark = false;
    double size = 0; // 0 where not given
    double width = 0;
    double height = 0;
    FormulaPtr condition;
    Text total;
};

/// A column, a labelled field, a tick box or an extra line.
struct Cell {
    Text label;
    Text value;
    Options options;
};

/// One thing placed in a band.
struct Item {
    enum class Kind { Text, Line, Box, Picture, List };

    Kind kind = Kind::Text;
    QRectF box;
    Text text;
    Options options;
    std::string child;
    std::vector<Cell> columns;
};

struct Band {
    double height = 0;
    std::vector<Item> items;
    FormulaPtr condition;
};

/// The label of a line of totals, which may be left to the default or switched off.
struct TotalLine {
    bool wanted = true;
    Text label;
};

struct Group {
    std::vector<FormulaPtr> by;
    Text heading;
    TotalLine total;
    bool newPage = false;
    std::optional<Band> header;
    std::optional<Band> footer;
};

struct Body;

struct Section {
    Text title;
    FormulaPtr condition;
    bool newPage = false;
    int across = 0;
    std::vector<Cell> fields;
    std::vector<Cell> checks;
    Text text;
    Options style;
    Text picture;
    Text pictureInWords; // stands in for it in plain text
    double pictureHeight = 2 * inch;
    std::string child;
    std::shared_ptr<const Body> listing;
    std::vector<Text> signatures;
};

/// What is printed for a set of rows: the report's own, or a child's.
struct Body {
    struct SortKey {
        FormulaPtr by;
        bool descending = false;
    };

    FormulaPtr where;
    std::vector<SortKey> order;
    std::vector<Group> groups;
    std::vector<Cell> columns;
    std::vector<Cell> lines;
    std::vector<Section> sections;
    std::optional<Band> detail;
    bool pagePerRow = false;
    TotalLine total;
    Text whenEmpty;
};

struct Labels {
    Text text;
    int across = 3;
    int down = 10;
    double width = 2.625 * inch;
    double height = inch;
    double left = 0.1875 * inch;
    double top = 0.5 * inch;
    double gap = 0.125 * inch;
};

/// One formula of a layout and how it is used, for checking its names and for making up sample values.
struct Use {
    enum class Role { Shown, Summed, Condition, GroupKey, Picture };

    FormulaPtr formula;
    std::string child; // empty for the report's own rows
    std::string format;
    Role role = Role::Shown;
};

struct Layout {
    /// Throws LayoutError.
    static Layout parse(const LayoutText& source);

    /// Whether it places things itself, for stationery or an envelope's window.
    bool isForm() const { return pageHeader || body.detail || labels; }

    std::string fileName;
    Text title;
    Text subtitle;
    QSizeF paper{8.5 * inch, 11 * inch};
    std::optional<bool> landscape;
    double size = 9;
    double margin = 0.5 * inch;
    Body body;
    std::vector<Section> before;
    std::vector<Section> after;
    std::optional<Band> pageHeader;
    std::optional<Band> pageFooter;
    std::optional<Band> summary;
    std::optional<Labels> labels;
    std::vector<Use> uses;
    std::map<std::string, int> children; // with the line that names each
};

/// A mistake in a layout file.
class LayoutError : public Refusal {
public:
    LayoutError(const std::string& fileName, int line, const std::string& problem)
        : Refusal(fileName + ", line " + std::to_string(line) + ": " + problem, "Report Layout"), line_(line)
    {
    }

    int line() const { return line_; }

private:
    int line_;
};

} // namespace talvs::printing
