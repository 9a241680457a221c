// A logout or a `kill` (SIGTERM, SIGHUP) ends the program as a close of its window does:
// the frame and the user's cases saved, status 0.
#pragma once

class QWidget;

namespace ferrolin {

// From now on the first such signal closes `window` and ends the event loop; a second one
// during the close's save ends the program as a signal during a save always has.
void CloseOnTermination(QWidget& window);

}  // namespace ferrolin
