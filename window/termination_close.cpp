#include "termination_close.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include "files/termination.h"

namespace ferrolin {

void CloseOnTermination(QWidget& window) {
    // The handler may only write a byte; the event loop reads it and closes the window.
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // no pipe, no gentle end: the signals keep their default action
    }
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, notifier] {
        notifier->setEnabled(false);
        window.close();
        QCoreApplication::quit();
    });
    EndGentlyOnTermination(ends[1]);
}

}  // namespace ferrolin
