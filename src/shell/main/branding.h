#pragma once

#include <QIcon>

#include <string>

namespace talvs {

inline constexpr auto productName = "TALVS";
/// The line that the log-in and the main window carry.
inline constexpr auto productNotice = "The back office of a staffing agency";

std::string programVersion();
QIcon programIcon();

/// The picture behind the main window and the heading of the log-in, drawn to fill any area.
void paintBackground(QPainter& painter, const QRect& area);
/// The icon, the name and the notice in white, with their top left corner at `corner`; `size` is the icon's.
void paintWordmark(QPainter& painter, QPoint corner, int size);

/// The wordmark on the picture, to head a window.
QWidget* makeBanner();

} // namespace talvs
