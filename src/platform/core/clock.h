#pragma once

#include "platform/core/date.h"

#include <random>

namespace talvs {

/// The workstation's local time, unless a test has set it.
class Clock {
public:
    DateTime now() const;
    Date today() const { return now().date(); }
    /// Stops the clock at a moment; the empty moment lets it run again.
    void set(DateTime moment) { stoppedAt_ = moment; }

private:
    DateTime stoppedAt_;
};

/// Random numbers, repeatable on every platform once seeded. Not for secrets.
class Random {
public:
    Random();
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// From `lowest` to `highest`, both included.
    std::int64_t between(std::int64_t lowest, std::int64_t highest);

private:
    std::mt19937_64 engine_;
};

} // namespace talvs
