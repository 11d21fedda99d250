#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The codes that serve both as an employee's global status and as the status of an assignment.
namespace talvs {

namespace status {
inline constexpr auto confirmed = "CON"; // placed and working
inline constexpr auto accepted = "ACC";
inline constexpr auto interested = "INT";
inline constexpr auto leftMessage = "LPM";
inline constexpr auto pending = "PEN";
inline constexpr auto available = "AVL";
inline constexpr auto tempToHire = "T/H";
inline constexpr auto finished = "FIN";
inline constexpr auto rejected = "REJ";
inline constexpr auto notEligibleForRehire = "NER";
inline constexpr auto inactive = "INA";
} // namespace status

struct Status {
    const char* code;
    std::int64_t priorityOffset;
};

/// In the order of every picker, which is also the order of a job order's candidates.
inline constexpr std::array<Status, 11> statuses{{
    {status::confirmed, 90'000},
    {status::accepted, 80'000},
    {status::interested, 70'000},
    {status::leftMessage, 60'000},
    {status::pending, 50'000},
    {status::available, 0},
    {status::tempToHire, -10'000},
    {status::finished, -20'000},
    {status::rejected, -30'000},
    {status::notEligibleForRehire, -40'000},
    {status::inactive, -50'000},
}};

/// The priority number of an assignment that takes a status: the match score that `prinum` carries, moved into the
/// band of that status. The score survives any number of changes. An unknown status has the band of "AVL".
std::int64_t priorityFor(std::int64_t prinum, std::string_view statusCode);

} // namespace talvs
