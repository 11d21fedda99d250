#pragma once

#include "platform/printing/render/drawing.h"

class QPagedPaintDevice;
class QPainter;

// The three ways out for a page: a painter, paper (or PDF), and plain text.
namespace talvs::printing {

using Pages = std::vector<const Page*>;

/// The painter's unit is the point, and its origin the paper's corner.
void paintPage(QPainter& painter, const Page& page);
/// Returns whether the device, whose origin must be the paper's corner, took every page.
bool paintPages(QPagedPaintDevice& device, const Pages& pages);
std::string pdfOf(const Pages& pages, const std::string& title);
/// Pages are separated by form feeds.
std::string plainTextOf(const Pages& pages);

} // namespace talvs::printing
