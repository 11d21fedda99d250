#include "platform/core/clock.h"

#include <ctime>

namespace talvs {

DateTime Clock::now() const
{
    if (!stoppedAt_.empty())
        return stoppedAt_;
    const std::time_t seconds = std::time(nullptr);
    const std::tm local = *std::localtime(&seconds);
    return DateTime(Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59));
}

Random::Random() : engine_(std::random_device{}()) {}

std::int64_t Random::between(std::int64_t lowest, std::int64_t highest)
{
    // The standard distributions differ from one library to the next; the engine does not.
    return lowest + static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(highest - lowest + 1));
}

} // namespace talvs
