/*
 * Opens the small database that a workstation keeps for itself and looks after its rows of user
 * settings. The other functions expect a database that openHome has already created or upgraded.
 */
#include "shell/home.h"

#include "data/web_download.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs {

const Table<Mrdirc> mrdirc{"mrdirc"};
const Table<Errorlog> errorlog{"errorlog"};
const Table<Arsrch> arsrch{"arsrch"};

Database openHome(const std::filesystem::path& folder)
{
    static const Schema schema{.tables = {&mrdirc, &errorlog, &arsrch, &master_table, &skills_table, &cities_table}};
    makeFolder(folder);
    if (!Database::existsIn(folder))
        return Database::create(folder, schema);

    const Database home = Database::open(folder, schema);
    if (home.needsUpgrade()) {
        // The upgrade and the renaming succeed or fail together. Otherwise a failure between them
        // could leave a database that no longer asks for an upgrade but still has the old setting
        // names.
        home.transaction([&] {
            home.upgrade();
            renameSettings(home, renamedSettings);
        });
    }
    return home;
}

Mrdirc settingsOf(const Database& home, std::string_view user)
{
    // Brings "kim " and "KIM" to the same row.
    const std::string name = upper(trimmed(user));
    if (const std::optional<Mrdirc> known = home.find(mrdirc, &Mrdirc::username, name))
        return *known;
    return home.insert(mrdirc, {.username = name, .work = "0.5"});
}

void offerLogIn(const Database& home, std::string_view user, const std::filesystem::path& directory)
{
    Mrdirc settings = settingsOf(home, user);
    // Made absolute so that the path still holds when the program is next started from another
    // folder.
    settings.path = std::filesystem::absolute(directory).string();
    // Writes the one column and leaves the user's other settings alone.
    home.overwrite(mrdirc, settings, {&Mrdirc::path});
    home.set(offeredUser, settings.username);
}

} // namespace talvs
