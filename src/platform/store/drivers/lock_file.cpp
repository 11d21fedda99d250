// The only file of the store that knows the operating system: it needs POSIX open file description locks.

#include "platform/store/drivers/lock_file.h"

#include "platform/core/files.h"
#include "platform/store/drivers/trouble.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

namespace talvs::store {
namespace {

struct flock bytes(short type, LockKey first, LockKey last)
{
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = first, .l_len = last - first + 1};
}

/// Held shared in a lock file by every workstation that has it open. No key is 0.
constexpr LockKey presentKey = 0;

/// Held shared by every workstation that has the database open with a lock file of that identity. Two identities
/// that share a byte only make the check stricter.
LockKey presenceByte(std::int64_t identity)
{
    constexpr std::int64_t presenceBytes = std::int64_t(1) << 32;
    return pastTheDatabase + 1 + identity % presenceBytes;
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

/// Takes a lock on one byte; false when another holds it.
bool lockByte(int file, short type, LockKey byte, const std::filesystem::path& path)
{
    struct flock range = bytes(type, byte, byte);
    while (fcntl(file, F_OFD_SETLK, &range) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EACCES)
            throw failure(path);
        return false;
    }
    return true;
}

using Deadline = std::chrono::steady_clock::time_point;

/// The same, waiting for the one that holds it until `deadline` at the latest: a workstation that was stopped or
/// hangs on the file server holds it for as long as that lasts. The system waits for a lock only without a bound, so
/// this asks again, ever less often.
bool awaitByte(int file, short type, LockKey byte, const std::filesystem::path& path, Deadline deadline)
{
    constexpr std::chrono::milliseconds longestPause{20};
    std::chrono::milliseconds pause{1};
    while (!lockByte(file, type, byte, path)) {
        const Deadline now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, longestPause);
    }
    return true;
}

void unlockByte(int file, LockKey byte) noexcept
{
    struct flock range = bytes(F_UNLCK, byte, byte);
    fcntl(file, F_OFD_SETLK, &range);
}

/// Whether another open file than this one holds a lock on any byte from `first` to `last`.
bool heldElsewhereIn(int file, LockKey first, LockKey last, const std::filesystem::path& path)
{
    struct flock range = bytes(F_WRLCK, first, last);
    if (fcntl(file, F_OFD_GETLK, &range) != 0)
        throw failure(path);
    return range.l_type != F_UNLCK;
}

/// Closes a descriptor at the end of its scope, unless it is kept.
struct Closing {
    explicit Closing(int opened) : file(opened) {}
    Closing(const Closing&) = delete;
    ~Closing()
    {
        if (file >= 0)
            close(file);
    }
    int keep() { return std::exchange(file, -1); }

    int file;
};

/// A file as the system knows it, whatever the name it goes by.
using FileKey = std::pair<dev_t, ino_t>;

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
    const Closing opened{::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, everybody)};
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

/// The database file, opened once in a process for all of its connections, on whose bytes past the database the
/// workstations show that they have it open. Closing a descriptor of a file drops every POSIX lock that the process
/// holds on it, SQLite's among them, so this one is closed only once no connection of the process has the file open.
class DatabaseFile {
public:
    /// The connections of the process that opened a lock file of one identity, and which file that is.
    struct Joined {
        int connections = 0;
        FileKey lockFile;
    };

    static std::shared_ptr<DatabaseFile> of(const std::filesystem::path& path);
    DatabaseFile(const std::filesystem::path& path, int file, FileKey key)
        : path_(path), file_(file), key_(key), owner_(getpid())
    {
    }
    DatabaseFile(const DatabaseFile&) = delete;
    ~DatabaseFile();

    const std::filesystem::path& path() const { return path_; }
    int descriptor() const { return file_; }

    /// The process's threads start one at a time, for they share the descriptor, and the system keeps apart only
    /// what different open files hold.
    std::timed_mutex starting;
    std::map<std::int64_t, Joined> joined;

private:
    struct Opened {
        std::mutex mutex;
        std::map<FileKey, std::weak_ptr<DatabaseFile>> files;
    };
    static Opened& opened()
    {
        static auto* const all = new Opened; // outlives whatever closes its databases at exit
        return *all;
    }

    std::filesystem::path path_;
    int file_;
    FileKey key_;
    /// A process that forks hands its descriptors to the child, whose own connections open the file again.
    pid_t owner_;
};

std::shared_ptr<DatabaseFile> DatabaseFile::of(const std::filesystem::path& path)
{
    struct stat named {};
    if (stat(path.c_str(), &named) != 0)
        throw errno == ENOENT ? storeError(Trouble::Missing, path.parent_path().string()) : failure(path);
    const FileKey key{named.st_dev, named.st_ino};
    Opened& all = opened();
    const std::lock_guard one(all.mutex);
    std::weak_ptr<DatabaseFile>& known = all.files[key];
    if (const std::shared_ptr<DatabaseFile> file = known.lock(); file && file->owner_ == getpid())
        return file;
    int file = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); // it can still be read
    if (file < 0)
        throw failure(path);
    const auto made = std::make_shared<DatabaseFile>(path, file, key);
    known = made;
    return made;
}

DatabaseFile::~DatabaseFile()
{
    if (owner_ != getpid())
        return;
    Opened& all = opened();
    {
        const std::lock_guard one(all.mutex);
        if (const auto known = all.files.find(key_); known != all.files.end() && known->second.expired())
            all.files.erase(known);
    }
    close(file_);
}

UnusedLockFile::UnusedLockFile(const std::filesystem::path& path, const std::filesystem::path& database,
                               std::optional<std::int64_t> identity)
{
    const StoreError inUse = storeError(Trouble::LocksInUse, path.parent_path().string());
    if (identity) {
        const std::shared_ptr<DatabaseFile> shared = DatabaseFile::of(database);
        const LockKey presence = presenceByte(*identity);
        if (heldElsewhereIn(shared->descriptor(), presence, presence, database))
            throw inUse;
    }
    Closing opened{::open(path.c_str(), O_RDWR | O_CLOEXEC)};
    if (opened.file < 0) {
        if (errno == ENOENT)
            return;
        throw failure(path);
    }
    // Every workstation that has the file open holds its first byte, which keeps those that start out. Any lock on
    // the rest of it is also one that a workstation holds.
    if (!lockByte(opened.file, F_WRLCK, presentKey, path))
        throw inUse;
    struct flock anything = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0};
    if (fcntl(opened.file, F_OFD_GETLK, &anything) != 0)
        throw failure(path);
    if (anything.l_type != F_UNLCK)
        throw inUse;
    file_ = opened.keep();
}

UnusedLockFile::~UnusedLockFile()
{
    if (file_)
        close(*file_);
}

LockFile::LockFile(std::filesystem::path path, const std::filesystem::path& database)
    : path_(std::move(path)), database_(DatabaseFile::of(database))
{
}

LockFile::~LockFile()
{
    if (joined_) {
        const std::lock_guard inTurn(database_->starting);
        DatabaseFile::Joined& joined = database_->joined.at(*joined_);
        if (--joined.connections == 0) {
            unlockByte(database_->descriptor(), presenceByte(*joined_));
            database_->joined.erase(*joined_);
        }
    }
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
    if (!joined_)
        join(identity);
}

void LockFile::join(std::int64_t identity)
{
    DatabaseFile& database = *database_;
    const int shared = database.descriptor();
    // Another workstation's start takes a few milliseconds, unless it was stopped in the middle of it: then this one
    // gives up after as long as it would wait for a busy database, holding nothing.
    const Deadline deadline = std::chrono::steady_clock::now() + busyPatience;
    const auto busy = [&] { return storeError(Trouble::StartBusy, database.path().parent_path().string()); };
    const std::unique_lock inTurn(database.starting, deadline);
    if (!inTurn.owns_lock())
        throw busy();
    // A database that may only be read is open for reading, which can hold the byte only shared: then at least
    // those that can write start apart from it.
    const bool writable = (fcntl(shared, F_GETFL) & O_ACCMODE) == O_RDWR;
    if (!awaitByte(shared, writable ? F_WRLCK : F_RDLCK, startingByte, database.path(), deadline))
        throw busy();
    const struct Starting {
        int file;
        ~Starting() { unlockByte(file, startingByte); }
    } starting{shared};

    // Refused while talvs-init puts a new file in its place.
    if (!lockByte(descriptor(), F_RDLCK, presentKey, path_))
        throw storeError(Trouble::Busy, path_.parent_path().string());
    try {
        struct stat own {};
        if (fstat(descriptor(), &own) != 0)
            throw failure(path_);
        DatabaseFile::Joined& joined = database.joined[identity];
        const bool processElsewhere = joined.connections > 0 && joined.lockFile != FileKey{own.st_dev, own.st_ino};
        const bool othersElsewhere =
            heldElsewhereIn(shared, presenceByte(identity), presenceByte(identity), database.path()) &&
            !heldElsewhereIn(descriptor(), presentKey, presentKey, path_);
        if (!isCurrent() || processElsewhere || othersElsewhere)
            throw missing(path_);
        // No workstation holds it alone, but another program may.
        if (joined.connections == 0) {
            if (!awaitByte(shared, F_RDLCK, presenceByte(identity), database.path(), deadline))
                throw busy();
            joined.lockFile = {own.st_dev, own.st_ino};
        }
        ++joined.connections;
        joined_ = identity;
    } catch (...) {
        unlockByte(descriptor(), presentKey);
        throw;
    }
}

bool LockFile::isCurrent()
{
    struct stat open {};
    struct stat named {};
    if (fstat(descriptor(), &open) != 0)
        throw failure(path_);
    const bool found = stat(path_.c_str(), &named) == 0;
    if (!found && errno != ENOENT)
        throw failure(path_);
    return found && open.st_nlink > 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void LockFile::requireCurrent()
{
    if (!isCurrent())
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
