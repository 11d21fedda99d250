/*
 * Edits the settings kept for each user in the home database: the folders, the texts of the
 * function keys and the typing speed. Both dialogs share a base that binds a cursor to the user's
 * row, so entries go straight into the settings. The log-in also uses the directory test and the
 * typing speed from here.
 */
#include "shell/main/user_settings.h"

#include "platform/forms/kit.h"

#include <QApplication>

namespace talvs {
namespace {

constexpr auto settingsTitle = "TALVS Data / Configuration";
constexpr int pathCharacters = 48;

/// The seconds that a typed speed stands for: 0.5 in place of none, and at most 2.
Decimal typingSpeed(std::string_view work)
{
    // A blank or "0.0" gives 0.5, "1.2" stays 1.2, and "3.5" is cut to 2.0.
    const Decimal seconds = val(work);
    return seconds <= 0 ? 0.5_d : std::min(seconds, 2.0_d);
}

std::optional<std::string> chooseFolder(const std::string& start)
{
    const auto folder =
        chooseFile({.kind = FileQuestion::Kind::Folder, .title = "Select a Data Directory", .start = start});
    return folder ? std::optional(folder->string()) : std::nullopt;
}

/// A dialog whose entries go straight into one user's settings.
class SettingsForm : public Form {
protected:
    // settingsOf() finds the user's row, and the cursor is limited to that row by its id.
    SettingsForm(const Database& home, const std::string& user)
        : Form(home, settingsTitle), settings_(*this, mrdirc, {}, rowId() == settingsOf(home, user).rowId)
    {
    }

    Cursor<Mrdirc> settings_;
};

class DirectoriesForm : public SettingsForm {
public:
    // previous_ is the path to fall back on: the stored one, or the offered one for a user who has
    // none yet. The base has already been built, so settings_ can be read here.
    DirectoriesForm(const Database& home, const std::string& user, const std::string& offered)
        : SettingsForm(home, user), previous_(settings_->path.empty() ? offered : settings_->path)
    {
        settings_.set(&Mrdirc::path, previous_);
        setContents(Column{
            Group{"The agency's tables, shared by all workstations",
                  Row{pathBox(&Mrdirc::path, "Data Folder"), Button{"&Data Directory", [this] { chooseData(); }}}},
            Group{"Resumes, letters and images",
                  Row{pathBox(&Mrdirc::reso, "Documents Folder"),
                      Button{"&Resume/Word Documents Directory", [this] { chooseDocuments(); }}},
                  Label{"When blank, the folder Documents in the data directory."}.tone(Tone::Muted)},
            Row{Stretch{}, OkButton{"Done"}},
        });
        setOpeningSize(640, 0);
    }

private:
    Field pathBox(const ColumnRef& column, const std::string& name)
    {
        return field(settings_, column).trimmed().characters(pathCharacters).named(name);
    }

    void chooseData()
    {
        // No choice becomes an empty path, which holdsAgency() rejects like any unusable folder.
        // The path then returns to previous_, the value from when the dialog opened, not to an
        // earlier choice.
        const std::string chosen = chooseFolder(settings_->path).value_or("");
        const bool usable = holdsAgency(db(), chosen);
        settings_.set(&Mrdirc::path, usable ? chosen : previous_);
        if (!usable)
            complainOfDirectory();
    }

    void chooseDocuments()
    {
        // Without a choice the folder stays as it was. No agency test applies here, as any folder
        // can hold documents.
        if (const std::optional<std::string> chosen = chooseFolder(settings_->reso))
            settings_.set(&Mrdirc::reso, *chosen);
    }

    std::string previous_;
};

class KeysForm : public SettingsForm {
public:
    KeysForm(const Database& home, const std::string& user) : SettingsForm(home, user)
    {
        std::vector<Labelled> keys;
        for (int key = Mrdirc::firstKey; key < Mrdirc::firstKey + Mrdirc::keyCount; ++key) {
            // The name serves both as the label and as the name of the column that holds the text.
            const std::string name = "F" + std::to_string(key);
            keys.emplace_back(name, field(settings_, name).characters(pathCharacters));
        }
        const Field speed = field(settings_, &Mrdirc::work).mask("9.9").onLeave([this] { settleSpeed(); });

        setContents(Column{
            Group{"What each key types; a semicolon stands for Enter", Fields(keys),
                  tick("Use these key assignments", settings_, &Mrdirc::keyon)},
            Row{Fields{{"Typing Speed (0.5 to 2.0)", speed, Label{"seconds"}.tone(Tone::Muted)}}, Stretch{},
                OkButton{"Done"}},
        });
        setOpeningSize(460, 0);
        // The speed is settled on opening, on leaving the field and again on closing, so that a
        // blank or too large entry does not stay in the settings.
        settleSpeed();
        onClose([this] { settleSpeed(); });
    }

private:
    void settleSpeed()
    {
        // Writes the corrected value back with one decimal, to fit the mask, and then puts it into
        // force at once.
        settings_.set(&Mrdirc::work, typingSpeed(settings_->work).text(1));
        applyTypingSpeed(*settings_);
    }
};

} // namespace

bool holdsAgency(const Database& home, const std::string& directory)
{
    std::error_code ignored;
    // The home directory holds the program's own settings, so it does not count as an agency. The
    // empty path is ruled out first, before the disk is touched.
    return !directory.empty() && Database::existsIn(directory) &&
           !std::filesystem::equivalent(directory, home.directory(), ignored);
}

void complainOfDirectory()
{
    complain(notAnAgency, invalidDirectory);
}

void editDirectories(const Database& home, const std::string& user, const std::string& offered)
{
    DirectoriesForm(home, user, offered).exec();
}

void editKeyTexts(const Database& home, const std::string& user)
{
    KeysForm(home, user).exec();
}

void applyTypingSpeed(const Mrdirc& settings)
{
    // Qt takes milliseconds: 0.5 seconds becomes 500, and the limit of 2 seconds becomes 2000.
    // Both intervals apply to the whole application, so the last user applied decides them.
    const auto milliseconds = static_cast<int>(typingSpeed(settings.work).scaled(3));
    QApplication::setDoubleClickInterval(milliseconds);
    QApplication::setKeyboardInputInterval(milliseconds);
}

} // namespace talvs
