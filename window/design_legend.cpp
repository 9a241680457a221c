#include "design_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <string>
#include <tuple>

#include "design_colours.h"
#include "design_labels.h"

// The legend: a sample of each mark, drawn as the table draws it, and its meaning in the
// words of what the marks answer.
namespace ferrolin {
namespace {

// A sample of `mark`, framed as the lightest pipe of the table where `framed`.
QLabel* Sample(CellMark mark, QWidget* parent, bool framed = false) {
    QPixmap pixmap(40, 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    PaintMark(painter, pixmap.rect(), mark);
    if (framed) {
        PaintTableLightestFrame(painter, pixmap.rect());
    }
    QFont font = painter.font();
    font.setBold(mark == CellMark::Lightest);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(pixmap.rect().adjusted(3, 0, 0, 0), Qt::AlignVCenter, "7.11");
    painter.setPen(Qt::gray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    painter.end();
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    return label;
}

}  // namespace

QWidget* DesignWindow::BuildLegend() {
    auto* legend = new QGroupBox("The table's marks", this);
    auto* grid = new QGridLayout(legend);
    grid->setVerticalSpacing(2);
    const std::string marked = LegendOfMarked(kByPressure);
    const std::string lightest = LegendOfLightest(kByPressure);
    const std::tuple<CellMark, const char*, bool> entries[] = {
        {CellMark::Holds, marked.c_str(), false},
        {CellMark::Lightest, lightest.c_str(), false},
        {CellMark::Beyond, "The design pressure lies beyond the code's formula (hatched)", false},
        {CellMark::Lightest, "The lightest pipe of the whole table (framed)", true},
    };
    int row = 0;
    for (const auto& [mark, text, framed] : entries) {
        // A screen reader reads a sample by its meaning, as its label says it.
        QLabel* sample = Sample(mark, legend, framed);
        sample->setAccessibleName(text);
        grid->addWidget(sample, row, 0);
        auto* label = PlainLabel(text, legend);
        if (row < 2) {
            legend_[static_cast<std::size_t>(row)] = label;
            legendSamples_[static_cast<std::size_t>(row)] = sample;
        }
        grid->addWidget(label, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return legend;
}

void DesignWindow::ShowLegend() {
    const MarkBy by = cases_.Marking().by;
    const QString texts[] = {QString::fromStdString(LegendOfMarked(by)),
                             QString::fromStdString(LegendOfLightest(by))};
    for (std::size_t i = 0; i < legend_.size(); ++i) {
        legend_[i]->setText(texts[i]);
        legendSamples_[i]->setAccessibleName(texts[i]);
    }
}

}  // namespace ferrolin
