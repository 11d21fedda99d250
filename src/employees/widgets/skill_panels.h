#pragma once

#include "data/skill_catalogue.h"
#include "platform/forms/kit.h"

// The controls of the skill screens. They work over an employee's rows and over a job order's criteria alike.
namespace talvs::employees {

/// The ticks, counts or speed tests of one group of the catalogue, bound to a cursor over FixedSkills. `first`, when
/// given, is attached to the group's first box.
Item skillControls(AnyCursor& skills, const SkillGroup& group, int across = 1,
                   std::string SkillItem::*caption = &SkillItem::caption, Handle* first = nullptr);

/// The caption and the ten items of one section (from 0) of a cursor over TickedScreen. An unused item shows dashes.
LiveText customSectionCaption(AnyCursor& screen, int section);
Item customSectionItems(AnyCursor& screen, int section);
/// Moves among custom screens without wrapping, and says so when there are none.
Navigator customScreenNavigator(AnyCursor& screens);

/// A cursor over TestScores, whose scores are edited in place.
Grid testScoresGrid(AnyCursor& scores, const std::string& nameHeading);

} // namespace talvs::employees
