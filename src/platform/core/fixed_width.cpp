#include "platform/core/fixed_width.h"

#include "platform/core/text.h"

#include <algorithm>

namespace talvs {
namespace {

std::vector<const FixedRecordLayout*>& registry()
{
    static std::vector<const FixedRecordLayout*> records;
    return records;
}

/// "5", or "5-9".
std::string span(int from, int to)
{
    return from == to ? std::to_string(from) : std::to_string(from) + "-" + std::to_string(to);
}

std::string positions(const FieldLayout& field)
{
    return span(field.from, field.to());
}

std::string laidOut(const FieldLayout& field, const std::string& body)
{
    if (std::ssize(body) > field.width)
        throw Error("The " + field.meaning + " cannot hold \"" + body + "\"; the declaration is flawed.");
    const auto fill = static_cast<std::size_t>(field.width) - body.size();
    if (field.align == Align::Left)
        return body + std::string(fill, field.pad);
    // A zero-filled negative keeps its minus in front: -0012.
    if (field.pad == '0' && body.starts_with('-'))
        return "-" + std::string(fill, '0') + body.substr(1);
    return std::string(fill, field.pad) + body;
}

/// The field's bytes, or the problem that keeps the value out of it.
struct Written {
    std::string bytes;
    std::string shown; // the value as the user knows it, for a Misfit
    std::string problem;
};

Written number(const FieldLayout& field, std::string body, bool negative, std::string shown)
{
    if (negative && !field.sign)
        return {{}, std::move(shown), "is negative, and the format has no sign"};
    if (length(body) > field.width)
        return {{}, std::move(shown), "is too wide for the " + std::to_string(field.width) + " places of the field"};
    return {laidOut(field, body), {}, {}};
}

Written written(const FieldLayout& field, const FieldValue& value)
{
    switch (field.kind) {
    case FieldKind::Filler:
        return {std::string(field.width, field.pad), {}, {}};
    case FieldKind::Constant:
        return {laidOut(field, field.form), {}, {}};
    case FieldKind::Text: {
        const std::string& original = std::get<std::string>(value);
        std::string body = ascii(original);
        if (std::ssize(body) > field.width) {
            if (!field.cut)
                return {{},
                        "\"" + original + "\"",
                        "is " + std::to_string(body.size()) + " characters long, and the field holds " +
                            std::to_string(field.width)};
            body.resize(field.width);
        }
        return {laidOut(field, body), {}, {}};
    }
    case FieldKind::Digits: {
        const std::int64_t whole = std::get<std::int64_t>(value);
        return number(field, std::to_string(field.sign ? whole : std::abs(whole)), whole < 0, std::to_string(whole));
    }
    case FieldKind::Cents: {
        const Decimal amount = std::get<Decimal>(value);
        const Decimal written = field.sign ? amount : amount.abs();
        return number(field, field.point ? written.text(2) : std::to_string(written.scaled(2)), amount < 0,
                      amount.grouped());
    }
    case FieldKind::Date: {
        const std::string body = std::visit(
            [&](const auto& moment) -> std::string {
                if constexpr (requires { moment.text(std::string_view()); })
                    return moment.text(field.form);
                else
                    return {};
            },
            value);
        if (std::ssize(body) > field.width)
            return {{}, body, "is too wide for the field"};
        return {laidOut(field, body), {}, {}};
    }
    }
    return {};
}

} // namespace

Misfit::Misfit(std::string_view record, const FieldLayout& field, std::string_view row, std::string_view value,
               std::string_view problem)
    : Refusal(std::string(record) + " for " + std::string(row) + "\nField " + positions(field) + ", " + field.meaning +
                  ": " + std::string(value) + " " + std::string(problem) + ".\n\nNo file has been written.",
              "File Not Created")
{
}

FixedRecordLayout::FixedRecordLayout(std::string name, int length, std::vector<FieldLayout> fields)
    : name_(std::move(name)), length_(length), fields_(std::move(fields))
{
    registry().push_back(this);
}

FixedRecordLayout::~FixedRecordLayout()
{
    std::erase(registry(), this);
}

const std::vector<const FixedRecordLayout*>& FixedRecordLayout::all()
{
    return registry();
}

std::vector<std::string> FixedRecordLayout::flaws() const
{
    std::vector<std::string> flaws;
    const auto flaw = [&](const FieldLayout& field, const std::string& problem) {
        flaws.push_back(name_ + ", " + positions(field) + " " + field.meaning + ": " + problem);
    };
    int next = 1;
    for (const FieldLayout& field : fields_) {
        if (field.width < 1)
            flaw(field, "has no width");
        else if (field.from > next)
            flaw(field, "leaves " + span(next, field.from - 1) + " uncovered");
        else if (field.from < next)
            flaw(field, "overlaps the field before it");
        if (field.to() > length_)
            flaw(field, "goes past the record's " + std::to_string(length_) + " characters");
        if (field.kind == FieldKind::Constant &&
            (std::ssize(field.form) > field.width || ascii(field.form) != field.form))
            flaw(field, "cannot hold its constant as single bytes");
        if (field.kind == FieldKind::Date &&
            std::ssize(DateTime(Date(2000, 12, 31), 23, 59, 59).text(field.form)) > field.width)
            flaw(field, "cannot hold a date in the form " + field.form);
        next = std::max(next, field.to() + 1);
    }
    if (next <= length_)
        flaws.push_back(name_ + ": " + span(next, length_) + " not covered");
    return flaws;
}

std::string FixedRecordLayout::write(const std::vector<FieldValue>& values, std::string_view row) const
{
    std::string record;
    record.reserve(length_);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        Written field = written(fields_[i], values[i]);
        if (!field.problem.empty())
            throw Misfit(name_, fields_[i], row, field.shown, field.problem);
        record += field.bytes;
    }
    if (std::ssize(record) != length_)
        throw Error(name_ + " gave " + std::to_string(record.size()) + " characters where it has " +
                    std::to_string(length_) + "; its declaration does not cover it.");
    return record;
}

} // namespace talvs
