#pragma once

#include "platform/printing/render/report_data.h"

// The parts of a page that are placed by measure rather than flowed. Their x counts from the paper's left edge.
namespace talvs::printing {

Drawing drawBand(ReportData& data, const Band& band, const Place& place);
/// One sheet of labels, starting at the place's row.
Drawing drawLabels(ReportData& data, const Labels& labels, const Place& place);

/// The company and the title, from the paper's top edge down to where the body starts.
Drawing drawStandardHeading(ReportData& data, const Place& place, double paperWidth);
/// The print date and the page number, down to the paper's bottom edge.
Drawing drawStandardFooter(ReportData& data, const PageFacts& page, double paperWidth);

} // namespace talvs::printing
