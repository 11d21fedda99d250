#include "benefits/saved_settings.h"

#include <variant>

namespace talvs::benefits {
namespace {

using Member = std::variant<std::string AccrualSettings::*, Decimal AccrualSettings::*, bool AccrualSettings::*,
                            std::int64_t AccrualSettings::*, Date AccrualSettings::*>;

struct Stored {
    const char* name; // after the kind's "vac" or "sik"
    Member setting;
};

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

std::string settingName(Kind kind, const Stored& stored)
{
    return std::string(kind == Kind::Vacation ? "vacmem.vac" : "sikmem.sik") + stored.name;
}

} // namespace

void saveSettings(const Database& db, Kind kind, const AccrualSettings& settings)
{
    db.transaction([&] {
        for (const Stored& stored : storedValues)
            std::visit([&](auto member) { db.writeSetting(settingName(kind, stored), Value(settings.*member)); },
                       stored.setting);
    });
}

bool restoreSettings(const Database& db, Kind kind, AccrualSettings& settings)
{
    std::vector<std::optional<Value>> values;
    db.reading([&] {
        for (const Stored& stored : storedValues)
            values.push_back(db.readSetting(settingName(kind, stored)));
    });
    if (std::ranges::none_of(values, [](const std::optional<Value>& value) { return value.has_value(); }))
        return false;
    settings.usestartdate = false;
    settings.useenddate = false;
    for (std::size_t at = 0; at < storedValues.size(); ++at) {
        if (values[at]) {
            std::visit(
                [&](auto member) {
                    using T = std::remove_cvref_t<decltype(settings.*member)>;
                    settings.*member = values[at]->as<T>();
                },
                storedValues[at].setting);
        }
    }
    return true;
}

} // namespace talvs::benefits
