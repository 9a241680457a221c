// Reading and writing whole test files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the file whole, or stops the test run: a fixture that cannot be written is no test.
inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write the test file %s", qPrintable(path));
    }
}

// Writes the settings file and the data file a program folder holds, each unless its text
// is null: a null text stands for a file left out.
inline void WriteProgramFiles(const QString& folder, const QByteArray& settings,
                              const QByteArray& data) {
    if (!settings.isNull()) {
        WriteBytes(folder + "/FERROLIN.INI", settings);
    }
    if (!data.isNull()) {
        WriteBytes(folder + "/FERROLIN.TXT", data);
    }
}
