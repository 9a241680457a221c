// Putting a text where a paste finds it.
#pragma once

class QString;

namespace ferrolin {

// `text` on the clipboard, and in the primary selection where the system has one.
void PutOnClipboard(const QString& text);

}  // namespace ferrolin
