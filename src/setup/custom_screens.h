#pragma once

#include "data/skill_screens.h"
#include "platform/desktop/desktop.h"
#include "platform/printing/report.h"

// Adding, printing and mailing the agency's own skill screens.
namespace talvs::setup {

/// Adds a blank screen. Throws Refusal when another workstation has taken the letter meanwhile.
Jskill addCustomScreen(const Database& db, const std::string& letter);

/// The layout `nEQUERY` over the screen's sections that have a caption or an item.
Report checkList(const Jskill& screen);

/// Writes the screen into `folder` as a table file, and returns the mail that asks the online application service to
/// offer it to applicants.
MailDraft applicationRequest(const Database& db, const Jskill& screen, const std::filesystem::path& folder);

} // namespace talvs::setup
