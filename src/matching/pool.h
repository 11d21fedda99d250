#pragma once

#include "matching/candidate.h"

#include <functional>

// Reading the people whom an order might get: each table once, and only the columns that the criteria ask about.
namespace talvs::matching {

/// A set of employee numbers that gives each the position in which it came. A search looks up every row of several
/// tables in one, so it is a single flat array of slots rather than a table of nodes, which would miss the cache.
class EmployeeNumbers {
public:
    /// Room for so many numbers without growing.
    void reserve(std::size_t count);
    /// The number's position, and whether it is new: a new one takes the next position, from 0.
    std::pair<std::size_t, bool> insert(std::string_view number);
    std::optional<std::size_t> find(std::string_view number) const;
    bool contains(std::string_view number) const { return find(number).has_value(); }
    std::size_t size() const { return numbers_.size(); }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t entry = 0; // the position + 1; 0 in an empty slot
    };

    void spread(std::size_t slotCount);

    std::vector<std::string> numbers_; // by position
    std::vector<Slot> slots_;          // a power of two of them, at most half of them taken
};

/// Who has been contacted recently enough; nothing when the order does not care.
std::optional<EmployeeNumbers> recentlyContacted(const Database& db, const Criteria& criteria);

/// Whom a search still wants when all but the answers to the custom screens have been read (the answers are then
/// blank), and again when all but the check lists have. Either may be left out, and then everyone stays.
struct Keep {
    std::function<bool(const Candidate&)> beforeAnswers;
    std::function<bool(const Candidate&)> beforeCheckLists;
};

/// The employees of these statuses who are among `contacted`, each once, in stored order. Those whose availability or
/// zip code already rules them out are not kept, nor those whom `keep` drops; the answers and the check lists, the
/// widest rows, are read last and only for those who are left. Where a table should have one row for a person and
/// has several, the first counts.
std::vector<Candidate> readPool(const Database& db, const Criteria& criteria, const std::set<std::string>& statusCodes,
                                const std::optional<EmployeeNumbers>& contacted, const Keep& keep = {});

} // namespace talvs::matching
