#pragma once

class QWidget;

namespace talvs {

class Workstation;

/// Closes every window but the main one and `spared`, newest first. Stops, with false, at one that refuses.
bool closeWindows(const Workstation& station, const QWidget* spared = nullptr);

} // namespace talvs
