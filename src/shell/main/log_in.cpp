/*
 * Logs a user in to a data directory and sets up the workstation to match. Building the form takes
 * all rights away and loads the stored directory of the user offered. Continue then runs a fixed
 * order: check the directory, store it, open it, test the password, turn the workstation to it,
 * and grant the rights found. finish() has to follow exec(), because closing the form without
 * logging in still has to settle which data is open. The outcome is left in the Workstation, where
 * the rest of the shell reads it.
 */
#include "shell/main/log_in.h"

#include "data/company.h"
#include "data/schema.h"
#include "data/users.h"
#include "platform/forms/kit.h"
#include "platform/store/columns_present.h"
#include "shell/home.h"
#include "shell/main/branding.h"
#include "shell/main/user_settings.h"
#include "shell/main/windows.h"
#include "shell/workstation.h"

namespace talvs {
namespace {

constexpr int longestUserName = 25;

/// A directory that cannot be reached is something for the user to mend, not an error of the program.
Database openAgency(const std::filesystem::path& directory)
{
    try {
        const Database db = Database::open(directory, agencySchema());
        // Opening alone does not prove that the directory belongs to an agency; one in which no
        // column of datadict is present is refused as well.
        if (columnsPresent(db, datadict).empty())
            throw Refusal(notAnAgency, invalidDirectory);
        return db;
    } catch (const StoreError& error) {
        throw Refusal(error.what(), invalidDirectory);
    }
}

bool upgradeWanted()
{
    return confirm("All other users must be out of TALVS - If You Have Verified Exclusive Use, "
                   "PRESS OK or PRESS CANCEL To Update At Another Time",
                   "Your Data Structures Need To Be Updated");
}

std::filesystem::path documentsFolderOf(const Mrdirc& settings, const Database& db)
{
    // The user's own folder comes first. Otherwise it is Documents inside the data directory, made
    // on first use; one that already exists is no error.
    if (!settings.reso.empty())
        return settings.reso;
    const std::filesystem::path shared = db.directory() / "Documents";
    std::error_code ignored; // whoever writes a document there is told
    std::filesystem::create_directory(shared, ignored);
    return shared;
}

class LogInForm : public Form {
public:
    explicit LogInForm(Workstation& station)
        : Form("TALVS User Log In"),
          station_(station),
          user_(station.user.empty() ? station.home.get(offeredUser) : station.user)
    {
        // Comes before everything else, so that an earlier user's rights end even if this form is
        // then closed at once.
        admit(std::nullopt);
        if (!user_.empty())
            takeUser();

        setContents(Column{
            makeBanner(),
            Group{"", Fields{{"User Name", field(user_, &Mrdirc::username).upperCase().onLeave([this] { takeUser(); })},
                             {"Password", passwordBox()},
                             {"Directory",
                              field(directory_, &Mrdirc::path)
                                  .trimmed()
                                  .characters(40)
                                  .onReturn([this] { logIn(); })
                                  .as(directoryBox_),
                              Button{"&Select Data", [this] { selectData(); }}}}},
            Row{Button{"&Automatic Text Keys", [this] { editKeyTexts(station_.home, user_); }},
                Label{"Ver " + programVersion()}.tone(Tone::Muted), Stretch{},
                Button{"&Continue", [this] { logIn(); }}.primary()},
        });
        setOpeningSize(500, 0);
        // At the first log-in with a known name only the password is still wanted, so the cursor
        // starts there.
        if (!user_.empty() && !station.hasData())
            onOpen([this] { passwordBox_.focus(); });
    }

    /// After the close box, the workstation still turns to the directory shown, with no rights in it.
    bool finish()
    {
        // An accepted Continue has already done everything below.
        if (station_.loggedIn)
            return true;
        if (!checkDirectory())
            return false;
        // openDirectory() runs before turnTo() is entered. If it throws, the workstation keeps the
        // data it had, and the answer depends on whether it had any.
        guard("Log In", [this] { turnTo(openDirectory()); });
        return station_.hasData();
    }

private:
    Field passwordBox()
    {
        return field(password_, Unstored::LogIn)
            .password()
            .limit(longestPassword)
            .characters(longestUserName)
            .upperCase()
            .onReturn([this] { logIn(); })
            .as(passwordBox_);
    }

    // Makes the typed name the workstation's user and shows that user's stored directory. Only
    // lastused is named for writing, so the stored path is not touched here.
    void takeUser()
    {
        Mrdirc settings = settingsOf(station_.home, user_);
        settings.lastused = true;
        station_.home.overwrite(mrdirc, settings, {&Mrdirc::lastused});
        station_.user = settings.username;
        directory_ = settings.path;
    }

    void selectData()
    {
        // The dialog writes into the stored settings, not into directory_, so the path has to be
        // read back afterwards.
        editDirectories(station_.home, user_, directory_);
        directory_ = settingsOf(station_.home, user_).path;
        if (checkDirectory())
            passwordBox_.focus();
    }

    bool checkDirectory() const
    {
        const bool usable = holdsAgency(station_.home, directory_);
        if (!usable)
            complainOfDirectory();
        return usable;
    }

    void logIn()
    {
        if (!checkDirectory())
            return directoryBox_.focus();
        // The directory is stored before the password is tested, so it is remembered even when the
        // log-in fails.
        Mrdirc settings = settingsOf(station_.home, user_);
        settings.path = directory_;
        station_.home.overwrite(mrdirc, settings, {&Mrdirc::path});

        const Database db = openDirectory();
        // The exchange empties password_ while handing it over, so that a failed attempt leaves
        // nothing in the box.
        const std::optional<Identity> identity = authenticate(db, user_, std::exchange(password_, {}));
        // The order of the tests matters: nobody is asked about an upgrade before the password has
        // been accepted. Declining it lets the log-in go on.
        if (identity && db.needsUpgrade() && upgradeWanted()) {
            upgradeAgency(db, station_.home.directory());
            // Needed here because turnTo() skips useData() when the directory is already the
            // current one.
            station_.useData(db);
        }
        // The directory changes before the rights are set, and with a wrong password too; admit()
        // then receives no identity and leaves the user without rights.
        turnTo(db);
        admit(identity);
        if (identity)
            return accept();
        refresh();
        complain("That password is incorrect", "Please Try Again");
        passwordBox_.focus();
    }

    bool isCurrentDirectory() const
    {
        // Compares the folders themselves, not their spelling, so two paths to one folder count as
        // the same. A path that cannot be examined counts as different.
        std::error_code ignored;
        return station_.hasData() && std::filesystem::equivalent(directory_, station_.db().directory(), ignored);
    }

    /// No window of one agency stays open under the rights of another.
    Database openDirectory()
    {
        // The current directory keeps its open database and its windows. For another one, the new
        // database is opened first, so a directory that fails to open costs the user no windows.
        if (isCurrentDirectory())
            return station_.db();
        const Database db = openAgency(directory_);
        if (!closeWindows(station_, this))
            throw Refusal("Close the open windows before you change to another data directory.", "Windows Are Open");
        return db;
    }

    void turnTo(const Database& db)
    {
        if (!isCurrentDirectory())
            station_.useData(db);
        // These settings belong to the user as well as to the directory, so they are applied even
        // when the data stays the same.
        const Mrdirc settings = settingsOf(station_.home, user_);
        station_.documentsFolder = documentsFolderOf(settings, db);
        applyTypingSpeed(settings);
        if (station_.mainWindow)
            station_.mainWindow->setWindowTitle(toQt("TALVS -- Data Directory = " + directory_));
    }

    // Sets the three fields together so that they cannot disagree; without an identity the
    // initials and rights are cleared.
    void admit(const std::optional<Identity>& identity)
    {
        station_.loggedIn = identity.has_value();
        station_.initials = identity ? identity->initials : "";
        station_.rights = identity ? identity->rights : Rights();
    }

    Workstation& station_;
    std::string user_;
    std::string password_;
    std::string directory_;
    Handle passwordBox_;
    Handle directoryBox_;
};

} // namespace

bool clogdata(Workstation& station)
{
    LogInForm form(station);
    form.exec();
    return form.finish();
}

} // namespace talvs
