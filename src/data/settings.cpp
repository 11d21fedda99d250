#include "data/settings.h"

namespace talvs {

void renameSettings(const Database& db, std::span<const RenamedSetting> renames)
{
    db.transaction([&] {
        for (const RenamedSetting& rename : renames) {
            const std::string from(rename.from);
            const std::optional<Value> value = db.readSetting(from);
            if (!value)
                continue;
            if (const std::string to(rename.to); !db.readSetting(to))
                db.writeSetting(to, *value);
            db.removeSetting(from);
        }
    });
}

} // namespace talvs
