#pragma once

#include "platform/printing/render/paginator.h"

namespace talvs::printing {

/// Flows the sections of a record sheet or a letter down the pages.
void writeSections(ReportData& data, Paginator& pages, const std::vector<Section>& sections, const Place& place);

} // namespace talvs::printing
