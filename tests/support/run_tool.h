// Runs a tool of the system, as the tests read printed pages back with the PDF tools.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The tool's standard output; "failed: <program>" when it does not start, end in time or
// succeed.
inline QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return "failed: " + program;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
