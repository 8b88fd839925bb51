// The text image of one huge character: a base and a run of marks repeated up to some hundred
// thousand times, which the text image counts, shapes, lays out and draws as one character in
// one colour. Run with a time limit per input (-timeout), so that work growing faster than the
// length of the character shows up as a failure, as a crash would.
#include <QString>
#include <cstdint>
#include <string>

#include "offscreen_window.h"

namespace {

const char* const kFaces[] = {"", "Liberation Serif", "DejaVu Sans", "Liberation Mono"};
// In UTF-16 code units: laid out in 3 s at most under the sanitizers, in a time that grows with
// the length.
constexpr qsizetype kLongestCharacter = 50000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::OffscreenWindow();
    return 0;
}

// Bytes 0-1: how often the marks repeat; byte 2: the face and style; byte 3: the size; then the
// base and the marks as UTF-16 code units, the first unit being the base.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return 0;
    window::hexcol_2& window = fuzz::OffscreenWindow();
    const int repeats = data[0] | data[1] << 8;
    const std::uint8_t style = data[2];
    const double points = 1 + data[3] % 96;
    const QString units(reinterpret_cast<const QChar*>(data + 4), qsizetype((size - 4) / 2));
    const QString marks = units.mid(1);
    QString character = units.left(1);
    character.reserve(std::min(kLongestCharacter, 1 + marks.size() * repeats));
    for (int i = 0; i < repeats && character.size() + marks.size() <= kLongestCharacter; ++i)
        character += marks;

    window.Picture9.setDrawingFont(
        {kFaces[style & 3], points, static_cast<bool>(style & 4), static_cast<bool>(style & 8)});
    window.Text1.setText(character.toStdString());
    window.Command6.press();  // Refresh Text Image
    fuzz::Require(window.Picture9.height() >= window.Picture15.height());
    fuzz::Require(window.Picture9.height() <= window.Picture15.height() + 32767);
    window.Command12.press();  // Clear Text, so that the next input starts from an empty box
    return 0;
}
