// The HTML builder fed arbitrary faces, sizes, characters and colours: the output is always one
// line, opens with a well-formed face tag and ends with the single closing tag.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/shaded_html.h"

namespace {

// Reads the input front to back; what runs out reads as zeros.
struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t byte() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    std::string_view bytes(std::size_t n) {
        // Cut to what is left, so a short input gives a shorter or empty view and data stops at
        // the end.
        n = n < size ? n : size;
        const std::string_view taken(reinterpret_cast<const char*>(data), n);
        data += n;
        size -= n;
        return taken;
    }
};

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    const std::string face(in.bytes(in.byte() % 32));
    // Fewer bytes than a double may remain, and the copy then overwrites just the first of these
    // zeros. Any bit pattern can result, NaN and infinities included.
    double sizeValue = 0;
    const std::string_view sizeBytes = in.bytes(sizeof sizeValue);
    std::memcpy(&sizeValue, sizeBytes.data(), sizeBytes.size());

    engine::ShadedHtmlBuilder builder;
    builder.Begin(face, sizeValue);
    static const char* kColours[] = {"000000", "FFFFFF", "FE0000", "00FF00"};
    while (in.size > 0) {
        const std::uint8_t control = in.byte();
        // The control byte's bits 0-1 give the length, 1 to 4 bytes, bits 2-3 the colour, bits 4
        // and 5 the two flags. 0x16 takes three bytes in FFFFFF with the first flag set.
        const std::string_view character = in.bytes(1 + control % 4);
        builder.AddCharacter(character, kColours[(control >> 2) % 4], control & 0x10,
                             control & 0x20);
    }
    const std::string html = builder.Finish();

    const std::string_view opening = "<font face=\"";
    Require(html.compare(0, opening.size(), opening) == 0);
    // A quote left raw in the face would be taken for its end here, and the text after it would
    // then have to read as the size attribute.
    const std::size_t faceEnd = html.find('"', opening.size());
    Require(faceEnd != std::string::npos);
    const std::string_view written(html.data() + opening.size(), faceEnd - opening.size());
    Require(written.find('>') == std::string_view::npos);
    Require(written.find('\n') == std::string_view::npos &&
            written.find('\r') == std::string_view::npos);
    const std::string_view sizeText = " size=";
    Require(html.compare(faceEnd + 1, sizeText.size(), sizeText) == 0);
    const std::size_t tagEnd = html.find('>', faceEnd);
    Require(tagEnd != std::string::npos);
    // Rejects exponents such as 1e+20 and words such as nan or inf; an empty value passes.
    for (std::size_t i = faceEnd + 1 + sizeText.size(); i < tagEnd; ++i) {
        const char c = html[i];
        Require((c >= '0' && c <= '9') || c == '-' || c == '.');
    }
    const std::string_view closing = "</font>";
    // The length is tested first because the subtraction would wrap round on a shorter output.
    Require(html.size() >= closing.size() &&
            html.compare(html.size() - closing.size(), closing.size(), closing) == 0);
    return 0;
}
