// Helpers shared by the tests: readable failure output for byte strings.
#pragma once

#include <QtTest/QtTest>
#include <string>
#include <string_view>

namespace QTest {
template <>
inline char* toString(const std::string& text) {
    return QTest::toPrettyCString(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace QTest

// Byte strings in a data table: Qt's own columns are QByteArray, which keeps NULs and
// every other byte.
inline std::string Bytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
