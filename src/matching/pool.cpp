/*
 * Builds the list of candidates for a search, each with the data that the criteria call for. The
 * employee table is read first and decides who is in the pool; the other tables only add to people
 * already there, found by number through a hash index. The caller's tests may thin the pool before
 * the answers and the check lists are read. List and index must stay in step: a number's position
 * in the index is its person's place in the list.
 */
#include "matching/pool.h"

#include "data/contacts.h"
#include "platform/core/text.h"

namespace talvs::matching {

namespace {

// Cut to 32 bits to fit a slot. Two numbers may share a hash, so the index compares the text as
// well.
std::uint32_t hashOf(std::string_view number)
{
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(number));
}

ColumnRefs employeeColumns(const Joborder& order)
{
    ColumnRefs columns{&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_zip, &Premploy::emp_status};
    for (const auto* flags : {&generalAvailability(), &shiftAvailability()}) {
        for (const Availability& flag : *flags) {
            if (order.*flag.asked)
                columns.push_back(flag.offered);
        }
    }
    return columns;
}

ColumnRefs columnsOf(const std::vector<WeightedSection>& sections)
{
    ColumnRefs columns;
    for (const WeightedSection& weighted : sections) {
        for (const SkillGroup& group : weighted.section->groups) {
            for (const SkillItem& item : group.items)
                columns.push_back(item.column);
            for (const SkillCount& count : group.counts)
                columns.push_back(count.column);
            for (const SpeedTest& test : group.tests)
                columns.insert(columns.end(), {test.speed, test.percent});
        }
    }
    return columns;
}

/// Every skill of a weighted industrial section can score, but of a clerical one only those that are required.
ColumnRefs skillColumns(const Criteria& criteria)
{
    ColumnRefs columns = columnsOf(criteria.industrial);
    for (const ColumnRef& column : columnsOf(criteria.clerical)) {
        // Looks at the same column in the criteria row: an empty value there means not required,
        // and the column is not read.
        if (!recordType<FixedSkills>()[column].get(criteria.skills).empty())
            columns.push_back(column);
    }
    return columns;
}

/// The condition that a column holds one of the names that the criteria list.
template <class Asked, class Name>
Term namedIn(const ColumnRef& column, const std::vector<Asked>& asked, Name name)
{
    // A set drops repeated names. Only the column is trimmed, so the asked names must come without
    // padding.
    std::set<std::string> names;
    for (const Asked& each : asked)
        names.insert(std::invoke(name, each));
    return trimmed(col(column)).in(names);
}

// Fills `people_` in stages and serves for one read: read() can be called on an rvalue only, since
// it moves the result out.
class PoolReader {
public:
    PoolReader(const Database& db, const Criteria& criteria) : db_(db), criteria_(criteria) {}

    std::vector<Candidate> read(const std::set<std::string>& statusCodes,
                                const std::optional<EmployeeNumbers>& contacted, const Keep& keep) &&
    {
        readEmployees(statusCodes, contacted);
        readScreenings();
        if (!criteria_.tests.empty())
            readTests();
        if (criteria_.keywords)
            readResumes(*criteria_.keywords);
        if (!criteria_.optionalSkills.empty())
            readOptionalSkills();
        if (!criteria_.locations.empty())
            readLocations();
        // Taken before any thinning, so that both later reads compare those left with the pool as
        // it was at the start.
        const std::size_t read = people_.size();
        if (!criteria_.screens.empty()) {
            keepOnly(keep.beforeAnswers);
            readAnswers(read);
        }
        // Comes after the answers, so this test can use them; the earlier one runs only when there
        // are custom screens.
        keepOnly(keep.beforeCheckLists);
        readCheckLists(read);
        return std::move(people_);
    }

private:
    void readEmployees(const std::set<std::string>& statusCodes, const std::optional<EmployeeNumbers>& contacted)
    {
        const auto most = static_cast<std::size_t>(db_.from(premploy).count());
        people_.reserve(most);
        positions_.reserve(most);
        // The status is tested here: through its index, the engine would have to sort the rows back into stored order.
        db_.from(premploy).only(employeeColumns(criteria_.order)).each([&](const Premploy& employee) {
            const std::string& number = employee.emp_number;
            // Without a contact list nobody is turned away on that ground; with one, only those in
            // it stay.
            if (!statusCodes.contains(employee.emp_status) || (contacted && !contacted->contains(number)))
                return;
            const AvailabilitySet offered = offeredBy(employee);
            if (!criteria_.acceptsAvailability(offered) || !criteria_.acceptsZip(employee.emp_zip))
                return;
            // For a repeated number the first accepted row wins. Inserting and appending together
            // keeps the index position equal to the place in `people_`.
            if (positions_.insert(number).second)
                people_.push_back({number, employee.emp_name, employee.emp_zip, offered});
        });
    }

    /// Hands each row that belongs to someone in the pool to `take`, together with that person.
    template <class R, class Take>
    void distribute(const Query<R>& rows, ColumnRefs columns, Take take)
    {
        columns.push_back(&R::emp_number);
        rows.only(std::move(columns)).each([&](const R& row) {
            if (const auto position = positions_.find(row.emp_number))
                take(people_[*position], row);
        });
    }

    void readScreenings()
    {
        distribute(db_.from(premplo2), {&Premplo2::ds, &Premplo2::lp, &Premplo2::sp},
                   [](Candidate& person, const Premplo2& row) {
                       // A `rowId` of 0 marks a person with no row yet, so the first row is kept
                       // and later ones are passed over.
                       if (person.screenings.rowId == 0)
                           person.screenings = row;
                   });
    }

    /// In place, and with no new index when everyone stays.
    void keepOnly(const std::function<bool(const Candidate&)>& keep)
    {
        if (!keep)
            return;
        // Moves those who stay towards the front in their old order: if the second of three goes,
        // the third moves to index 1 and `kept` ends at 2.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < people_.size(); ++i) {
            if (!keep(people_[i]))
                continue;
            if (kept != i)
                people_[kept] = std::move(people_[i]);
            ++kept;
        }
        if (kept == people_.size())
            return;
        people_.erase(people_.begin() + static_cast<std::ptrdiff_t>(kept), people_.end());
        // Places have shifted, so the index is emptied and rebuilt in the order of `people_`.
        positions_ = {};
        positions_.reserve(kept);
        for (const Candidate& person : people_)
            positions_.insert(person.number);
    }

    /// When no more than a quarter of the `read` people are left, the engine is told whose rows to hand over: it finds
    /// them through the index on the number, which costs more a row than reading the table through, but spares
    /// decoding everyone else's.
    template <class R>
    Query<R> ofThoseLeft(const Query<R>& rows, std::size_t read) const
    {
        // Integer division: of 100 read, 26 left still means the whole table, 25 the selected
        // rows. With 3 read the limit is 0, so the whole table is read unless nobody is left.
        if (people_.size() > read / 4)
            return rows;
        std::vector<Value> numbers;
        numbers.reserve(people_.size());
        for (const Candidate& person : people_)
            numbers.emplace_back(person.number);
        return rows.where(col(&R::emp_number).in(std::move(numbers)));
    }

    void readCheckLists(std::size_t read)
    {
        distribute(ofThoseLeft(db_.from(pallskill), read), skillColumns(criteria_),
                   [](Candidate& person, const Pallskill& row) {
                       if (person.skills.rowId == 0)
                           person.skills = row;
                   });
    }

    void readAnswers(std::size_t read)
    {
        ColumnRefs columns{&Equery::wskill};
        for (int item = 0; item < skillItemCount; ++item) {
            // An item belongs to section item / skillItemsPerSection. Its answer is read as soon
            // as one screen gives that section a weight above 0, even if the others exclude it.
            const auto isWeighted = [item](const Jquery& screen) {
                return screen.pri_[item / skillItemsPerSection] > 0;
            };
            if (std::ranges::any_of(criteria_.screens, isWeighted))
                columns.push_back(element(&Equery::l, item));
        }
        distribute(
            ofThoseLeft(db_.from(equery).where(namedIn(&Equery::wskill, criteria_.screens, &Jquery::wskill)), read),
            columns, [](Candidate& person, const Equery& row) {
                person.answers.push_back({row.wskill, row.l});
            });
    }

    void readTests()
    {
        distribute(db_.from(prsoftsk).where(namedIn(&Prsoftsk::softname, criteria_.tests, &Jsoft::softname)),
                   {&Prsoftsk::softname, &Prsoftsk::scrm, &Prsoftsk::scrg, &Prsoftsk::scra},
                   [](Candidate& person, const Prsoftsk& row) {
                       // Trimmed as in the query's own comparison, so that the name can be
                       // compared directly with the asked ones.
                       person.tests.emplace_back(row).softname = trimmed(row.softname);
                   });
    }

    void readResumes(const std::vector<std::string>& keywords)
    {
        distribute(db_.from(resumes), {&Resumes::resume2}, [&](Candidate& person, const Resumes& row) {
            // Only the first row read for a person counts. The value stays unset for someone
            // without a resume row, which differs from false.
            if (person.hasKeywords.has_value())
                return;
            // Only the resume is upper-cased here, so the keywords must be in upper case already.
            const std::string text = upper(row.resume2);
            person.hasKeywords =
                std::ranges::all_of(keywords, [&](const std::string& keyword) { return contains(text, keyword); });
        });
    }

    void readOptionalSkills()
    {
        distribute(db_.from(pradskl).where(namedIn(&Pradskl::sname, criteria_.optionalSkills, &Jtitle::title)),
                   {&Pradskl::sname, &Pradskl::date}, [](Candidate& person, const Pradskl& row) {
                       person.optionalSkills.emplace_back(row).sname = trimmed(row.sname);
                   });
    }

    void readLocations()
    {
        distribute(db_.from(prcity).where(namedIn(&Prcity::city, criteria_.locations, std::identity{})),
                   {&Prcity::city},
                   [](Candidate& person, const Prcity& row) { person.locations.push_back(trimmed(row.city)); });
    }

    const Database& db_;
    const Criteria& criteria_;
    std::vector<Candidate> people_;
    EmployeeNumbers positions_; // of people_
};

} // namespace

void EmployeeNumbers::reserve(std::size_t count)
{
    numbers_.reserve(count);
    std::size_t slotCount = 16;
    // The number of slots is a power of two and at least twice the count: for 100 it goes from 16
    // up to 256, as 128 is below 200. An index that is already larger is left alone.
    while (slotCount < 2 * count)
        slotCount *= 2;
    if (slotCount > slots_.size())
        spread(slotCount);
}

std::pair<std::size_t, bool> EmployeeNumbers::insert(std::string_view number)
{
    // At most half the slots are ever filled. With 16 slots the eighth number fits, while the
    // ninth gives 18 > 16 and doubles them to 32; the first insert into an unreserved index
    // creates 16.
    if (2 * (numbers_.size() + 1) > slots_.size())
        spread(std::max<std::size_t>(16, 2 * slots_.size()));
    const std::uint32_t hash = hashOf(number);
    const std::size_t mask = slots_.size() - 1;
    // Probing steps to the next slot and wraps by the mask, which works because the size is a
    // power of two. It ends because free slots always remain.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.entry == 0) {
            numbers_.emplace_back(number);
            // Entries count from 1 so that 0 can mean a free slot; the first number gets entry 1
            // and position 0.
            slot = {hash, static_cast<std::uint32_t>(numbers_.size())};
            return {numbers_.size() - 1, true};
        }
        if (slot.hash == hash && numbers_[slot.entry - 1] == number)
            return {slot.entry - 1, false};
    }
}

std::optional<std::size_t> EmployeeNumbers::find(std::string_view number) const
{
    // With no slots the mask would wrap round to the largest value and the loop would read outside
    // the vector.
    if (slots_.empty())
        return std::nullopt;
    const std::uint32_t hash = hashOf(number);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        // A free slot proves the number absent: insert() would have used it, and entries are never
        // removed one by one.
        if (slot.entry == 0)
            return std::nullopt;
        if (slot.hash == hash && numbers_[slot.entry - 1] == number)
            return slot.entry - 1;
    }
}

// The stored hashes are enough to place the entries again, and no texts are compared because the
// numbers are already distinct. `numbers_` is untouched, so positions handed out earlier stay
// valid. `slotCount` must be a power of two above the number of entries.
void EmployeeNumbers::spread(std::size_t slotCount)
{
    std::vector<Slot> slots(slotCount);
    const std::size_t mask = slotCount - 1;
    for (const Slot& slot : slots_) {
        if (slot.entry == 0)
            continue;
        std::size_t i = slot.hash & mask;
        while (slots[i].entry != 0)
            i = (i + 1) & mask;
        slots[i] = slot;
    }
    slots_ = std::move(slots);
}

std::optional<EmployeeNumbers> recentlyContacted(const Database& db, const Criteria& criteria)
{
    // No value means that contact does not matter; an empty index, by contrast, lets nobody into
    // the pool.
    if (criteria.contactedAfter.empty())
        return std::nullopt;
    // Each number once, from the index on the date and the number alone: no row of the table itself is read.
    const std::vector<Value> contacted = db.from(prcontac)
                                             .where(col(&Prcontac::con_date) > criteria.contactedAfter)
                                             .distinct(col(&Prcontac::emp_number));
    EmployeeNumbers numbers;
    numbers.reserve(contacted.size());
    for (const Value& number : contacted)
        numbers.insert(number.text());
    return numbers;
}

std::vector<Candidate> readPool(const Database& db, const Criteria& criteria, const std::set<std::string>& statusCodes,
                                const std::optional<EmployeeNumbers>& contacted, const Keep& keep)
{
    return PoolReader(db, criteria).read(statusCodes, contacted, keep);
}

} // namespace talvs::matching
