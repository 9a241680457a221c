// Operating-system helpers of the main window.
#pragma once

namespace ferrolin {

// Whether the window asks for a drop shadow, from the platform identifier and version as
// the system reports them: the NT family (2), a major version of at least 5 and a minor
// version of at least 1, tested one by one (so 6.0 and 10.0 do not pass, 6.1 does). This
// system reports no such numbers: they read as 0, the rule says no, and the window manager
// draws any shadow.
bool SupportsDropShadow(int platformId, int majorVersion, int minorVersion);

}  // namespace ferrolin
