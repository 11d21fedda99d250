#pragma once

#include "data/assignments.h"
#include "data/clients.h"
#include "data/job_orders.h"
#include "shell/picked.h"
#include "shell/screen_key.h"
#include "shell/screens/employees.h"
#include "shell/workstation.h"
#include "week/visitor.h"

#include <any>
#include <map>
#include <memory>
#include <set>

namespace talvs {

/// What has to be done in a screen, beyond pressing its buttons, to get the rest of its layouts. It starts with the
/// screen just opened; the visitor answers and closes whatever it leaves.
using Errand = std::function<void(Driver&, Visitor&)>;

/// What a screen needs around it while it is visited, beyond the sample agency: made before the screen opens, and kept
/// until the visit is over.
using Stage = std::function<std::shared_ptr<void>()>;

/// A screen of the gallery: the layouts that a visit to it must print, separated by blanks, its errand and its stage,
/// if any.
struct GalleryScreen {
    std::string screen;
    std::string layouts;
    Errand errand = {};
    Stage stage = {};
};

/// The facts of the sample agency in the middle of its pay day that screens open on, found once for each visit.
struct SampleFacts {
    Database& db;
    Workstation& station;
    std::filesystem::path documents; // the workstation's folder of scanned papers
    Date payDay;
    DateRange year;              // from New Year to the pay day
    screens::EmployeeRef person; // someone at work who has a deduction
    Prassign placed;             // their assignment
    Joborder order;              // its order
    Arcustmr firm;               // its client
    std::string bank;            // the bank account "1000"
    Picked payee;                // a payee with transactions
};

/// What each screen of the gallery opens on, by its name. A screen that is given none gets its default arguments.
class Subjects {
public:
    /// Opens the screens of `keys` on `subject`. A screen that is given a subject twice stops the tests.
    template <class Args, class... Results>
    void about(const std::type_identity_t<Args>& subject, ScreenKey<Args, Results>... keys)
    {
        (give(keys.name, subject), ...);
    }

    std::any of(const std::string& screen) const;

private:
    void give(const std::string& screen, std::any subject);

    std::map<std::string, std::any> subjects_;
};

/// What an area's screens open on. It may also add to the sample what they need, such as a scanned paper.
using ChooseSubjects = std::function<void(const SampleFacts&, Subjects&)>;

/// What an area brings to the gallery.
struct GalleryArea {
    std::vector<GalleryScreen> screens;
    /// Keys of the area that nothing registers yet, by the key's name or by the stem of the header that declares them.
    std::set<std::string> toBeBuilt = {};
    /// Screens that the area's menu entries start but that are not part of the system; the README names them.
    std::set<std::string> notHere = {};
    ChooseSubjects subjects = {};
};

/// An area's part of the gallery, declared once at namespace scope in `tests/<area>/week/gallery.cpp`, which joins it
/// to the lists below as the program starts:
///
///     const AreaGallery payablesGallery{{.screens = {{"ap_balance", "openap"}, {"pachecks", "pacheck",
///     printApChecks}}}};
class AreaGallery {
public:
    explicit AreaGallery(GalleryArea area);
    AreaGallery(const AreaGallery&) = delete;
    AreaGallery& operator=(const AreaGallery&) = delete;
};

/// The layouts that a visit to each screen must print, separated by blanks. Every layout is listed at least once.
const std::map<std::string, std::string>& layoutsByScreen();

/// Every area's errands, by screen.
const std::map<std::string, Errand>& errands();

/// Every area's stages, by screen.
const std::map<std::string, Stage>& stages();

/// Gives every area's screens their subjects.
void chooseEverySubject(const SampleFacts& sample, Subjects& subjects);

/// Every area's keys that are still to be built, and the screens of the menu that are not here.
const std::set<std::string>& screensToBeBuilt();
const std::set<std::string>& screensNotHere();

} // namespace talvs
