#include "form_display.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "qt/text_codec.h"
#include "summary_line.h"

namespace ferrolin {

void SetHint(QWidget& widget, const std::string& text) {
    const QString plain = DecodeBytes(text);
    // A tooltip that looks like markup is shown as markup: the hint is escaped and kept on
    // one line inside a paragraph of its own. A screen reader gets the hint itself.
    widget.setToolTip(plain.isEmpty()
                          ? QString()
                          : "<p style='white-space:pre'>" + plain.toHtmlEscaped() + "</p>");
    widget.setAccessibleDescription(plain);
}

FormDisplay::FormDisplay(const Controls& controls)
    : controls_(controls),
      materialLayout_(qobject_cast<QBoxLayout*>(controls.materialGroup->layout())),
      materialButtons_(new QButtonGroup(controls.materialGroup)) {
    materialButtons_->setExclusive(true);
    // Only the chosen material is a tab stop, as in a radio group; a click still focuses
    // the others.
    QObject::connect(materialButtons_, &QButtonGroup::buttonToggled,
                     [](QAbstractButton* button, bool checked) {
                         button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
                     });
}

void FormDisplay::SetPipeSizeCaption(const std::string& text) {
    controls_.pipeSize->SetLine(DecodeBytes(text));
}

void FormDisplay::SetPropertiesCaption(const std::string& text) {
    controls_.properties->SetLine(DecodeBytes(text));
}

void FormDisplay::SetTableHint(const std::string& text) { SetHint(*controls_.table, text); }

void FormDisplay::SetPrintEnabled(bool enabled) {
    controls_.print->setEnabled(enabled);
    for (QAction* action : controls_.withPrint) {
        action->setEnabled(enabled);
    }
}

void FormDisplay::InsertMaterial(int position, std::string_view name) {
    auto* button = new QRadioButton(DecodeBytes(name), controls_.materialGroup);
    button->setFocusPolicy(Qt::ClickFocus);  // until it is chosen
    materialLayout_->insertWidget(position, button);
    materialButtons_->addButton(button);
    // Ids follow the items' positions, so that an id is a material index.
    for (int i = 0; i < materialLayout_->count(); ++i) {
        if (auto* item = qobject_cast<QAbstractButton*>(materialLayout_->itemAt(i)->widget())) {
            materialButtons_->setId(item, i);
        }
    }
}

void FormDisplay::SetMaterialHint(const std::string& text) {
    SetHint(*controls_.materialGroup, text);
}

void FormDisplay::SetMaterialIndex(int index) {
    if (QAbstractButton* button = materialButtons_->button(index)) {
        button->setChecked(true);
    }
}

int FormDisplay::MaterialIndex() const { return materialButtons_->checkedId(); }

}  // namespace ferrolin
