// The clients screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "week/gallery_errands.h"

namespace talvs {
namespace {

const AreaGallery clientsGallery{{
    .screens =
        {
            {"arcontac", "arcon1"},
            {"clidept", "arcldept"},
            {"cliemp", "cli_emp"},
            {"clientad", "client1"},
            {"dirc", "clidirc"},
            {"srchcli", "srchcli revsearch"},
        },
}};

} // namespace
} // namespace talvs
