// The floors of the real-display figures: plain Qt widgets at the places of the program's own,
// each doing the least that the same result needs, started and driven from outside exactly as
// the program is. One window per mode, at the top left of the screen:
//   paste-text                   a text box and the text image's frame; "Paste Text" puts the
//                                clipboard's text into the box and draws the text image of the
//                                text that the clipboard held at start, made beforehand
//   paste-lines                  the same for a text of line ends alone, with no window of the
//                                program's in it, so that its memory is the least too
//   html FACE SIZE START END [web]  "HTML Text Image Code to Clipboard" writes the HTML of the
//                                text that the clipboard held at start over the blend of START
//                                to END (0xBBGGRR) in one plain loop, its characters found at
//                                each click, and places it on the clipboard; with "web" the
//                                HTML5 form, FACE and SIZE then its font-family and font-size
//   shaded START END LEVEL       the panel's "Shaded Image to Clipboard" draws the 1530 x 1530
//                                gradient as one row copied down and places it as PNG, encoded
//                                once with libpng, rows filtered "up", at zlib level LEVEL
//   paste-image                  "Paste Image" decodes the clipboard's PNG once and shows it
//   drag                         the palette, the tint strip, the picked-colour swatch and the
//                                hex text; a press or a drag on the palette picks its pixel
#include <png.h>

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/blend.h"
#include "engine/colour.h"
#include "engine/shaded_image.h"
#include "floor_html.h"
#include "floor_widgets.h"
#include "picking_floor.h"
#include "platform/qt_services.h"
#include "platform/scroll_bar.h"
#include "text_image_runs.h"
#include "window/appearance.h"
#include "window/hexcol_2.h"

namespace {

constexpr int kLargest = 1530;

QRgb ToRgb(engine::ColourValue colour) {
    const auto [red, green, blue] = engine::SplitChannels(colour);
    return qRgb(red, green, blue);
}

engine::ColourValue Colour(const char* text) {
    return engine::ColourValue(static_cast<std::int32_t>(std::stol(text, nullptr, 0)));
}

// ---- Paste Text

// The text image of the text on the clipboard at start, as a freshly started program shows it,
// drawn beforehand by a window of the program's own that is never shown: a click only puts the
// text into a plain box and draws those glyphs.
void PasteText(QWidget& window) {
    platform::QtServices services;
    window::hexcol_2 w(services.services());
    w.Text1.setText(QGuiApplication::clipboard()->text().toStdString());
    w.Command6.press();
    static bench::TextImageFloor floor(window, w, true);
}

// The start-up face at its start-up size, at 96 dpi: the first family of the screen's list, by
// its name without the foundry.
int StartLineHeight() {
    QString face;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family)) {
            face = family;
            break;
        }
    if (const qsizetype foundry = face.lastIndexOf(QStringLiteral(" ["));
        face.endsWith(u']') && foundry > 0)
        face.truncate(foundry);
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(3780);
    probe.setDotsPerMeterY(3780);
    QFont font({face, QStringLiteral("Liberation Sans")});
    font.setPointSizeF(3.75);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return QFontMetrics(QFont(font, &probe), &probe).height();
}

// For a text of line ends alone: the box takes the text, and the text image, holding no glyph,
// is its background as tall as the lines, at most the frame and the largest scroll range.
void PasteLines(QWidget& window) {
    auto* box = new QPlainTextEdit(&window);
    box->setGeometry(248, 232, 225, 97);
    QFont boxFont(QStringLiteral("Liberation Sans"));
    boxFont.setPixelSize(13);
    boxFont.setBold(true);
    box->setFont(boxFont);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* picture = new bench::ImageView(&window, {257, 17, 193, 183});
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    bar->setGeometry(456, 16, 17, window::kTextFrameHeight);
    const int lineHeight = StartLineHeight();
    bench::Button(&window, "Paste Text", {248, 336, 97, 20}, [=] {
        const QString text = QGuiApplication::clipboard()->text();
        box->setPlainText(text);
        const int most = (window::kTextFrameHeight + platform::kScrollHighest) / lineHeight - 1;
        const int lines = std::min(static_cast<int>(text.count(u'\n')), most);
        picture->image = QImage(193, std::max((lines + 1) * lineHeight, window::kTextFrameHeight),
                                QImage::Format_RGB32);
        picture->image.fill(Qt::black);
        picture->update();
        bar->setMaximum(picture->image.height() - window::kTextFrameHeight);
    });
}

// ---- HTML

// Where each character of a UTF-8 text starts, with its end last, as a person counts them and
// CR LF as two; none for ASCII, where each byte is one.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) return {};
    const QString units = QString::fromStdString(text);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, units);
    std::vector<std::size_t> starts;
    // The UTF-8 length of each UTF-16 unit: a surrogate pair's four bytes go with its first.
    const auto bytesOf = [](char16_t u) -> std::size_t {
        if (u < 0x80) return 1;
        if (u < 0x800) return 2;
        if (u >= 0xD800 && u < 0xDC00) return 4;
        return u >= 0xDC00 && u < 0xE000 ? 0 : 3;
    };
    std::size_t byte = 0;
    for (qsizetype unit = 0, next = finder.toNextBoundary(); next > 0;
         unit = next, next = finder.toNextBoundary()) {
        starts.push_back(byte);
        if (units[unit] == u'\r' && next - unit == 2) starts.push_back(byte + 1);
        for (qsizetype u = unit; u < next; ++u) byte += bytesOf(units[u].unicode());
    }
    starts.push_back(byte);
    return starts;
}

void HtmlRun(QWidget& window, char** argv, bool web) {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const std::string face = argv[2], size = argv[3];
    const engine::ColourValue start = Colour(argv[4]), end = Colour(argv[5]);
    auto* swatch = new bench::Swatch(&window, {17, 129, 95, 18});
    bench::Button(&window, "HTML Text Image Code to Clipboard", {16, 336, 209, 20}, [=] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(bench::FloorHtml(
            text, CharacterStarts(text), face, size, bench::BarHexTexts(start, end), web)));
        swatch->setColour(ToRgb(engine::BlendColumnColour(start, end, 254)));
    });
}

// ---- Shaded image

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

// An RGB32 image as an 8-bit RGB PNG: the filler byte stripped, every row filtered by its
// difference from the row above, zlib at `level`.
QByteArray EncodePng(const QImage& image, int level) {
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, AppendBytes, nullptr);
    png_set_compression_level(png, level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

void ShadedImage(QWidget& window, char** argv) {
    const engine::ColourValue start = Colour(argv[2]), end = Colour(argv[3]);
    const int level = std::atoi(argv[4]);
    auto* panel = new bench::Swatch(&window, {8, 280, 233, 113});
    bench::Button(panel, "Shaded Image to Clipboard", {8, 56, 209, 20}, [=] {
        QImage image(kLargest, kLargest, QImage::Format_RGB32);
        bench::FillColumns(image, bench::GradientRow(kLargest, false, start, end).data());
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), EncodePng(image, level));
        QGuiApplication::clipboard()->setMimeData(data);
    });
}

// ---- Paste Image

void PasteImage(QWidget& window) {
    static bench::PasteImageFloor floor(window, [] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    bench::FloorWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    if (mode == "paste-text") {
        PasteText(window);
    } else if (mode == "paste-lines") {
        PasteLines(window);
    } else if (mode == "html" && (argc == 6 || (argc == 7 && std::string(argv[6]) == "web"))) {
        HtmlRun(window, argv, argc == 7);
    } else if (mode == "shaded" && argc == 5) {
        ShadedImage(window, argv);
    } else if (mode == "drag") {
        static bench::PickingFloor floor(window);
    } else if (mode == "paste-image") {
        PasteImage(window);
    } else {
        return 2;
    }
    window.move(0, 0);
    window.show();
    return QApplication::exec();
}
