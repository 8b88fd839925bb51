#include "platform/characters.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace platform {

std::vector<std::string> SplitCharacters(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    std::vector<std::string> characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        finder.setPosition(start);
        qsizetype end = finder.toNextBoundary();
        if (end < 0) end = text.size();
        // A carriage return before a line feed is a character of its own.
        if (text.at(start) == QChar('\r') && end - start == 2) end = start + 1;
        characters.push_back(text.mid(start, end - start).toStdString());
        start = end;
    }
    return characters;
}

}  // namespace platform
