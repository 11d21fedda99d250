#pragma once

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>

namespace talvs {

/// Another workstation: a process of its own, which must open its own Database.
class ChildProcess {
public:
    /// `tell` hands a line to the parent. An exception's message is told too, and ends the child.
    using Tell = std::function<void(const std::string&)>;

    explicit ChildProcess(const std::function<void(const Tell&)>& work)
    {
        int ends[2];
        if (pipe(ends) != 0 || (id_ = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (id_ == 0)
            runAndExit(work, ends[1]);
        close(ends[1]);
        fromChild_ = ends[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess()
    {
        kill();
        close(fromChild_);
    }

    /// Waits for the next thing that the child tells; empty once it has ended.
    std::string heard()
    {
        std::string line;
        for (char c; read(fromChild_, &c, 1) == 1 && c != '\0';)
            line += c;
        return line;
    }

    /// The same, or nothing when the child tells nothing within the time.
    std::optional<std::string> heardWithin(std::chrono::milliseconds time)
    {
        const auto giveUp = std::chrono::steady_clock::now() + time;
        std::string line;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
            pollfd ready{.fd = fromChild_, .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return std::nullopt;
            char c;
            if (read(fromChild_, &c, 1) != 1 || c == '\0')
                return line;
            line += c;
        }
    }

    /// As "kill -9" does.
    void kill()
    {
        if (id_ > 0 && ::kill(id_, SIGKILL) == 0)
            waitpid(id_, nullptr, 0);
        id_ = 0;
    }

private:
    [[noreturn]] static void runAndExit(const std::function<void(const Tell&)>& work, int toParent)
    {
        const Tell tell = [&](const std::string& line) {
            std::ignore = write(toParent, line.c_str(), line.size() + 1);
        };
        try {
            work(tell);
        } catch (const std::exception& error) {
            tell(error.what());
        }
        _exit(0);
    }

    pid_t id_ = 0;
    int fromChild_ = -1;
};

} // namespace talvs
