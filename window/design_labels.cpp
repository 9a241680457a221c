#include "design_labels.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace ferrolin {

QLabel* ProblemLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x9B, 0x00, 0x00));
    label->setPalette(palette);
    label->hide();
    return label;
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace ferrolin
