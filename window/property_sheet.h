// The property sheet: a small window beside the main one with every quantity of the last
// calculation, in SI and US units side by side, and a way to copy them all.
#pragma once

#include <QDialog>
#include <vector>

#include "calculation_follower.h"
#include "properties/selection/property_sheet.h"

class QPushButton;
class QTableWidget;

namespace ferrolin {

class PropertySheet final : public QDialog, public CalculationFollower {
    Q_OBJECT

public:
    explicit PropertySheet(QWidget* parent);

    bool IsFollowing() const override { return isVisible(); }
    // The rows of the calculation, titled with its pipe and material.
    void ShowCalculation(const LastCalculation& calculation, const Cases& cases) override;
    void ShowNotAvailable() override;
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
