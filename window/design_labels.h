// The design window's labels: a plain text that data never turns into markup, and the
// dark red message under a field.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace ferrolin {

QLabel* PlainLabel(const QString& text, QWidget* parent);

// A message under a field: a dark red that reads at 8:1 on the window's grey; hidden
// until it has a text.
QLabel* ProblemLabel(QWidget* parent);

}  // namespace ferrolin
