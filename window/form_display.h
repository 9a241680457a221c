// The form's controls as the selection display writes them: the two summary lines, the
// table's hint, Print and the material choice.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "properties/selection/selection.h"

class QAction;
class QButtonGroup;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace ferrolin {

class SummaryLine;

// Sets a control's hint: its tooltip, never read as markup, and its accessible description
// as plain text. The empty text means no tooltip, which lets the container's hint show.
void SetHint(QWidget& widget, const std::string& text);

class FormDisplay final : public DisplayView {
public:
    struct Controls {
        SummaryLine* pipeSize;
        SummaryLine* properties;
        QWidget* table;
        QPushButton* print;
        std::vector<QAction*> withPrint;  // the actions enabled with Print
        QGroupBox* materialGroup;         // with a box layout, where the material buttons go
    };

    explicit FormDisplay(const Controls& controls);

    void SetPipeSizeCaption(const std::string& text) override;
    void SetPropertiesCaption(const std::string& text) override;
    void SetTableHint(const std::string& text) override;
    void SetPrintEnabled(bool enabled) override;
    void InsertMaterial(int position, std::string_view name) override;
    void SetMaterialHint(const std::string& text) override;
    void SetMaterialIndex(int index) override;
    int MaterialIndex() const override;

    // The material buttons, by their material index.
    QButtonGroup* MaterialButtons() const { return materialButtons_; }

private:
    Controls controls_;
    QBoxLayout* materialLayout_;
    QButtonGroup* materialButtons_;
};

}  // namespace ferrolin
