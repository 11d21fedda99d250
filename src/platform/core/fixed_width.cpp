/*
 * Turns the values of one row into a record of fixed length, and checks the declarations of such
 * records. The member write appends the fields in declared order through the free write, which
 * picks the form by kind and leaves the padding to layOut. Nothing is placed by its declared
 * position; only flaws compares positions. A value that does not fit travels back as a Problem and
 * is thrown as a Misfit, while a declaration that does not add up throws Error. Living layouts are
 * listed in one shared registry.
 */
#include "platform/core/fixed_width.h"

#include "platform/core/text.h"

#include <algorithm>
#include <optional>

namespace talvs {
namespace {

// A static inside the function is made on first use, so layouts at namespace scope can join it in
// whatever order their source files are initialized, and it outlives them.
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

/// Appends the body to the record, padded to the field's width on the side that its alignment says.
void layOut(std::string& record, const FieldLayout& field, std::string_view body)
{
    // Also protects the subtraction below, which is unsigned and would wrap for a body wider than
    // the field. Texts, numbers and dates are measured before they come here; a constant is not.
    if (std::ssize(body) > field.width)
        throw Error("The " + field.meaning + " cannot hold \"" + std::string(body) + "\"; the declaration is flawed.");
    const auto fill = static_cast<std::size_t>(field.width) - body.size();
    // In a width of 6, a right-aligned 125 with pad "0" becomes 000125; a left-aligned body has
    // its padding behind it.
    if (field.align == Align::Left) {
        record.append(body).append(fill, field.pad);
    } else if (field.pad == '0' && body.starts_with('-')) {
        // A zero-filled negative keeps its minus in front: -0012.
        record.append(1, '-').append(fill, '0').append(body.substr(1));
    } else {
        record.append(fill, field.pad).append(body);
    }
}

/// What keeps a value out of its field.
struct Problem {
    std::string shown; // the value as the user knows it
    std::string problem;
};

/// `shown` gives the value as the user knows it, which only a misfit needs.
template <class Shown>
std::optional<Problem> number(std::string& record, const FieldLayout& field, const std::string& body, bool negative,
                              const Shown& shown)
{
    // For a field without a sign the caller has already dropped the minus from the body, so only
    // the flag tells. Without this test -12 would be written as 12.
    if (negative && !field.sign)
        return Problem{shown(), "is negative, and the format has no sign"};
    // A minus takes a place of its own: -1234 does not fit a width of 4.
    if (length(body) > field.width)
        return Problem{shown(), "is too wide for the " + std::to_string(field.width) + " places of the field"};
    layOut(record, field, body);
    return std::nullopt;
}

/// Appends the field's bytes to the record, or gives the problem that keeps the value out of it.
std::optional<Problem> write(std::string& record, const FieldLayout& field, const FieldValue& value)
{
    switch (field.kind) {
    case FieldKind::Filler:
        record.append(static_cast<std::size_t>(field.width), field.pad);
        return std::nullopt;
    case FieldKind::Constant:
        layOut(record, field, field.form);
        return std::nullopt;
    case FieldKind::Text: {
        // The getters that FixedRecord binds give each kind its own alternative of the variant;
        // any other would make std::get throw.
        const std::string& original = std::get<std::string>(value);
        // Folded before it is measured, because the width counts single bytes and a UTF-8 letter
        // may take several. The original is kept for the message.
        std::string body = ascii(original);
        if (std::ssize(body) > field.width) {
            if (!field.cut)
                return Problem{"\"" + original + "\"", "is " + std::to_string(body.size()) +
                                                           " characters long, and the field holds " +
                                                           std::to_string(field.width)};
            body.resize(field.width);
        }
        layOut(record, field, body);
        return std::nullopt;
    }
    case FieldKind::Digits: {
        const std::int64_t whole = std::get<std::int64_t>(value);
        return number(record, field, std::to_string(field.sign ? whole : std::abs(whole)), whole < 0,
                      [whole] { return std::to_string(whole); });
    }
    case FieldKind::Cents: {
        const Decimal amount = std::get<Decimal>(value);
        const Decimal written = field.sign ? amount : amount.abs();
        // In a width of 8, 12.50 becomes 00001250, or 00012.50 with the point.
        return number(record, field, field.point ? written.text(2) : std::to_string(written.scaled(2)), amount < 0,
                      [amount] { return amount.grouped(); });
    }
    case FieldKind::Date: {
        const std::string body = std::visit(
            [&](const auto& moment) -> std::string {
                // Picks the alternatives whose text takes a form, the dates; another alternative
                // gives an empty body and so a field of padding alone.
                if constexpr (requires { moment.text(std::string_view()); })
                    return moment.text(field.form);
                else
                    return {};
            },
            value);
        if (std::ssize(body) > field.width)
            return Problem{body, "is too wide for the field"};
        layOut(record, field, body);
        return std::nullopt;
    }
    }
    return std::nullopt;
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
    // The registry holds the bare address, which stays valid because a layout cannot be copied and
    // its destructor takes it out again.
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
    // The first position not yet covered. With fields 1-5 and 8-10 in a record of 12, the second
    // is reported as leaving 6-7 uncovered, next becomes 11, and the end reports 11-12.
    int next = 1;
    for (const FieldLayout& field : fields_) {
        if (field.width < 1)
            flaw(field, "has no width");
        else if (field.from > next)
            flaw(field, "leaves " + span(next, field.from - 1) + " uncovered");
        else if (field.from < next)
            flaw(field, "overlaps the field before it");
        // Tested apart from the chain above, so one field can be reported for several flaws.
        if (field.to() > length_)
            flaw(field, "goes past the record's " + std::to_string(length_) + " characters");
        if (field.kind == FieldKind::Constant &&
            (std::ssize(field.form) > field.width || ascii(field.form) != field.form))
            flaw(field, "cannot hold its constant as single bytes");
        // The sample has two digits in its month, day, hour, minute and second, so numeric parts
        // take their full width.
        if (field.kind == FieldKind::Date &&
            std::ssize(DateTime(Date(2000, 12, 31), 23, 59, 59).text(field.form)) > field.width)
            flaw(field, "cannot hold a date in the form " + field.form);
        // The maximum keeps a field that lies inside an earlier one from moving the mark back:
        // after 1-10, a field 3-4 leaves it at 11.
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
        // Values pair with fields by index, so the caller must give one for each field, even an
        // empty one for a filler. The qualifier is needed because the member write hides the free
        // one.
        if (const auto problem = talvs::write(record, fields_[i], values[i]))
            throw Misfit(name_, fields_[i], row, problem->shown, problem->problem);
    }
    // Each field adds its width, so this compares the sum of the widths with the length; where
    // each field starts is for flaws to check.
    if (std::ssize(record) != length_)
        throw Error(name_ + " gave " + std::to_string(record.size()) + " characters where it has " +
                    std::to_string(length_) + "; its declaration does not cover it.");
    return record;
}

} // namespace talvs
