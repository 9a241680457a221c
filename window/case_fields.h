// A check's fields in the design window and its case's entry: the texts and units shown
// from the entry, taken back into it, and each field's message.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cstddef>

#include "properties/design/units.h"
#include "qt/text_codec.h"

namespace ferrolin {

// A check's fields as `entry` holds them: each text, and its unit where the input has a box
// (a unit the input does not take selects none, and the field says so).
template <typename Entry, typename Inputs>
void ShowTexts(const Entry& entry, const Inputs& inputs) {
    for (std::size_t i = 0; i < inputs.fields.size(); ++i) {
        inputs.fields[i]->setText(DecodeBytes(entry.texts[i]));
        if (QComboBox* units = inputs.units[i]) {
            units->setCurrentIndex(units->findData(static_cast<int>(entry.units[i])));
        }
    }
}

// The fields as they stand, into `entry`.
template <typename Inputs, typename Entry>
void TakeTexts(const Inputs& inputs, Entry& entry) {
    for (std::size_t i = 0; i < inputs.fields.size(); ++i) {
        entry.texts[i] = inputs.fields[i]->text().toStdString();  // UTF-8
        if (const QComboBox* units = inputs.units[i]) {
            entry.units[i] = units->currentIndex() < 0
                                 ? DesignUnit::None
                                 : static_cast<DesignUnit>(units->currentData().toInt());
        }
    }
}

// Each input's message, shown where there is one and the input itself is.
template <typename Problems, typename Inputs, typename Shown>
void ShowProblemTexts(const Problems& problems, const Inputs& inputs, Shown shown) {
    for (std::size_t i = 0; i < inputs.problems.size(); ++i) {
        const QString problem = DecodeBytes(problems[i]);
        inputs.problems[i]->setText(problem);
        inputs.problems[i]->setVisible(!problem.isEmpty() && shown(i));
    }
}

}  // namespace ferrolin
