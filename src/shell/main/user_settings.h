#pragma once

#include "shell/home.h"

// The two dialogs behind the log-in in which a user sets this workstation up.
namespace talvs {

inline constexpr auto notAnAgency = "Directory does not contain appropriate data files!";
inline constexpr auto invalidDirectory = "Directory Not Valid!";

/// Whether a typed or chosen folder is an agency's data directory.
bool holdsAgency(const Database& home, const std::string& directory);
/// Says that a folder is not.
void complainOfDirectory();

/// `talv1stdata`: the data directory and the documents folder. `offered` stands in for a directory not yet stored.
void editDirectories(const Database& home, const std::string& user, const std::string& offered);
/// `talv1stkeys`: the texts that the function keys type, and the typing speed.
void editKeyTexts(const Database& home, const std::string& user);

/// Makes the user's typing speed the double-click interval, and the pause that ends a search by first letters.
void applyTypingSpeed(const Mrdirc& settings);

} // namespace talvs
