/*
 * Guarded turns an exception from a handler's step into a false result and a box: ShowError words
 * the message and hands it to the virtual Show, which MessageBoxes implements with a modal
 * QMessageBox.
 */
#include "error_boxes.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "errors/error.h"
#include "errors/error_message.h"
#include "qt/text_codec.h"
#include "session/application_title.h"

namespace ferrolin {

void ErrorBoxes::ShowFatal(QWidget* parent, const std::string& message) {
    Show(parent, DecodeBytes(ApplicationTitle()), DecodeBytes(message));
}

void ErrorBoxes::ShowError(QWidget* parent, const std::exception& error) {
    Show(parent, DecodeBytes(ApplicationTitle()), DecodeBytes(WithFullStop(MessageOf(error))));
}

void MessageBoxes::Show(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MessageBoxes::Ask(QWidget* parent, const QString& title, const QString& question,
                       const QString& accept) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(accept, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(yes);
    box.exec();
    // The added button has no standard code to test for, so the pointer is compared; Cancel and
    // Escape both give false.
    return box.clickedButton() == yes;
}

bool Guarded(ErrorBoxes& boxes, QWidget* parent, const std::function<void()>& step, ShowBox when) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        if (when == ShowBox::Now) {
            boxes.ShowError(parent, error);
        } else {
            // The caught exception ends with this block, so its message is copied into an Error
            // the timer keeps. A delay of 0 runs the box once control is back in the event loop,
            // and not at all if `parent` is destroyed first; `boxes` is held by reference and must
            // live until then.
            QTimer::singleShot(0, parent, [&boxes, parent, failure = Error(MessageOf(error))] {
                boxes.ShowError(parent, failure);
            });
        }
        return false;
    }
}

}  // namespace ferrolin
