#include "platform/forms/field.h"

#include "platform/forms/bound_control.h"

namespace talvs {
namespace {

using Look = Field::Options::Look;

QWidget* makeWidget(Form& form, const Field::Options& options)
{
    if (options.look == Look::DropDown || options.look == Look::OpenDropDown)
        return makeDropDown(form, options);
    if (options.look == Look::Radios || options.look == Look::RadiosInRow)
        return makeRadios(form, options);
    if (options.format.kind == Kind::Flag)
        return makeCheckBox(form, options);
    if (options.lines > 1 || (options.format.kind == Kind::Memo && options.lines == 0))
        return makeMemoBox(form, options);
    return makeTextBox(form, options);
}

} // namespace

Field::Field(Binding binding, EntryFormat format) : options_{.binding = std::move(binding), .format = std::move(format)}
{
    if (options_.binding.cursor)
        needsRow(*options_.binding.cursor);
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
    choices(std::move(list)).options_.look = Look::OpenDropDown;
    return *this;
}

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

Field& Field::readOnly()
{
    options_.binding.set = nullptr;
    return *this;
}

QWidget* Field::build(Form& form) const
{
    QWidget* widget = makeWidget(form, options_);
    traits_.apply(form, widget);
    return widget;
}

Field field(AnyCursor& cursor, const ColumnRef& column)
{
    const ColumnInfo* info = &cursor.type()[column];
    return {{[&cursor, info] { return info->get(cursor.record()); },
             [&cursor, column](const Value& value) { cursor.set(column, value); }, &cursor},
            EntryFormat::of(*info)};
}

Field field(std::function<Value()> get, std::function<void(const Value&)> set)
{
    const EntryFormat format = EntryFormat::of(get());
    return {{std::move(get), std::move(set)}, format};
}

Field shownValue(std::function<Value()> value)
{
    return field(std::move(value), nullptr);
}

} // namespace talvs
