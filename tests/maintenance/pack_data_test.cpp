#include "data/contacts.h"
#include "data/skills.h"
#include "maintenance/forms/screens.h"
#include "maintenance/pack_data.h"
#include "shell/screens/maintenance.h"
#include "support/office.h"

namespace talvs::maintenance {
namespace {

TEST(Compiles, Yes) {}

} // namespace
} // namespace talvs::maintenance
