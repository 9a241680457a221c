/*
 * Builds the form's fonts, registering a substitute for each design face before the first font is
 * made.
 */
#include "form_fonts.h"

namespace ferrolin {
namespace {

void SubstituteDesignFaces() {
    // The static's initializer runs once, on the first call, however many fonts follow.
    static const bool done = [] {
        for (const char* face : {"Arial", "MS Sans Serif"}) {
            QFont::insertSubstitution(face, "Liberation Sans");
        }
        return true;
    }();
    (void)done;
}

}  // namespace

QFont FormFont(const char* family, int pointSize, bool bold) {
    SubstituteDesignFaces();
    QFont font(family);
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace ferrolin
