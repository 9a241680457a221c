// The property sheet: a small window beside the main one with every quantity of the last
// calculation, in SI and US units side by side, and a way to copy them all.
#pragma once

#include <QDialog>
#include <vector>

#include "properties/selection/property_sheet.h"

class QPushButton;
class QTableWidget;

namespace ferrolin {

class PropertySheet final : public QDialog {
    Q_OBJECT

public:
    explicit PropertySheet(QWidget* parent);

    // The rows of a calculation, titled with its pipe.
    void ShowRows(const QString& title, const std::vector<SheetRow>& rows);
    // No calculation to show: a refused selection.
    void ShowNotAvailable();
    // The sheet as tab-separated lines, a heading line first, on the clipboard (and the
    // primary selection where there is one).
    void CopyClick();

    QTableWidget* Table = nullptr;
    QPushButton* CopyButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitTable();

    std::vector<SheetRow> rows_;
};

}  // namespace ferrolin
