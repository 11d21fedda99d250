#include "week/gallery_errands.h"

#include <stdexcept>

namespace talvs {
namespace {

std::vector<GalleryArea>& registry()
{
    static std::vector<GalleryArea> areas;
    return areas;
}

/// What the areas say, gathered once they have all joined. A screen that two areas name stops the tests.
struct Gathered {
    std::map<std::string, std::string> layouts;
    std::map<std::string, Errand> errands;
    std::set<std::string> toBeBuilt;
    std::set<std::string> notHere;

    Gathered()
    {
        std::set<std::string> named;
        for (const GalleryArea& area : registry()) {
            for (const GalleryScreen& screen : area.screens) {
                if (!named.insert(screen.screen).second)
                    throw std::logic_error("the gallery names the screen " + screen.screen + " twice");
                if (!screen.layouts.empty())
                    layouts.emplace(screen.screen, screen.layouts);
                if (screen.errand)
                    errands.emplace(screen.screen, screen.errand);
            }
            toBeBuilt.insert(area.toBeBuilt.begin(), area.toBeBuilt.end());
            notHere.insert(area.notHere.begin(), area.notHere.end());
        }
    }
};

const Gathered& gathered()
{
    static const Gathered all;
    return all;
}

} // namespace

AreaGallery::AreaGallery(GalleryArea area)
{
    registry().push_back(std::move(area));
}

const std::map<std::string, std::string>& layoutsByScreen()
{
    return gathered().layouts;
}

const std::map<std::string, Errand>& errands()
{
    return gathered().errands;
}

const std::set<std::string>& screensToBeBuilt()
{
    return gathered().toBeBuilt;
}

const std::set<std::string>& screensNotHere()
{
    return gathered().notHere;
}

} // namespace talvs
