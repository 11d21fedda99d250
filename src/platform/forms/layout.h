#pragma once

#include "platform/forms/item.h"

// Layouts are nested values that read like the window. Tab follows the order in which they are written.
// Grids, tall memos and stretches take the spare room; without one, things keep to the top and the left.
namespace talvs {

using Items = std::vector<Item>;

/// One above the other.
class Column : public Described<Column> {
public:
    Column(std::initializer_list<Item> items) : items_(items) {}
    explicit Column(Items items) : items_(std::move(items)) {}

    QWidget* build(Form& form) const;

private:
    Items items_;
};

/// Side by side.
class Row : public Described<Row> {
public:
    Row(std::initializer_list<Item> items) : items_(items) {}
    explicit Row(Items items) : items_(std::move(items)) {}

    /// How the spare width is shared, one number an item; 0 keeps an item at its own width.
    Row& shares(std::vector<int> parts) { return shares_ = std::move(parts), *this; }

    QWidget* build(Form& form) const;

private:
    Items items_;
    std::vector<int> shares_;
};

/// Takes up the spare room of a row or column.
struct Stretch {
    QWidget* build(Form& form) const;
};

/// A card with a title (which may be empty) over a column of items.
class Group : public Described<Group> {
public:
    template <class... Contents>
    Group(LiveText title, Contents... contents) : title_(std::move(title)), items_{Item(std::move(contents))...}
    {
    }

    QWidget* build(Form& form) const;

private:
    LiveText title_;
    Items items_;
};

/// A label and what it names. Several items stand side by side: {"City", field(...), field(...)}.
struct Labelled {
    template <class... More>
    Labelled(std::string text, Item first, More... more) : caption(std::move(text)), items{first, Item(more)...}
    {
    }
    /// With a label of one's own, such as a link.
    template <class Caption, class... More>
    requires requires(const Caption& caption, Form& form) { caption.build(form); }
    Labelled(Caption own, Item first, More... more) : label(own), items{first, Item(more)...} {}

    std::string caption;
    std::optional<Item> label;
    Items items;
};

/// Labelled controls, with the labels aligned.
class Fields : public Described<Fields> {
public:
    Fields(std::initializer_list<Labelled> lines) : lines_(lines) {}
    explicit Fields(std::vector<Labelled> lines) : lines_(std::move(lines)) {}

    /// So many pairs side by side, filled row by row.
    Fields& across(int count) { return across_ = count, *this; }
    /// Each label above its control instead of beside it.
    Fields& labelsAbove() { return labelsAbove_ = true, *this; }

    QWidget* build(Form& form) const;

private:
    std::vector<Labelled> lines_;
    int across_ = 1;
    bool labelsAbove_ = false;
};

/// Items in equal columns, filled row by row: ticks, a block of buttons, a small table of amounts.
class Tiles : public Described<Tiles> {
public:
    Tiles(int across, Items items) : across_(across), items_(std::move(items)) {}

    /// Filled column by column instead.
    Tiles& downwards() { return downwards_ = true, *this; }

    QWidget* build(Form& form) const;

private:
    int across_;
    Items items_;
    bool downwards_ = false;
};

/// Scrolls contents that may be taller than the window.
struct Scrolled {
    Item contents;
    QWidget* build(Form& form) const;
};

struct Page {
    /// A fixed caption may mark its access key with "&"; one that is worked out is shown as it stands, and a symbol
    /// takes the place of an empty one.
    LiveText caption;
    Item contents;
    Action onShow;       // runs each time the page comes to the front, and for the first page when the form opens
    Condition enabledIf; // none: always
    std::string tip;
};

/// Pages behind tabs. The first enabled one is in front; only the controls of the front page refresh.
class Pages : public Described<Pages> {
public:
    Pages(std::initializer_list<Page> pages) : pages_(pages) {}
    explicit Pages(std::vector<Page> pages) : pages_(std::move(pages)) {}

    QWidget* build(Form& form) const;

private:
    std::vector<Page> pages_;
};

} // namespace talvs
