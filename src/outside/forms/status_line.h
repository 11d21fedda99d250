#pragma once

#include "platform/core/progress.h"

#include <chrono>
#include <string>

namespace talvs {
class Form;
}

namespace talvs::outside {

/// Progress shown as the screen's own status text, "Record 3 of 40", repainted a few times a second.
class StatusLine : public Progress {
public:
    StatusLine(Form& form, std::string& text) : form_(form), text_(text) {}
    ~StatusLine() override;

    void phase(const std::string& caption, std::size_t steps = 0) override;
    void step() override;

private:
    void show(bool now);

    Form& form_;
    std::string& text_;
    std::string caption_;
    std::size_t done_ = 0;
    std::size_t steps_ = 0;
    std::chrono::steady_clock::time_point shown_{};
};

} // namespace talvs::outside
