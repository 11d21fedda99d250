#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace talvs {

/// Something that should not have happened. The action guard logs it with the place that threw it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::source_location where = std::source_location::current())
        : std::runtime_error(message), where_(where)
    {
    }

    const std::source_location& where() const { return where_; }

private:
    std::source_location where_;
};

/// An expected problem, worded for the user. The action guard shows it in a message box and logs nothing.
class Refusal : public Error {
public:
    explicit Refusal(const std::string& message, std::string title = {},
                     std::source_location where = std::source_location::current())
        : Error(message, where), title_(std::move(title))
    {
    }

    const std::string& title() const { return title_; }

private:
    std::string title_;
};

} // namespace talvs
