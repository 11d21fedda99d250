// The only file of the store that knows the operating system: it needs POSIX open file description locks.

#include "platform/store/drivers/lock_file.h"

#include "platform/store/drivers/trouble.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace talvs::store {
namespace {

struct flock bytes(short type, LockKey first, LockKey last)
{
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = first, .l_len = last - first + 1};
}

StoreError failure(const std::filesystem::path& path)
{
    const int code = errno;
    const Trouble trouble = code == EACCES || code == EROFS || code == EPERM ? Trouble::ReadOnly
                            : code == ENOSPC                                 ? Trouble::Full
                                                                             : Trouble::Disk;
    return storeError(trouble, path.parent_path().string(), std::generic_category().message(code));
}

} // namespace

LockFile::~LockFile()
{
    if (file_)
        close(*file_);
}

int LockFile::file()
{
    if (!file_) {
        constexpr mode_t everybody = 0666;
        const int opened = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, everybody);
        if (opened < 0)
            throw failure(path_);
        file_ = opened;
    }
    return *file_;
}

void LockFile::requireCurrent()
{
    struct stat open {};
    struct stat named {};
    if (fstat(file(), &open) != 0)
        throw failure(path_);
    const bool found = stat(path_.c_str(), &named) == 0;
    if (!found && errno != ENOENT)
        throw failure(path_);
    const bool same = found && open.st_nlink > 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
    if (!same)
        throw storeError(Trouble::LocksReplaced, path_.parent_path().string());
}

bool LockFile::tryLock(LockKey key)
{
    struct flock range = bytes(F_WRLCK, key, key);
    if (fcntl(file(), F_OFD_SETLK, &range) != 0) {
        if (errno != EAGAIN && errno != EACCES)
            throw failure(path_);
        requireCurrent(); // a holder in a file that is gone says nothing either
        return false;
    }
    // Looked at once the lock is held, so that a file replaced a moment before cannot slip by.
    try {
        requireCurrent();
    } catch (...) {
        unlock(key);
        throw;
    }
    return true;
}

void LockFile::unlock(LockKey key) noexcept
{
    struct flock range = bytes(F_UNLCK, key, key);
    fcntl(*file_, F_OFD_SETLK, &range);
}

std::vector<LockKey> LockFile::heldElsewhere(LockKey first, LockKey last)
{
    // The system names just one lock that is in the way, so what lies on either side of it is asked about again.
    requireCurrent();
    std::vector<LockKey> held;
    std::vector<std::pair<LockKey, LockKey>> unexplored{{first, last}};
    while (!unexplored.empty()) {
        const auto [from, to] = unexplored.back();
        unexplored.pop_back();
        if (from > to)
            continue;
        struct flock range = bytes(F_WRLCK, from, to);
        if (fcntl(file(), F_OFD_GETLK, &range) != 0)
            throw failure(path_);
        if (range.l_type == F_UNLCK)
            continue;
        if (range.l_len == 0) // all the rest of the file: some other program, such as a backup, has hold of it
            throw storeError(Trouble::Busy, path_.parent_path().string());
        const LockKey lowest = std::max<LockKey>(from, range.l_start);
        const LockKey highest = std::min<LockKey>(to, range.l_start + range.l_len - 1);
        for (LockKey key = lowest; key <= highest; ++key)
            held.push_back(key);
        unexplored.insert(unexplored.end(), {{from, lowest - 1}, {highest + 1, to}});
    }
    return held;
}

} // namespace talvs::store
