/*
 * Lays text out on a fixed width and paints it in batches of glyphs. The constructor settles font,
 * metrics and raw font once, against a one-pixel image of the same resolution as the target. Each
 * draw then runs the same layout twice, first to learn the height and then to collect glyph
 * indexes and positions, so both passes must break lines alike. Glyph entries are cached for that
 * one font and kept between draws.
 */
#include "plain_text_image.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QPointF>
#include <algorithm>

namespace bench {

namespace {

constexpr int kWidth = 193;
constexpr int kFrameHeight = 185;
constexpr int kTallest = kFrameHeight + 32767;  // the frame and the largest scroll range
constexpr double kStartPoints = 3.75;
constexpr int kDotsPerMeter96 = 3780;
constexpr QRgb kBackground = qRgb(0, 0, 0);
constexpr QRgb kInk = qRgb(0xFF, 0xFF, 0xFF);  // the blend bar, white before any blend
// Glyphs are drawn a slice at a time from one small buffer.
constexpr std::size_t kGlyphsAtOnce = 4096;

// Point sizes become pixels through the image's resolution, so the measuring and the drawn image
// both come from here: 3780 dots per metre times 0.0254 is about 96 per inch.
QImage Image96(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter96);
    image.setDotsPerMeterY(kDotsPerMeter96);
    return image;
}

// The start-up face: the first family of the screen's list, by its name without the foundry.
QFont StartFont() {
    QString face;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family)) continue;
        face = family;
        break;
    }
    const qsizetype foundry = face.lastIndexOf(QStringLiteral(" ["));
    // "Face [Maker]" becomes "Face"; a name that starts with the bracket part stays whole, as
    // cutting it would leave nothing.
    if (face.endsWith(u']') && foundry > 0) face.truncate(foundry);
    QFont font;
    font.setFamilies({face, QStringLiteral("Liberation Sans")});
    font.setPointSizeF(kStartPoints);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace

PlainTextImage::PlainTextImage()
    : probe_(Image96(1, 1)),
      font_(StartFont(), &probe_),
      metrics_(font_, &probe_),
      raw_(QRawFont::fromFont(font_)),
      ascent_(metrics_.ascent()),
      ascii_(128, Glyph{-1, 0, false}) {}

const PlainTextImage::Glyph& PlainTextImage::glyphOf(QChar c) {
    Glyph& glyph = c.unicode() < 128 ? ascii_[c.unicode()] : others_[c.unicode()];
    if (glyph.width >= 0) return glyph;
    if (c == u'\t') {  // as wide as the font's own tab, or a space: never to a tab stop
        glyph.width = metrics_.horizontalAdvance(metrics_.inFont(c) ? c : QChar(u' '));
    } else {
        glyph.width = metrics_.horizontalAdvance(QString(c));
    }
    const QList<quint32> indexes = raw_.glyphIndexesForString(QString(c));
    glyph.index = indexes.isEmpty() ? 0 : indexes.front();
    glyph.marks = !c.isSpace() && !raw_.boundingRect(glyph.index).isEmpty();
    return glyph;
}

template <typename Place>
int PlainTextImage::layOut(const QString& text, Place place) {
    const int lineHeight = metrics_.height();
    int x = 0, y = 0;
    const auto endLine = [&] {
        // The next line would end at y + 2 * lineHeight. With a line height of 6 the last one
        // starts at 32946 and ends exactly at 32952; after it the layout stops.
        if (y + 2 * lineHeight > kTallest) return false;
        x = 0;
        y += lineHeight;
        return true;
    };
    for (const QChar c : text) {
        if (c == u'\n') {
            if (!endLine()) break;
            continue;
        }
        if (c == u'\r') continue;
        const Glyph& glyph = glyphOf(c);
        // At x = 190 a width of 3 just fits and 4 wraps. A character wider than the image stays on
        // a line still empty, which would otherwise be left blank.
        if (x > 0 && x + glyph.width > kWidth && !endLine()) break;
        if (glyph.marks) place(x, y, glyph);
        x += glyph.width;
    }
    return y + lineHeight;
}

void PlainTextImage::draw(const QString& text, QImage& image) {
    const QSize size(kWidth, std::max(layOut(text, [](int, int, const Glyph&) {}), kFrameHeight));
    if (image.size() != size) image = Image96(size.width(), size.height());
    // A reused image still shows the previous text and a new one has undefined pixels.
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setPen(QColor::fromRgb(kInk));
    std::vector<quint32> indexes;
    std::vector<QPointF> positions;
    indexes.reserve(kGlyphsAtOnce);
    positions.reserve(kGlyphsAtOnce);
    QGlyphRun run;
    run.setRawFont(raw_);
    const auto flush = [&] {
        // The run refers to these arrays without copying them, so they may be emptied only after
        // the drawing call.
        run.setRawData(indexes.data(), positions.data(), static_cast<int>(indexes.size()));
        painter.drawGlyphRun(QPointF(0, 0), run);
        indexes.clear();
        positions.clear();
    };
    layOut(text, [&](int x, int top, const Glyph& glyph) {
        indexes.push_back(glyph.index);
        positions.emplace_back(x, top + ascent_);
        if (indexes.size() == kGlyphsAtOnce) flush();
    });
    // Draws the last, partly filled batch: 5000 glyphs leave 904 here, exactly 4096 leave none.
    if (!indexes.empty()) flush();
}

}  // namespace bench
