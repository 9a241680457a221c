/*
 * Converts byte strings and QString text into each other; DecodeBytes and DecimalSeparatorOf fall
 * back to a substitute where their input does not fit.
 */
#include "text_codec.h"

#include <QFile>
#include <QStringDecoder>

namespace ferrolin {

QString DecodeBytes(std::string_view bytes) {
    // Stateless makes a sequence cut off at the end an error too, so a lone byte E9 falls through
    // to Latin-1 as é.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text = utf8.decode(view);
    if (utf8.hasError()) {
        return QString::fromLatin1(view);
    }
    return text;
}

char DecimalSeparatorOf(const QString& localeDecimalPoint) {
    if (localeDecimalPoint.size() != 1 || localeDecimalPoint.at(0).unicode() > 0xFF) {
        return '.';
    }
    return static_cast<char>(localeDecimalPoint.at(0).unicode());
}

QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace ferrolin
