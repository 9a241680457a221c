// Operating-system helpers of the main window.
#pragma once

class QWidget;

namespace ferrolin {

// Whether the window asks for a drop shadow, from the platform identifier and version as
// the system reports them: the NT family (2), a major version of at least 5 and a minor
// version of at least 1, tested one by one (so 6.0 and 10.0 do not pass, 6.1 does).
bool SupportsDropShadow(int platformId, int majorVersion, int minorVersion);

// The same for the running system. Only Windows reports these numbers; elsewhere all three
// read as 0 and the window manager draws any shadow.
bool SupportsDropShadow();

// Adds the drop-shadow style to the window's class. Only Windows has one; elsewhere this
// does nothing.
void AddDropShadow(QWidget& window);

}  // namespace ferrolin
