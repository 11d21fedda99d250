// What the shell's screens of the gallery open on.
#include "shell/screens/shell.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

void chooseSubjects(const SampleFacts& sample, Subjects& subjects)
{
    subjects.about({sample.person.emp_number}, screens::mover_update);
}

const AreaGallery shellGallery{{.subjects = chooseSubjects}};

} // namespace
} // namespace talvs
