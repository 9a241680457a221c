/*
 * Makes labels fixed to plain text, and names a unit box twice: directly, and through a buddy
 * label.
 */
#include "design_labels.h"

#include <QComboBox>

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

void NameUnitBox(QComboBox& box, const QString& name) {
    box.setAccessibleName(name);
    QLabel* label = nullptr;
    // Looks only among the direct children of the box's parent, where an earlier call put the
    // label, so renaming reuses it instead of adding another.
    for (QLabel* sibling : box.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        label = sibling->buddy() == &box ? sibling : label;
    }
    if (label == nullptr) {
        label = PlainLabel({}, box.parentWidget());
        label->setBuddy(&box);
        // Hidden, so it names the box without showing up in the window.
        label->hide();
    }
    label->setText(name);
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace ferrolin
