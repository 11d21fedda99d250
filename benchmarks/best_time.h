#pragma once

#include <algorithm>
#include <chrono>

namespace talvs {

/// The shortest of several runs of some work, which is the one least disturbed by the rest of the machine.
class BestTime {
public:
    void run(const auto& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        best_ = std::min<Milliseconds>(best_, std::chrono::steady_clock::now() - start);
    }

    double milliseconds() const { return best_.count(); }
    friend double operator/(const BestTime& a, const BestTime& b) { return a.best_ / b.best_; }

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    Milliseconds best_ = Milliseconds::max();
};

} // namespace talvs
