// The design window's labels: a plain text that data never turns into markup, and the
// dark red message under a field.
#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace ferrolin {

QLabel* PlainLabel(const QString& text, QWidget* parent);

// A message under a field: a dark red that reads at 8:1 on the window's grey; hidden
// until it has a text.
QLabel* ProblemLabel(QWidget* parent);

// Names a unit box for a screen reader: "Design pressure unit". On Linux a list box reads
// its current item as its name and takes its name from a label that is its buddy, so the
// box gets one, hidden, beside it. Call once the box stands in its layout; again to rename.
void NameUnitBox(QComboBox& box, const QString& name);

}  // namespace ferrolin
