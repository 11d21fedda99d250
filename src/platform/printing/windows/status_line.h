#pragma once

#include <QLabel>

#include <functional>

namespace talvs::printing {

/// The line at the foot of the preview and the designer that says what was done or what went wrong.
class StatusLine : public QLabel {
public:
    StatusLine();

    void tell(const std::string& news);
    void complain(const std::string& problem);
    /// Runs the action, complains of what it throws, and returns whether it succeeded.
    bool attempt(const std::function<void()>& action);
};

} // namespace talvs::printing
