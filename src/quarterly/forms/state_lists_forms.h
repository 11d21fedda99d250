#pragma once

#include "quarterly/tables.h"
#include "shell/screen.h"
#include "shell/screens/quarterly.h"

// The state media chooser, the state picker, the per-state employer data, the list of state code errors, the state
// report question and the list of data directories.
namespace talvs::quarterly {

/// `choose_mag_media`, "STATE QUARTERLY": opens the chosen state's form and stays open.
class ChooseMagMediaForm : public Screen {
public:
    ChooseMagMediaForm(Workstation& station, int qmonth);

private:
    void run();

    int qmonth_;
    Cursor<QtrMagMedia> states_{*this, qtr_mag_media, {&QtrMagMedia::state}};
    std::string chosen_; // the form's name, which the registry keeps while it opens
};

/// `magstateinfo`, "State Information".
class MagStateInfoForm : public Screen {
public:
    explicit MagStateInfoForm(Workstation& station);

private:
    void addState();
    void deleteState();

    Cursor<MagStateInfo> states_{*this, magStateInfo, {&MagStateInfo::stateid}};
};

/// `errstate`, "List of States".
class ErrStateForm : public Screen {
public:
    ErrStateForm(Workstation& station, const std::vector<screens::StateError>& errors);

private:
    Cursor<StateErr> errors_{*this};
};

/// `sqpaths` and `w2paths`, "W2 Data Directories".
class DataDirectoriesForm : public Screen {
public:
    DataDirectoriesForm(Workstation& station, bool beforeMerge);
    /// `sqpaths`: false after "Cancel".
    bool goOn() const { return goOn_; }

private:
    void addDirectory();
    void deleteDirectory();
    void getDataDirectory();
    void toggleLock();

    bool beforeMerge_;
    bool editing_ = false; // `w2paths`: "Edit" holds the row's lock
    bool goOn_ = true;
    Cursor<W2path> paths_{*this, w2path, {&W2path::morder}};
    Handle directory_; // where "Edit" leaves the cursor
};

/// `statelist`: the code double-clicked, or `held`.
std::string statelist(const std::string& held);
/// `geqstate`: nothing when closed without "OK".
std::optional<screens::StateQuestion> geqstate(const screens::StateQuestion& asked);
/// `sqpaths`: whether the merge goes on.
bool sqpaths(Workstation& station);

} // namespace talvs::quarterly
