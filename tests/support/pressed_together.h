#pragma once

#include "support/child_process.h"
#include "support/test_database.h"

#include <list>
#include <map>

namespace talvs {

/// Holds the processes that wait at it until the parent lets them through, one for each byte it writes.
class Gate {
public:
    Gate()
    {
        if (pipe(ends_) != 0)
            throw std::runtime_error("cannot make a pipe");
    }
    Gate(const Gate&) = delete;
    ~Gate()
    {
        close(ends_[0]);
        close(ends_[1]);
    }

    void open(int passes) const
    {
        const std::string bytes(static_cast<std::size_t>(passes), 'g');
        if (write(ends_[1], bytes.data(), bytes.size()) != std::ssize(bytes))
            throw std::runtime_error("cannot open the gate");
    }
    void pass() const
    {
        char byte = 0;
        if (read(ends_[0], &byte, 1) != 1)
            throw std::runtime_error("the gate is gone");
    }

private:
    int ends_[2] = {-1, -1};
};

/// What the workstations that pressed at once were told, and how many times each: "through" for one that took its
/// locks, "Title: text" for a refusal, and the message of any other error.
using Told = std::map<std::string, int>;

/// How a routine takes its locks, such as a purge's.
using LockTaking = std::function<std::vector<Lock>(const Database&)>;

/// So many workstations, each a process with its own connection to `data`, take `locks` at the same moment. One that
/// gets them keeps them until every other has its answer, as a clerk who got through sits at the next question, and
/// then does `work` under them. Throws when a workstation hangs.
inline Told pressTogether(const TestDatabase& data, int workstations, const LockTaking& locks,
                          const std::function<void(const Database&)>& work)
{
    const Gate start;
    const Gate finish;
    std::list<ChildProcess> office;
    for (int workstation = 0; workstation < workstations; ++workstation) {
        office.emplace_back([&](const ChildProcess::Tell& tell) {
            const Database db = data.connect();
            tell("ready");
            start.pass();
            std::vector<Lock> held;
            try {
                held = locks(db);
            } catch (const InUse& refusal) {
                tell(refusal.title() + ": " + refusal.what());
                return;
            }
            tell("through");
            finish.pass();
            work(db);
            tell("done");
        });
    }
    // Long enough for a busy database to be awaited, and then some.
    const auto heard = [](ChildProcess& workstation) {
        const std::optional<std::string> line = workstation.heardWithin(std::chrono::seconds(120));
        if (!line)
            throw std::runtime_error("a workstation hangs");
        return *line;
    };
    for (ChildProcess& workstation : office) {
        if (const std::string line = heard(workstation); line != "ready")
            throw std::runtime_error("a workstation could not start: " + line);
    }
    start.open(workstations);
    Told told;
    std::vector<ChildProcess*> through;
    for (ChildProcess& workstation : office) {
        const std::string line = heard(workstation);
        ++told[line];
        if (line == "through")
            through.push_back(&workstation);
    }
    finish.open(workstations);
    for (ChildProcess* workstation : through) {
        if (const std::string line = heard(*workstation); line != "done")
            ++told[line];
    }
    return told;
}

/// What a workstation was told that took `locks` while another held the table `held`; and whether a third could take
/// them all once `held` was let go, as it can only when the refused attempt kept none of them.
struct HeldElsewhere {
    std::string told; // "Title: text" of the refusal, or "through"
    bool takenAfterwards = false;
};

inline HeldElsewhere takenWhileHeld(const TestDatabase& data, const TableInfo& held, const LockTaking& locks)
{
    HeldElsewhere attempt{.told = "through"};
    const Database holder = data.connect();
    Lock holding = holder.lockTable(held);
    try {
        const std::vector<Lock> taken = locks(data);
    } catch (const InUse& refusal) {
        attempt.told = refusal.title() + ": " + refusal.what();
    }
    holding.release();
    const Database other = data.connect();
    try {
        const std::vector<Lock> taken = locks(other);
        attempt.takenAfterwards = true;
    } catch (const InUse&) {
    }
    return attempt;
}

} // namespace talvs
