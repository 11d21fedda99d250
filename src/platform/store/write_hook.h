#pragma once

#include <functional>
#include <string>

namespace talvs {

/// While it lives, every database of this process calls `before` ahead of each write, with the table's name, and ahead
/// of each commit, with "commit". Tests throw or die there to prove that a posting happens whole or not at all.
class WriteHook {
public:
    explicit WriteHook(std::function<void(const std::string& step)> before);
    WriteHook(const WriteHook&) = delete;
    ~WriteHook();

    static void announce(const std::string& step);

private:
    std::function<void(const std::string&)> before_;
    WriteHook* outer_;
};

} // namespace talvs
