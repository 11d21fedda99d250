#pragma once

#include "platform/printing/layout/layout.h"

#include <toml++/toml.h>

namespace talvs::printing {

/// Reads the small things of a layout file, notes every formula in the layout, and refuses with the file and line.
class ValueReader {
public:
    using Node = toml::node;

    explicit ValueReader(Layout& layout) : layout_(layout) {}

    [[noreturn]] void fail(const Node& node, const std::string& problem) const;

    /// A table that has none but the keys, which are separated by blanks.
    const toml::table& table(const Node& node, const std::string& keys) const;
    /// The elements of a list; anything else counts as a list of one, and a missing key as an empty one.
    std::vector<const Node*> list(const Node* node) const;
    std::string string(const Node& node) const;
    bool flag(const Node& node) const;
    double number(const Node& node, double lowest, double highest) const;
    double inches(const Node& node) const;

    Text text(const Node* node);
    Text value(const Node& node, Use::Role role = Use::Role::Shown);
    FormulaPtr formula(const Node& node, std::string_view source, Use::Role role);
    FormulaPtr condition(const Node* node);
    /// `totalled` is the value that a plain "total" adds up.
    Options options(std::span<const Node* const> nodes, const Text& totalled = {});
    /// Lists of [label, value, options].
    std::vector<Cell> cells(const Node* node, Use::Role role = Use::Role::Shown);

    /// Runs `read` with the formulas belonging to the child that `name` names, and returns that name.
    std::string inChild(const Node& name, const std::function<void()>& read);

private:
    template <class Parse>
    auto parsed(const Node& node, Parse parse) const;
    Text noted(Text text, Use::Role role);
    void note(const FormulaPtr& formula, const std::string& format, Use::Role role);
    void readOption(const Node& node, const std::string& word, Options& options, const Text& totalled);

    Layout& layout_;
    std::string child_;
};

} // namespace talvs::printing
