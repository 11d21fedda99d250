#pragma once

#include "platform/printing/layout/layout.h"
#include "platform/store/table.h"

namespace talvs::printing {

/// Made-up rows for every name that the layout uses. A name's type is that of its namesake in the schema, or is
/// guessed from how it is spelt and used.
Report sampleReport(const Layout& layout, const Schema& schema);

} // namespace talvs::printing
