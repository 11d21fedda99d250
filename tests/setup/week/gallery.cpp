// The setup screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "week/gallery_errands.h"

namespace talvs {
namespace {

const AreaGallery setupGallery{{
    .screens =
        {
            {"arprcode", "arpr"},
            {"dedtxt", "dedtxt"},
            {"emplocat", "prcity"},
            {"local_tax_table", "loctab"},
            {"nquery", "jskills nequery"},
            {"opskill", "jobskill"},
            {"referrals", "refer"},
            {"skilcode", "skcode"},
            {"slcode", "salecode"},
            {"tax_table", "taxtab"},
            {"testing_skills", "prsoft"},
            {"wkcode", "wcde"},
        },
}};

} // namespace
} // namespace talvs
