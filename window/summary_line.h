// A summary line of the top panel: its whole text, shown whole where it fits and ended by
// "…" where the panel is too narrow; a screen reader, a copied selection and the report
// always get the whole text.
#pragma once

#include <QLabel>

namespace ferrolin {

class SummaryLine final : public QLabel {
    Q_OBJECT

public:
    // Placed at (left, top) of `panel`, whose right edge bounds it.
    SummaryLine(QWidget* panel, int left, int top);

    void SetLine(const QString& line);
    const QString& Line() const { return line_; }

    // The selected part of the whole text: a selection that takes in the "…" runs on to the
    // end of the line.
    QString SelectedLine() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Fit();

    QString line_;
};

}  // namespace ferrolin
