#include "data/postinst.h"

namespace talvs {

const Table<Postempt> postinst{"postinst"};

} // namespace talvs
