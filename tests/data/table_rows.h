// Writing a test data file and reading a table back as rows of "|"-joined cells.
#pragma once

#include <QByteArrayList>
#include <QTemporaryDir>

#include "data/pipe_table.h"
#include "support/files.h"

inline QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath("FERROLIN.TXT");
    WriteBytes(path, bytes);
    return path;
}

// Rows 0 to rows - 1, columns 0 to columns - 1, each row's cells joined by "|".
inline QByteArrayList Rows(const ferrolin::PipeTable& table, int rows, int columns) {
    QByteArrayList result;
    for (int r = 0; r < rows; ++r) {
        QByteArrayList cells;
        for (int c = 0; c < columns; ++c) {
            const std::string_view cell = table.Cell(c, r);
            cells << QByteArray(cell.data(), static_cast<qsizetype>(cell.size()));
        }
        result << cells.join('|');
    }
    return result;
}
