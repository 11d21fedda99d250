#pragma once

#include "platform/store/drivers/lock_file.h"
#include "support/child_process.h"

#include <fcntl.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace talvs {

/// Bytes of a file, held exclusively or shared. `length` 0 is all the rest of the file.
struct HeldBytes {
    std::filesystem::path file;
    off_t first = store::startingByte;
    off_t length = 1;
    short type = F_WRLCK;
};

/// A process stopped while it holds bytes of files, as a workstation stopped in the few milliseconds of its start, or
/// hung on the file server, holds the byte of the database file that starters take in turn. It holds them until it is
/// killed.
class StoppedHolder : public ChildProcess {
public:
    explicit StoppedHolder(const std::vector<HeldBytes>& holds)
        : ChildProcess([&](const Tell& tell) {
              for (const HeldBytes& held : holds) {
                  const int opened = ::open(held.file.c_str(), O_RDWR | O_CLOEXEC);
                  struct flock range = {
                      .l_type = held.type, .l_whence = SEEK_SET, .l_start = held.first, .l_len = held.length};
                  if (opened < 0 || fcntl(opened, F_OFD_SETLK, &range) != 0)
                      throw std::runtime_error("cannot hold the bytes of " + held.file.string());
              }
              tell("holding");
              raise(SIGSTOP);
              pause();
          })
    {
        if (heard() != "holding")
            throw std::runtime_error("the stopped process holds nothing");
    }
};

/// Whether any process holds a lock on a byte of `file` from `first` on.
inline bool anythingHeldIn(const std::filesystem::path& file, off_t first = 0)
{
    const int opened = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    struct flock range = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = first, .l_len = 0};
    const bool asked = opened >= 0 && fcntl(opened, F_OFD_GETLK, &range) == 0;
    if (opened >= 0)
        close(opened);
    if (!asked)
        throw std::runtime_error("cannot ask who holds " + file.string());
    return range.l_type != F_UNLCK;
}

} // namespace talvs
