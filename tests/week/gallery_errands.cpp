/*
 * Joins what each area declares about its screens into look-up tables that the tests share.
 * Constructing an AreaGallery adds its area to one list; the first question about layouts,
 * errands, stages, subjects or exemptions merges that list, and later answers come from the same
 * tables. An area must therefore join before the first question, or its screens are left out.
 * Subjects stands apart: it is filled by its caller, under lower-case names.
 */
#include "week/gallery_errands.h"

#include "platform/core/text.h"

#include <stdexcept>

namespace talvs {
namespace {

std::vector<GalleryArea>& registry()
{
    // Made on the first call, so an AreaGallery at namespace scope can join whatever order the
    // source files are initialised in.
    static std::vector<GalleryArea> areas;
    return areas;
}

/// What the areas say, gathered once they have all joined. A screen that two areas name stops the tests.
struct Gathered {
    std::map<std::string, std::string> layouts;
    std::map<std::string, Errand> errands;
    std::map<std::string, Stage> stages;
    std::vector<ChooseSubjects> subjects;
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
                if (screen.stage)
                    stages.emplace(screen.screen, screen.stage);
            }
            toBeBuilt.insert(area.toBeBuilt.begin(), area.toBeBuilt.end());
            notHere.insert(area.notHere.begin(), area.notHere.end());
            if (area.subjects)
                subjects.push_back(area.subjects);
        }
    }
};

const Gathered& gathered()
{
    // If merging throws, the static stays unset, and the next call merges and throws again.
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

const std::map<std::string, Stage>& stages()
{
    return gathered().stages;
}

void chooseEverySubject(const SampleFacts& sample, Subjects& subjects)
{
    // Areas choose in the order they joined, which the language leaves open between source files,
    // so no choice may count on another area's.
    for (const ChooseSubjects& choose : gathered().subjects)
        choose(sample, subjects);
}

std::any Subjects::of(const std::string& screen) const
{
    const auto subject = subjects_.find(lower(screen));
    return subject == subjects_.end() ? std::any() : subject->second;
}

void Subjects::give(const std::string& screen, std::any subject)
{
    if (!subjects_.emplace(lower(screen), std::move(subject)).second)
        throw std::logic_error("the gallery gives the screen " + screen + " two subjects");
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
