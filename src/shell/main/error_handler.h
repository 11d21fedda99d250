#pragma once

#include "platform/forms/messages.h"

namespace talvs {

class Workstation;

/// `talverrprg`. While it lives, an unexpected error is written to the error log and shown, and the user chooses
/// between going on and `quit`.
class ErrorHandler {
public:
    ErrorHandler(const Workstation& station, std::function<void()> quit);
    ErrorHandler(const ErrorHandler&) = delete;
    ~ErrorHandler();

private:
    void handle(const Failure& failure);

    const Workstation& station_;
    std::function<void()> quit_;
    std::function<void(const Failure&)> previous_;
    bool showing_ = false;
};

} // namespace talvs
