#pragma once

#include "platform/store/drivers/driver.h"

#include <optional>

namespace talvs::store {

/// Locks on the bytes of an empty file, which the operating system (or the file server) drops when their holder dies.
/// They belong to this object rather than to the process. The file is made when first needed.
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

private:
    int file();
    /// Throws unless the open file is still the one that the directory names.
    void requireCurrent();

    std::filesystem::path path_;
    std::optional<int> file_;
};

} // namespace talvs::store
