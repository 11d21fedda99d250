#pragma once

#include "platform/desktop/desktop.h"

namespace talvs {

/// While it lives, nothing is really opened: it notes what the program hands to other programs.
class FakeDesktop {
public:
    FakeDesktop();
    ~FakeDesktop();
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    /// From now on no program takes anything.
    void removePrograms() { hasPrograms_ = false; }

    /// The files and addresses that were opened, in order.
    const std::vector<std::string>& opened() const { return opened_; }
    /// The opened drafts, read back from their files: lines end in LF, and attachments are bare names.
    std::vector<MailDraft> mails() const;
    /// The opened appointments, read back from their files: lines end in LF.
    std::vector<Appointment> appointments() const;

private:
    Opener previous_;
    bool hasPrograms_ = true;
    std::vector<std::string> opened_;
};

} // namespace talvs
