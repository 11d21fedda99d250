/*
 * Copies an AccrualSettings to and from the stored settings through one table that pairs a stored
 * name with a member pointer. Saving and restoring both walk that table, so a new setting needs
 * just one entry to be handled in both directions. The member's type selects the variant
 * alternative, and with it the type of the Setting that is read or written.
 */
#include "benefits/saved_settings.h"

#include "data/settings.h"

#include <variant>

namespace talvs::benefits {
namespace {

using Member = std::variant<std::string AccrualSettings::*, Decimal AccrualSettings::*, bool AccrualSettings::*,
                            std::int64_t AccrualSettings::*, Date AccrualSettings::*>;

struct Stored {
    const char* name; // after the kind's "vac" or "sik"
    Member setting;
};

// These names are the stored keys. Renaming one leaves the value saved under the old name unread.
const std::vector<Stored> storedValues{
    {"maxhrs", &AccrualSettings::maxhrs},     {"ui", &AccrualSettings::ui},
    {"start", &AccrualSettings::astartdate},  {"end", &AccrualSettings::aenddate},
    {"hrs1", &AccrualSettings::hrs1stday},    {"hrs2", &AccrualSettings::hrs2nd},
    {"hrs3", &AccrualSettings::hrs3rd},       {"rch1", &AccrualSettings::reached1},
    {"rch2", &AccrualSettings::reached2},     {"rch3", &AccrualSettings::reached3},
    {"earn1", &AccrualSettings::earned1},     {"earn2", &AccrualSettings::earned2},
    {"earn3", &AccrualSettings::earned3},     {"usestart", &AccrualSettings::usestartdate},
    {"useend", &AccrualSettings::useenddate}, {"requal", &AccrualSettings::hrstorequal},
    {"useskip", &AccrualSettings::useskip},   {"skipdays", &AccrualSettings::skipdays},
    {"hrsday", &AccrualSettings::hrsperday},  {"then1", &AccrualSettings::then1},
    {"then2", &AccrualSettings::then2},
};

// The unnamed last parameter serves only to deduce T from the member pointer.
template <class T>
Setting<T> settingOf(Kind kind, const Stored& stored, T AccrualSettings::*)
{
    return {std::string(kind == Kind::Vacation ? vacationRules : sickPayRules) + stored.name};
}

} // namespace

void saveSettings(const Database& db, Kind kind, const AccrualSettings& settings)
{
    db.transaction([&] {
        for (const Stored& stored : storedValues)
            std::visit([&](auto member) { db.set(settingOf(kind, stored, member), settings.*member); }, stored.setting);
    });
}

bool restoreSettings(const Database& db, Kind kind, AccrualSettings& settings)
{
    // A rule that was never saved keeps its value, but the two date limits are off unless saved on.
    AccrualSettings restored = settings;
    restored.usestartdate = false;
    restored.useenddate = false;
    bool found = false;
    db.reading([&] {
        for (const Stored& stored : storedValues) {
            std::visit(
                [&](auto member) {
                    // A setting without a saved value is skipped, so it keeps the caller's value,
                    // or false for the two switches cleared above.
                    if (const auto value = saved(db, settingOf(kind, stored, member))) {
                        restored.*member = *value;
                        found = true;
                    }
                },
                stored.setting);
        }
    });
    // Working on a copy keeps the cleared switches away from the caller's settings when nothing at
    // all was saved.
    if (found)
        settings = restored;
    return found;
}

} // namespace talvs::benefits
