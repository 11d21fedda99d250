#pragma once

#include "clerk.h"
#include "shell/screen_call.h"
#include "shell/screen_key.h"
#include "support/driver.h"

namespace talvs::nothing_lost {

using Work = std::function<void(Clerk&)>;

/// Where the user finds a posting. Its questions are answered by clicks too.
struct Way {
    ScreenKey<> screen;
    std::vector<std::string> approach; // what is clicked first
    /// The button, and the answers up to the posting; none when opening the screen is the posting, as with a menu
    /// entry that runs at once.
    std::vector<std::string> button;
    /// For a screen that needs arguments: the opening, made when the test runs, in place of `screen`.
    std::function<ScreenCall(const Database&)> call;
    /// What the user does after the approach beyond clicks: picks rows and types.
    std::function<void(Driver&)> fill = {};
    /// What posts when it is more than clicks, as typing into a grid's cell; in place of `button`.
    std::function<void(Driver&)> act = {};
};

struct Posting {
    const char* name;
    std::vector<Work> preparation;
    /// What the button calls.
    Work press;
    Way way;
    /// Some of the tables that it writes, which show that the agency gives it its full work.
    std::vector<std::string> writes;
    /// The named lock that keeps it apart from itself and its kin, if it takes one.
    const LockName* lock = nullptr;
};

/// An area's postings, declared once at namespace scope in `tests/<area>/week/postings.cpp`, which joins them to
/// postings() as the program starts. They are made when a test first asks for them, after every table, lock and screen
/// key of the program exists.
///
///     const AreaPostings payablesPostings{[] { return std::vector<Posting>{{.name = "ApChecks", ...}}; }};
class AreaPostings {
public:
    explicit AreaPostings(std::function<std::vector<Posting>()> make);
    AreaPostings(const AreaPostings&) = delete;
    AreaPostings& operator=(const AreaPostings&) = delete;
};

/// The postings of every area, by name. Two of one name stop the tests.
std::vector<Posting> postings();

inline void PrintTo(const Posting& posting, std::ostream* out)
{
    *out << posting.name;
}

} // namespace talvs::nothing_lost
