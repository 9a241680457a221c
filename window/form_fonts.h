// The form's fonts: the faces it was designed in, by the names it gives them.
#pragma once

#include <QFont>

namespace ferrolin {

// The designed face at its designed size. "Arial" and "MS Sans Serif" are not installed on
// Linux, and fontconfig's fallback for them (DejaVu Sans) is wider than both: each comes
// from Liberation Sans instead, which has Arial's metrics and is the nearest match of the
// installed faces to the old system face's.
QFont FormFont(const char* family, int pointSize, bool bold = false);

}  // namespace ferrolin
