/*
 * Describes bound controls and turns each description into a widget. The field() functions pair a
 * getter and a setter for a column, a variable or the form's own functions, and chained calls then
 * adjust options_. No widget exists until build(), which settles the format on a copy, bounds its
 * width and picks the maker. Cursors and variables are captured by reference, so they must outlive
 * the use of the control.
 */
#include "platform/forms/field.h"

#include "platform/forms/bound_control.h"
#include "platform/printing/windows/box_feeds.h"

#include <QLineEdit>

namespace talvs {
namespace {

using Look = Field::Options::Look;

// The order decides: a look that makes a list wins over the kind, so a flag with choices() becomes
// a drop-down and not a check box. Password and MailLink are not tested here and go on by kind and
// lines.
QWidget* makeWidget(Form& form, const Field::Options& options)
{
    if (options.look == Look::DropDown || options.look == Look::OpenDropDown)
        return makeDropDown(form, options);
    if (options.look == Look::Radios || options.look == Look::RadiosInRow)
        return makeRadios(form, options);
    if (options.format.kind == Kind::Flag)
        return makeCheckBox(form, options);
    // A memo with no line count gets several lines, but lines(1) makes it a one-line box; a text
    // needs lines(2) or more to become a memo box.
    if (options.lines > 1 || (options.format.kind == Kind::Memo && options.lines == 0))
        return makeMemoBox(form, options);
    return makeTextBox(form, options);
}

std::string nameOf(Unstored why)
{
    switch (why) {
    case Unstored::Search:
        return "search";
    case Unstored::FileName:
        return "file name";
    case Unstored::Draft:
        return "draft";
    case Unstored::QuerySetting:
        return "query setting";
    case Unstored::MergeName:
        return "merge name";
    case Unstored::Piece:
        return "piece";
    case Unstored::Export:
        return "export";
    case Unstored::LogIn:
        return "log-in";
    }
    return "unknown";
}

bool isText(Kind kind)
{
    return kind == Kind::Text || kind == Kind::Memo;
}

/// Each box tells what it feeds and how much it takes, on itself and on the line of a list that can be typed into.
void tellFeeds(QWidget* widget, const Field::Options& options)
{
    const std::string feeds = isText(options.format.kind) ? options.feeds : "no text";
    std::vector<QWidget*> boxes{widget};
    // A list that can be typed into holds its line edit as a child widget, which has to be told
    // separately.
    for (QLineEdit* line : widget->findChildren<QLineEdit*>())
        boxes.push_back(line);
    // The qualification is needed: the two-argument function of the same name in this namespace
    // would hide the one in talvs.
    for (QWidget* box : boxes)
        talvs::tellFeeds(box, feeds, options.format.width, options.format.bareName);
}

} // namespace

// Only a Text column sets a bound; another kind, or a negative width, gives 0 for no limit.
Feeds::Feeds(const ColumnInfo& column)
    : what_("column " + column.name), width_(column.kind == Kind::Text ? std::max(column.width, 0) : 0)
{
}

Feeds::Feeds(Unstored why) : what_("no column: " + nameOf(why)) {}

Field::Field(Binding binding, EntryFormat format) : options_{.binding = std::move(binding), .format = std::move(format)}
{
    if (options_.binding.cursor)
        needsRow(*options_.binding.cursor);
}

Field::Field(Binding binding, EntryFormat format, const Feeds& feeds) : Field(std::move(binding), std::move(format))
{
    options_.feeds = feeds.what();
    // Kept apart from format.width because limit() may still be called on the field; build()
    // reconciles the two.
    options_.holds = feeds.width();
    options_.format.bareName = feeds.byBareName();
}

Field& Field::choices(Choices list)
{
    return choices([list = std::move(list)] { return list; });
}

Field& Field::choices(std::function<Choices()> source)
{
    options_.choices = std::move(source);
    if (options_.look != Look::OpenDropDown) // after suggestions(), the source supplies those
        options_.look = Look::DropDown;
    return *this;
}

Field& Field::suggestions(Choices list)
{
    // The look is set after choices(), which would otherwise leave it at DropDown.
    choices(std::move(list)).options_.look = Look::OpenDropDown;
    return *this;
}

// A later call of choices() turns the radios into a drop-down, since it spares only OpenDropDown.
Field& Field::radios(Choices list)
{
    choices(std::move(list)).options_.look = Look::Radios;
    return *this;
}

Field& Field::radiosInRow(Choices list)
{
    choices(std::move(list)).options_.look = Look::RadiosInRow;
    return *this;
}

Field& Field::mailLink(std::function<void(const std::string&)> open)
{
    options_.openMail = std::move(open);
    options_.look = Look::MailLink;
    return *this;
}

// Drops the setter for good, whereas readOnlyIf() keeps it and depends on a condition.
Field& Field::readOnly()
{
    options_.binding.set = nullptr;
    return *this;
}

QWidget* Field::build(Form& form) const
{
    // What the box feeds bounds it, whatever limit its code gives: a narrower one holds, a wider one does not.
    Options options = options_;
    options.format.settleNumberMask();
    int& width = options.format.width;
    // For a column of 30 characters, limit(20) stays 20, while limit(40) or no limit becomes 30.
    // When holds is 0 the code's own limit stands.
    if (isText(options.format.kind) && options.holds > 0 && (width <= 0 || width > options.holds))
        width = options.holds;
    QWidget* widget = makeWidget(form, options);
    // Comes after the width is settled, as the boxes are told that width.
    tellFeeds(widget, options);
    traits_.apply(form, widget);
    return widget;
}

Field field(AnyCursor& cursor, const ColumnRef& column)
{
    const ColumnInfo* info = &cursor.type()[column];
    // The record is fetched at each read, so the box follows the cursor from row to row. Writes go
    // through the cursor rather than straight into the record, as they do for a plain record.
    return {{[&cursor, info] { return info->get(cursor.record()); },
             [&cursor, column](const Value& value) { cursor.set(column, value); }, &cursor},
            EntryFormat::of(*info),
            Feeds(*info)};
}

Field field(std::string& variable, const Feeds& feeds)
{
    return {{[&variable] { return Value(variable); }, [&variable](const Value& value) { variable = value.text(); }},
            {},
            feeds};
}

Field field(std::function<Value()> get, std::function<void(const Value&)> set)
{
    // Calls get() once while the field is being described, so it must already work then; the kind
    // of that first value fixes the format. This has to precede the move of get below.
    const EntryFormat format = EntryFormat::of(get());
    return {{std::move(get), std::move(set)}, format};
}

Field field(std::function<Value()> get, std::function<void(const Value&)> set, const Feeds& feeds)
{
    const EntryFormat format = EntryFormat::of(get());
    return {{std::move(get), std::move(set)}, format, feeds};
}

Field shownValue(std::function<Value()> value)
{
    return field(std::move(value), nullptr);
}

} // namespace talvs
