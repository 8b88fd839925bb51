#pragma once

#include <QString>
#include <QStringDecoder>
#include <string_view>

namespace platform {

// The program's UTF-8 text as Qt's UTF-16, every character kept. QString::fromUtf8 drops a
// leading U+FEFF as a byte order mark, but in a text the user pasted it is a character (a zero
// width no-break space) like any other. Invalid sequences become U+FFFD, as in fromUtf8, also
// one cut off at the end: a decoder that keeps its state would hold it back for more input that
// never comes, and the text would lose it without a trace.
inline QString FromUtf8(std::string_view utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                     QStringConverter::Flag::Stateless);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace platform
