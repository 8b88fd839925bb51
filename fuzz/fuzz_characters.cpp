// Character splitting of arbitrary UTF-16 (lone surrogates included), as it arrives from the
// clipboard or the text box: the characters put together give the text back, and a carriage
// return and a line feed are always characters of their own.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/characters.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built from the code units as they are: fromUtf16 would take a leading U+FEFF for a byte
    // order mark.
    const QString text(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    std::string utf8 = text.toStdString();
    const platform::TextCharacters characters(utf8);
    std::string joined;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view c = characters[i];
        Require(!c.empty());
        if (c.find('\r') != std::string_view::npos || c.find('\n') != std::string_view::npos)
            Require(c.size() == 1);
        joined += c;
    }
    Require(joined == utf8);
    Require(platform::SplitCharacters(utf8).size() == characters.size());
    return 0;
}
