// The benefits screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "week/gallery_errands.h"

namespace talvs {
namespace {

const AreaGallery benefitsGallery{{
    .screens =
        {
            {"figvac", "benefit"},
        },
}};

} // namespace
} // namespace talvs
