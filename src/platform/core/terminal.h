#pragma once

namespace talvs {

/// Whether standard input is a person's keyboard rather than a file or a pipe.
bool inputIsTerminal();

/// While one lives, the terminal does not show what is typed.
class UnseenTyping {
public:
    UnseenTyping();
    UnseenTyping(const UnseenTyping&) = delete;
    ~UnseenTyping();
};

} // namespace talvs
