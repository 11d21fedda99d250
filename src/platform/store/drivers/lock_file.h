#pragma once

#include "platform/store/drivers/driver.h"

#include <optional>

namespace talvs::store {

/// Locks on the bytes of a file, which the operating system (or the file server) drops when their holder dies.
/// They belong to this object rather than to the process. The file holds nothing but its identity, a number that the
/// database records, and only makeLockFile() and claimLockFile() make it: a workstation that made a missing file
/// again would grant the locks that the running ones hold in the file that was deleted.
///
/// A lock on a file that is no longer the directory's keeps nobody out, so once the file has been deleted or replaced
/// this object grants no lock and answers no question until the workstation starts again.
class LockFile : public LockSpace {
public:
    explicit LockFile(std::filesystem::path path) : path_(std::move(path)) {}
    LockFile(const LockFile&) = delete;
    ~LockFile() override;

    bool tryLock(LockKey key) override;
    void unlock(LockKey key) noexcept override;
    std::vector<LockKey> heldElsewhere(LockKey first, LockKey last) override;
    const std::filesystem::path* file() const override { return &path_; }
    void open(std::int64_t identity) override;

private:
    int descriptor();
    /// Throws unless the open file is still the one that the directory names.
    void requireCurrent();

    std::filesystem::path path_;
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
