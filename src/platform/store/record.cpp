/*
 * Builds the column list that describes a record, and creates, copies, compares and destroys
 * records through it. Each column has an offset and a kind, and withMemberType turns the kind into
 * a C++ type so that the member at that offset is handled as what it is. For a struct's type,
 * AnyRecord leaves creation, assignment and destruction to the type's Lifecycle; for a run-time
 * type it does the same work column by column in one block of memory. copyByName pairs the columns
 * of two types through find.
 */
#include "platform/store/record.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/store/member.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace talvs {

using store::member;
using store::withMemberType;

// The lookup data behind a RecordType. A null identity marks a run-time type and so tells which
// group of fields below is in use.
struct RecordType::Details {
    std::unordered_map<std::string, std::size_t> byName; // in lower case

    // A struct's type
    const void* identity = nullptr;
    const RecordType* base = nullptr;
    detail::Lifecycle lifecycle{};

    // A run-time type
    std::size_t size = 0;
    // Weak, because the type owns these details and a shared pointer back to it would keep both
    // alive for good.
    std::weak_ptr<const RecordType> self;

    explicit Details(const std::vector<ColumnInfo>& columns)
    {
        for (const ColumnInfo& column : columns) {
            // The size before the insertion is the column's index in the column list. Names that
            // differ in case alone count as duplicates.
            if (!byName.emplace(lower(column.name), byName.size()).second)
                throw Error("There are two columns named " + column.name + ".");
        }
    }
};

namespace {

std::size_t memberSize(Kind kind)
{
    return withMemberType(kind, []<class T>(T*) { return sizeof(T); });
}

void copyMember(const ColumnInfo& source, const Record& from, const ColumnInfo& target, Record& to)
{
    withMemberType(source.kind, [&]<class T>(T*) { member<T>(target, to) = member<T>(source, from); });
}

using ColumnPairs = std::vector<std::pair<const ColumnInfo*, const ColumnInfo*>>;

// The pairs come in the target's order. They point into both types' column lists, so they hold
// only as long as those types do.
ColumnPairs commonColumns(const RecordType& from, const RecordType& to)
{
    ColumnPairs pairs;
    for (const ColumnInfo& target : to.columns()) {
        const ColumnInfo* source = from.find(target.name);
        if (source && store::valueType(source->kind) == store::valueType(target.kind))
            pairs.emplace_back(source, &target);
    }
    return pairs;
}

void copyColumns(const ColumnPairs& pairs, const Record& from, Record& to)
{
    for (const auto& [source, target] : pairs) {
        // Columns of the same kind may still differ in width or places, so the copied member has
        // to be fitted to the target.
        if (source->kind == target->kind) {
            copyMember(*source, from, *target, to);
            store::fitMember(*target, to);
        } else {
            target->set(to, source->get(from));
        }
    }
}

} // namespace

std::shared_ptr<const RecordType> RecordType::make(std::vector<ColumnInfo> columns)
{
    const auto details = std::make_shared<Details>(columns);
    details->size = sizeof(Record);
    for (ColumnInfo& column : columns) {
        const std::size_t alignment = withMemberType(column.kind, []<class T>(T*) { return alignof(T); });
        // Rounds the running size up to the column's alignment. With a Record of 16 bytes, a Flag
        // goes to offset 16 and makes the size 17; an Integer after it is aligned to 8, so (17 +
        // 7) / 8 * 8 puts it at 24.
        column.offset = (details->size + alignment - 1) / alignment * alignment;
        details->size = column.offset + memberSize(column.kind);
    }
    const std::shared_ptr<RecordType> type(new RecordType);
    details->self = type;
    type->columns_ = std::move(columns);
    type->details_ = details;
    return type;
}

RecordType::RecordType(const void* identity, const RecordType* base,
                       const std::vector<detail::ColumnDeclaration>& declared, detail::Lifecycle lifecycle)
{
    // The base's columns go first, which keeps the list in order of offset, as the search in find
    // needs.
    if (base)
        columns_ = base->columns_;
    for (const auto& [memberName, kind, width, places, offset, count, cut] : declared) {
        std::string name = memberName;
        if (name.ends_with('_') && count == 0)
            name.pop_back();
        if (count == 0)
            columns_.push_back({name, kind, width, places, offset, cut});
        // Does not run for a single column, whose count is 0. Three Integer elements at offset 32
        // become columns at 32, 40 and 48.
        for (int i = 0; i < count; ++i)
            columns_.push_back({name + std::to_string(i + 1), kind, width, places, offset + i * memberSize(kind), cut});
    }
    const auto details = std::make_shared<Details>(columns_);
    details->identity = identity;
    details->base = base;
    details->lifecycle = lifecycle;
    details_ = details;
}

const ColumnInfo* RecordType::find(const ColumnRef& column) const
{
    if (!column.owner) {
        auto found = details_->byName.find(column.name);
        if (found == details_->byName.end())
            found = details_->byName.find(lower(column.name));
        return found == details_->byName.end() ? nullptr : &columns_[found->second];
    }
    if (!isA(column.owner))
        return nullptr;
    // A binary search by offset. A member that is not a column has an offset that no column has,
    // and gives null.
    const auto found = std::ranges::lower_bound(columns_, column.offset, {}, &ColumnInfo::offset);
    return found != columns_.end() && found->offset == column.offset ? &*found : nullptr;
}

const ColumnInfo& RecordType::operator[](const ColumnRef& column) const
{
    if (const ColumnInfo* found = find(column))
        return *found;
    throw Error(column.owner ? "A member is not a column of these rows." : "There is no column " + column.name + ".");
}

bool RecordType::isA(const void* identity) const
{
    return details_->identity == identity || (details_->base && details_->base->isA(identity));
}

AnyRecord::AnyRecord(const RecordType& type)
{
    const RecordType::Details& details = *type.details_;
    if (details.identity) {
        type_ = {std::shared_ptr<void>(), &type};
        record_ = details.lifecycle.create();
        return;
    }
    // Shares ownership of the run-time type, whose column list the destructor still needs.
    type_ = details.self.lock();
    // The members behind the Record are raw memory until the loop constructs them, which must come
    // before any assignment.
    record_ = new (::operator new(details.size)) Record;
    for (const ColumnInfo& column : type.columns())
        withMemberType(column.kind, [&]<class T>(T*) { std::construct_at(&member<T>(column, *record_)); });
}

AnyRecord::AnyRecord(std::shared_ptr<const RecordType> type) : AnyRecord(*type) {}

AnyRecord::AnyRecord(const RecordType& type, const Record& source) : AnyRecord(type)
{
    assign(source);
}

// The source must have this type's layout, as its members are read at these offsets unchecked. The
// row id and version are copied too.
void AnyRecord::assign(const Record& source)
{
    if (type_->details_->identity) {
        type_->details_->lifecycle.assign(*record_, source);
        return;
    }
    *record_ = source;
    for (const ColumnInfo& column : type_->columns())
        copyMember(column, source, column, *record_);
}

AnyRecord::AnyRecord(const AnyRecord& other) : AnyRecord(other.type(), other.record()) {}

AnyRecord::AnyRecord(AnyRecord&& other) noexcept
    : type_(std::move(other.type_)), record_(std::exchange(other.record_, nullptr))
{
}

AnyRecord& AnyRecord::operator=(AnyRecord other) noexcept
{
    std::swap(type_, other.type_);
    std::swap(record_, other.record_);
    return *this;
}

AnyRecord::~AnyRecord()
{
    // A moved-from record has given up its type as well, so this test must come before type_ is
    // used.
    if (!record_)
        return;
    if (type_->details_->identity) {
        type_->details_->lifecycle.destroy(record_);
        return;
    }
    for (const ColumnInfo& column : type_->columns())
        withMemberType(column.kind, [&]<class T>(T*) { std::destroy_at(&member<T>(column, *record_)); });
    ::operator delete(record_);
}

const Record& AnyRecord::checked(const void* identity) const
{
    if (!type_->isA(identity))
        throw Error("A record is not of the type expected.");
    return *record_;
}

void copyByName(const RecordType& fromType, const Record& from, const RecordType& toType, Record& to)
{
    // Run-time types are matched afresh each time: one may be freed and another made at its
    // address, which a cache keyed by address would confuse.
    if (!fromType.isStruct() || !toType.isStruct()) {
        copyColumns(commonColumns(fromType, toType), from, to);
        return;
    }
    // The types of structs last as long as the program, so their names need matching only once.
    thread_local std::map<std::pair<const RecordType*, const RecordType*>, ColumnPairs> matched;
    const auto [pairs, isNew] = matched.try_emplace({&fromType, &toType});
    if (isNew)
        pairs->second = commonColumns(fromType, toType);
    copyColumns(pairs->second, from, to);
}

bool RecordType::isStruct() const
{
    return details_->identity != nullptr;
}

void fit(const RecordType& type, Record& record)
{
    for (const ColumnInfo& column : type.columns())
        store::fitMember(column, record);
}

// Compares the members as they stand, without fitting them, and leaves out the row id and version.
ColumnRefs differences(const RecordType& type, const Record& a, const Record& b)
{
    ColumnRefs differing;
    for (const ColumnInfo& column : type.columns()) {
        if (withMemberType(column.kind, [&]<class T>(T*) { return member<T>(column, a) != member<T>(column, b); }))
            differing.emplace_back(column.name);
    }
    return differing;
}

} // namespace talvs
