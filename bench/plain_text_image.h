#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRawFont>
#include <QString>
#include <unordered_map>
#include <vector>

// The text image of a freshly started program drawn with plain Qt: every character of a text in
// one colour, the blend bar's before any blend, on black, in the start-up face at its start-up
// size, one character after the other from the top-left corner, a character that would cross
// the right edge starting the next line, a line feed ending one. The image is as tall as its
// lines, never lower than the frame nor taller than the frame and the largest scroll range.
namespace bench {

class PlainTextImage {
public:
    PlainTextImage();

    // Draws `text` into `image`, which takes the text's height: a new image only when the
    // height is another.
    void draw(const QString& text, QImage& image);

private:
    struct Glyph {
        int width;
        quint32 index;
        bool marks;  // a space or a tab leaves none
    };
    const Glyph& glyphOf(QChar c);
    // Runs `place(x, top, glyph)` for each character drawn; returns the bottom of the last line.
    template <typename Place>
    int layOut(const QString& text, Place place);

    QImage probe_;  // at 96 dpi, the resolution the text image is measured and drawn at
    QFont font_;
    QFontMetrics metrics_;
    QRawFont raw_;
    int ascent_;
    std::vector<Glyph> ascii_;
    std::unordered_map<char16_t, Glyph> others_;
};

}  // namespace bench
