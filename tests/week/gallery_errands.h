#pragma once

#include "week/visitor.h"

#include <map>
#include <set>

namespace talvs {

/// What has to be done in a screen, beyond pressing its buttons, to get the rest of its layouts. It starts with the
/// screen just opened; the visitor answers and closes whatever it leaves.
using Errand = std::function<void(Driver&, Visitor&)>;

/// A screen of the gallery: the layouts that a visit to it must print, separated by blanks, and its errand, if any.
struct GalleryScreen {
    std::string screen;
    std::string layouts;
    Errand errand = {};
};

/// What an area brings to the gallery.
struct GalleryArea {
    std::vector<GalleryScreen> screens;
    /// Keys of the area that nothing registers yet, by the key's name or by the stem of the header that declares them.
    std::set<std::string> toBeBuilt = {};
    /// Screens that the area's menu entries start but that are not part of the system; the README names them.
    std::set<std::string> notHere = {};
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

/// Every area's keys that are still to be built, and the screens of the menu that are not here.
const std::set<std::string>& screensToBeBuilt();
const std::set<std::string>& screensNotHere();

} // namespace talvs
