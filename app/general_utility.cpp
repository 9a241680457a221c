/*
 * Tests the system's version for drop-shadow support and, on Windows, sets the shadow style on a
 * window's class.
 */
#include "general_utility.h"

#include <QWidget>

#ifdef _WIN32
#include <windows.h>

#include <QOperatingSystemVersion>
#endif

namespace ferrolin {

bool SupportsDropShadow(int platformId, int majorVersion, int minorVersion) {
    constexpr int kWin32Nt = 2;
    return platformId == kWin32Nt && majorVersion >= 5 && minorVersion >= 1;
}

bool SupportsDropShadow() {
#ifdef _WIN32
    const auto version = QOperatingSystemVersion::current();
    return SupportsDropShadow(2, version.majorVersion(), version.minorVersion());
#else
    // Platform 0 already fails the first test, so the answer is false.
    return SupportsDropShadow(0, 0, 0);
#endif
}

#ifdef _WIN32
void AddDropShadow(QWidget& window) {
    const auto handle = reinterpret_cast<HWND>(window.winId());
    // Setting replaces the whole value, so the class's present bits are read and kept.
    SetClassLongPtrW(handle, GCL_STYLE, GetClassLongPtrW(handle, GCL_STYLE) | CS_DROPSHADOW);
}
#else
void AddDropShadow(QWidget&) {}
#endif

}  // namespace ferrolin
