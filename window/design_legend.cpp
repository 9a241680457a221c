#include "design_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "design_colours.h"
#include "design_labels.h"

// The legend: a sample of each mark, drawn as the table draws it, and its meaning in the
// words of what the marks answer.
namespace ferrolin {
namespace {

constexpr const char* kLegend[][2] = {
    {"The wall holds the design pressure", "The lightest wall of its size that holds (bold)"},
    {"The wall reaches the support spacing",
     "The lightest wall of its size that reaches it (bold)"},
    {"The wall holds the pressure and reaches the spacing",
     "The lightest wall of its size that does both (bold)"},
};

QLabel* Sample(CellMark mark, QWidget* parent) {
    QPixmap pixmap(40, 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    PaintMark(painter, pixmap.rect(), mark);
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
    const std::pair<CellMark, const char*> entries[] = {
        {CellMark::Holds, kLegend[0][0]},
        {CellMark::Lightest, kLegend[0][1]},
        {CellMark::Beyond, "The design pressure lies beyond the code's formula (hatched)"},
    };
    int row = 0;
    for (const auto& [mark, text] : entries) {
        // A screen reader reads a sample by its meaning, as its label says it.
        QLabel* sample = Sample(mark, legend);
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
    const auto by = static_cast<std::size_t>(cases_.Marking().by);
    for (std::size_t i = 0; i < legend_.size(); ++i) {
        legend_[i]->setText(kLegend[by][i]);
        legendSamples_[i]->setAccessibleName(kLegend[by][i]);
    }
}

}  // namespace ferrolin
