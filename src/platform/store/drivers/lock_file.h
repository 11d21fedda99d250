#pragma once

#include "platform/store/drivers/driver.h"

#include <memory>
#include <optional>

namespace talvs::store {

class DatabaseFile;

/// The bytes of the database file that workstations lock lie past the largest file that SQLite writes, so that no
/// engine reads or writes them, nor stumbles on them where locks keep others from reading.
constexpr LockKey pastTheDatabase = LockKey(1) << 48;
/// Held by a workstation while it looks who else has the database open, so that those that start at once look in
/// turn and none of them vouches for another.
constexpr LockKey startingByte = pastTheDatabase;

/// Locks on the bytes of a file, which the operating system (or the file server) drops when their holder dies.
/// They belong to this object rather than to the process. The file holds nothing but its identity, a number that the
/// database records, and only makeLockFile() and claimLockFile() make it: a workstation that made a missing file
/// again would grant the locks that the running ones hold in the file that was deleted.
///
/// A copy of the file holds the same identity, so what tells the very file apart is who has it open: every workstation
/// that opens it holds a shared lock on a byte of it, and another on a byte of the database file for its identity, from
/// open() to its end. One that starts while others have the database open with a lock file of that identity, none of
/// whom holds the lock file's byte, has been given another file than theirs, and open() refuses it as it refuses a
/// missing one.
///
/// A lock on a file that is no longer the directory's keeps nobody out, so once the file has been deleted or replaced
/// this object grants no lock and answers no question until the workstation starts again.
class LockFile : public LockSpace {
public:
    /// `database` is the file of the database whose locks these are.
    LockFile(std::filesystem::path path, const std::filesystem::path& database);
    LockFile(const LockFile&) = delete;
    ~LockFile() override;

    bool tryLock(LockKey key) override;
    void unlock(LockKey key) noexcept override;
    std::vector<LockKey> heldElsewhere(LockKey first, LockKey last) override;
    const std::filesystem::path* file() const override { return &path_; }
    void open(std::int64_t identity) override;

private:
    int descriptor();
    /// Whether the open file is still the one that the directory names.
    bool isCurrent();
    /// Throws unless it is.
    void requireCurrent();
    /// Counts this workstation among those that have the database open with this file, unless the others have
    /// another.
    void join(std::int64_t identity);

    std::filesystem::path path_;
    std::shared_ptr<DatabaseFile> database_;
    std::optional<int> file_;
    std::optional<std::int64_t> joined_;
};

/// Keeps every workstation from starting with the lock file at `path`, if there is one, while it lasts. Refuses,
/// saying so, while another workstation holds a lock in the lock file of that identity: in the one at `path`, or in
/// one that was deleted or replaced, with which it has `database` open. A new file would give those locks away.
class UnusedLockFile {
public:
    UnusedLockFile(const std::filesystem::path& path, const std::filesystem::path& database,
                   std::optional<std::int64_t> identity);
    UnusedLockFile(const UnusedLockFile&) = delete;
    ~UnusedLockFile();

private:
    std::optional<int> file_;
};

/// Puts a new lock file with a new identity in place of any that is at `path`, and gives its identity.
std::int64_t makeLockFile(const std::filesystem::path& path);
/// Puts a lock file with that identity in place of any that is at `path`.
void writeLockFile(const std::filesystem::path& path, std::int64_t identity);
/// The identity of the file at `path`, which is given one if it has none and made if it is missing. A file that
/// workstations are using keeps its place, and so their locks.
std::int64_t claimLockFile(const std::filesystem::path& path);

} // namespace talvs::store
