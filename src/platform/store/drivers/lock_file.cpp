// The only file of the store that knows the operating system: it needs POSIX open file description locks.

#include "platform/store/drivers/lock_file.h"

#include "platform/core/files.h"
#include "platform/store/drivers/trouble.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <random>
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

StoreError missing(const std::filesystem::path& path)
{
    return storeError(Trouble::LocksMissing, path.parent_path().string());
}

/// More than the digits of any identity, so that a longer content is not taken for one.
constexpr std::size_t longestContent = 24;

std::string contentOf(std::int64_t identity)
{
    return std::to_string(identity) + "\n";
}

/// The identity that the open file holds; nothing when it holds none.
std::optional<std::int64_t> identityIn(int file, const std::filesystem::path& path)
{
    char content[longestContent];
    const ssize_t size = pread(file, content, sizeof content, 0);
    if (size < 0)
        throw failure(path);
    const std::string_view text(content, static_cast<std::size_t>(size));
    if (!text.ends_with('\n'))
        return std::nullopt;
    std::int64_t identity = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size() - 1, identity);
    if (error != std::errc() || end != text.data() + text.size() - 1 || identity <= 0)
        return std::nullopt;
    return identity;
}

std::int64_t newIdentity()
{
    std::random_device source;
    return std::uniform_int_distribution<std::int64_t>(1, std::int64_t(1) << 62)(source);
}

} // namespace

std::int64_t makeLockFile(const std::filesystem::path& path)
{
    const std::int64_t identity = newIdentity();
    writeLockFile(path, identity);
    return identity;
}

void writeLockFile(const std::filesystem::path& path, std::int64_t identity)
{
    writeFile(path, contentOf(identity));
}

std::int64_t claimLockFile(const std::filesystem::path& path)
{
    constexpr mode_t everybody = 0666;
    const struct Closing {
        int file;
        ~Closing()
        {
            if (file >= 0)
                close(file);
        }
    } opened{::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, everybody)};
    const int file = opened.file;
    if (file < 0)
        throw failure(path);
    if (const std::optional<std::int64_t> identity = identityIn(file, path))
        return *identity;
    // Written in place, so that the workstations that have it open keep their locks.
    const std::int64_t identity = newIdentity();
    const std::string content = contentOf(identity);
    if (ftruncate(file, 0) != 0 || pwrite(file, content.data(), content.size(), 0) != ssize_t(content.size()) ||
        fsync(file) != 0)
        throw failure(path);
    return identity;
}

LockFile::~LockFile()
{
    if (file_)
        close(*file_);
}

int LockFile::descriptor()
{
    if (!file_) {
        const int opened = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
        if (opened < 0)
            throw errno == ENOENT ? missing(path_) : failure(path_);
        file_ = opened;
    }
    return *file_;
}

void LockFile::open(std::int64_t identity)
{
    if (identityIn(descriptor(), path_) != identity)
        throw missing(path_);
}

void LockFile::requireCurrent()
{
    struct stat open {};
    struct stat named {};
    if (fstat(descriptor(), &open) != 0)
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
    if (fcntl(descriptor(), F_OFD_SETLK, &range) != 0) {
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
        if (fcntl(descriptor(), F_OFD_GETLK, &range) != 0)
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
