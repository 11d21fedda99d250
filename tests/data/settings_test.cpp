/*
 * Covers how a renamed setting carries its saved value along, and how a setting without a saved
 * value reads. renameSettings gets pairs of old and new name and works directly on the fixture's
 * database; afterwards db.get shows the value, and saved shows whether a name still has one.
 */
#include "data/settings.h"
#include "support/agency.h"

namespace talvs {
namespace {

using Settings = AgencyTest;

const Setting<std::string> oldName{"old.name"};
const Setting<std::string> newName{"new.name"};
const Setting<std::string> lastName{"newest.name"};

TEST_F(Settings, ARenamedSettingKeepsTheCompanysValue)
{
    db.set(oldName, "kept");
    const std::array<RenamedSetting, 1> renames{{{"old.name", "new.name"}}};
    renameSettings(db, renames);

    EXPECT_EQ(db.get(newName), "kept");
    EXPECT_FALSE(saved(db, oldName)) << "the old name is gone";

    // The old name is gone by now, and its absence must not clear the value under the new name.
    renameSettings(db, renames);
    EXPECT_EQ(db.get(newName), "kept") << "a second upgrade changes nothing";
}

TEST_F(Settings, AValueUnderTheNewNameWinsAndTheOldIsDropped)
{
    db.set(oldName, "stale");
    db.set(newName, "current");
    renameSettings(db, std::array<RenamedSetting, 1>{{{"old.name", "new.name"}}});

    EXPECT_EQ(db.get(newName), "current");
    EXPECT_FALSE(saved(db, oldName));
}

TEST_F(Settings, ANameThatChangedTwiceReachesTheLatest)
{
    db.set(oldName, "kept");
    // The pairs run in order: the first brings "kept" to new.name, where the second picks it up.
    renameSettings(db, std::array<RenamedSetting, 2>{{{"old.name", "new.name"}, {"new.name", "newest.name"}}});

    EXPECT_EQ(db.get(lastName), "kept");
    EXPECT_FALSE(saved(db, oldName));
    EXPECT_FALSE(saved(db, newName));
}

TEST_F(Settings, ANeverSetSettingIsNotSavedAndReadsAsItsFallback)
{
    const Setting<std::int64_t> colour{"month_colors.test", 0x00FF00};
    EXPECT_FALSE(saved(db, colour));
    EXPECT_EQ(db.get(colour), 0x00FF00);

    // Zero differs from the fallback 0x00FF00, so a saved zero cannot be mistaken for a setting
    // without a value.
    db.set(colour, 0);
    EXPECT_EQ(saved(db, colour), 0) << "saved even when it is the empty value";
}

} // namespace
} // namespace talvs
