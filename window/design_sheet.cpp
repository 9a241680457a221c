/*
 * Keeps the sheet's title block in step with the cases: each edit is written to cases_ at once,
 * and ShowSheetTitle fills the fields back from there. While it fills them, showing_ is set so
 * that the fill is not taken for typing. The buttons only pass their clicks on as signals, and
 * EnableSheet switches them together. BuildSheetFields has to run before ShowSheetTitle, which
 * goes through the whole of SheetFields.
 */
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "design_labels.h"
#include "design_window.h"

// The calculation sheet's part: its title block's fields, kept with the cases, and the
// buttons that print, save and copy the sheet.
namespace ferrolin {

void DesignWindow::BuildSheetFields(QGridLayout& grid) {
    // The project across the part, then two fields a row, so that the part stays short.
    struct Place {
        SheetField field;
        int row;
        int column;
        // Columns the field takes, its label not counted: Project's 3 cover columns 1 to 3, ending
        // level with Revision's field, whose label is in column 2.
        int span;
    };
    constexpr Place kPlaces[] = {
        {SheetField::Project, 0, 0, 3},   {SheetField::Line, 1, 0, 1},
        {SheetField::Revision, 1, 2, 1},  {SheetField::PreparedBy, 2, 0, 1},
        {SheetField::CheckedBy, 2, 2, 1}, {SheetField::Date, 3, 0, 1},
    };
    for (const Place& place : kPlaces) {
        const SheetFieldInfo& info = kSheetFields[static_cast<std::size_t>(place.field)];
        const QString name =
            QString::fromUtf8(info.name.data(), static_cast<int>(info.name.size()));
        auto* label = PlainLabel(name + ":", this);
        auto* edit = new QLineEdit(this);
        edit->setAccessibleName("Sheet " + name.toLower());
        label->setBuddy(edit);
        SheetFields[static_cast<std::size_t>(place.field)] = edit;
        grid.addWidget(label, place.row, place.column);
        grid.addWidget(edit, place.row, place.column + 1, 1, place.span);
        connect(edit, &QLineEdit::textChanged, this, &DesignWindow::SheetTitleChanged);
    }
    // A placeholder is not text: a date left empty reaches the cases as an empty string, not as
    // "today".
    SheetFields[static_cast<std::size_t>(SheetField::Date)]->setPlaceholderText("today");
}

QLayout* DesignWindow::BuildSheetButtons() {
    PrintSheetButton = new QPushButton("P&rint sheet\u2026", this);
    SaveSheetButton = new QPushButton("Sa&ve sheet as PDF\u2026", this);
    CopySheetButton = new QPushButton("Copy s&heet", this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {PrintSheetButton, SaveSheetButton, CopySheetButton}) {
        // Otherwise Enter in one of the dialog's fields could press this button.
        button->setAutoDefault(false);
        button->setEnabled(false);  // until a calculation is checked
        buttons->addWidget(button);
    }
    connect(PrintSheetButton, &QPushButton::clicked, this, &DesignWindow::PrintSheetClicked);
    connect(SaveSheetButton, &QPushButton::clicked, this, &DesignWindow::SaveSheetClicked);
    connect(CopySheetButton, &QPushButton::clicked, this, &DesignWindow::CopySheetClicked);
    return buttons;
}

void DesignWindow::ShowSheetTitle() {
    // setText emits textChanged at once when the text differs. Without the flag, the first field
    // filled would make SheetTitleChanged collect every field, the later ones still holding their
    // old texts, and store that mixture in the cases.
    showing_ = true;
    const TitleBlock& title = cases_.SheetTitle();
    for (std::size_t i = 0; i < kSheetFieldCount; ++i) {
        SheetFields[i]->setText(QString::fromUtf8(title.texts[i]));
    }
    showing_ = false;
}

void DesignWindow::SheetTitleChanged() {
    if (showing_) {
        return;
    }
    TitleBlock title;
    for (std::size_t i = 0; i < kSheetFieldCount; ++i) {
        title.texts[i] = SheetFields[i]->text().toStdString();  // UTF-8
    }
    cases_.SetSheetTitle(title);
}

void DesignWindow::EnableSheet(bool enabled) {
    for (QPushButton* button : {PrintSheetButton, SaveSheetButton, CopySheetButton}) {
        button->setEnabled(enabled);
    }
}

}  // namespace ferrolin
