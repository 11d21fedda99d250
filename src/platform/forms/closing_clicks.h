#pragma once

namespace talvs {

/// A window that closes on a click leaves the rest of that gesture to whatever lay beneath it: a double click on a list
/// that closes on its first click would go on to tick the box under the list. Once this is installed, the presses,
/// double clicks and releases that go on with a gesture whose window has closed meanwhile reach no other window. They
/// go on with it as a double click does: the same button, at the same place and within the system's double-click
/// interval of the event before. A click there after that interval is a click of its own. Call it once, before the
/// first window.
void holdBackClicksOfClosedWindows();

} // namespace talvs
