/*
 * Both kinds of error go through one helper, which blocks until its box is dismissed.
 */
#include "error_boxes.h"

#include <QMessageBox>

namespace ferrolin {
namespace {

void ShowBox(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
    // Qt's default, AutoText, would render a message that looks like rich text as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void MessageBoxes::ShowFatal(QWidget* parent, const QString& title, const QString& message) {
    ShowBox(parent, title, message);
}

void MessageBoxes::ShowError(QWidget* parent, const QString& title, const QString& message) {
    ShowBox(parent, title, message);
}

}  // namespace ferrolin
