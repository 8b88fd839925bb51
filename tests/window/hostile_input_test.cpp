// Whatever the clipboard, the size boxes, the face box and the text box hold, every action has a
// clear outcome and afterwards the window still picks, blends and exports, with the user's text
// intact unless the action is meant to replace it.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/palette.h"
#include "tests/engine/colour_printing.h"
#include "window/appearance.h"
#include "window/shaded_html.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::MakeColour;

// A new QImage holds uninitialised pixels, so the fill comes first. With Format_Mono the fill uses
// just the lowest bit of the value; 0x60 ends in a 0 bit, so such an image is all index 0 and
// compresses to very little.
QImage Filled(int width, int height, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(qRgb(0x20, 0x40, 0x60));
    return image;
}

// Works bit by bit, low bit first, with the CRC-32 that PNG chunks carry: the register starts as
// all ones and is inverted at the end.
std::uint32_t Crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast matters where char is signed: 0x89 would otherwise widen to 0xFFFFFF89 and flip
        // the upper 24 bits of the register.
        crc ^= static_cast<std::uint8_t>(byte);
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied exactly when the bit shifted out is 1.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real 1 x 1 PNG whose header claims another width, its checksum made right again.
QByteArray PngClaimingWidth(std::uint32_t width) {
    QByteArray png = Encoded(Filled(1, 1), "PNG");
    // The chunk's type is the anchor for the offsets below: 4 bytes of type, 13 of data that begin
    // with the width, then 4 of checksum. PNG stores numbers high byte first, so 0x80000000 is
    // written as 80 00 00 00.
    const qsizetype ihdr = png.indexOf("IHDR");
    for (int i = 0; i < 4; ++i)
        png[ihdr + 4 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
    // Taken after the width is patched, over type and data together, 17 bytes. With a stale
    // checksum a decoder could refuse the chunk for that reason and the width would go untested.
    const std::uint32_t crc = Crc32(png.mid(ihdr, 4 + 13));
    for (int i = 0; i < 4; ++i)
        png[ihdr + 4 + 13 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
    return png;
}

// The 54-byte header of an uncompressed 24-bit BMP claiming the size given, and 100 bytes of
// pixels: far too short for the pixels it declares.
QByteArray BmpClaiming(std::uint32_t width, std::uint32_t height) {
    // 54 bytes of header and 100 of pixels. The zero fill also supplies the fields not set below,
    // among them compression, where 0 means uncompressed.
    QByteArray bmp(154, '\0');
    // BMP stores numbers low byte first: 5000 is 0x1388 and goes in as 88 13 00 00. At 3 bytes a
    // pixel, 5000 x 5000 would need 75,000,000 bytes.
    const auto put = [&](int at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bmp[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, 154, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return bmp;
}

QImage Paletted() {
    QImage image(4, 4, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // In an indexed image the fill value is an index into the table, not a colour, so the whole
    // picture is blue.
    image.fill(1);
    return image;
}

QImage Monochrome() {
    QImage image(8, 2, QImage::Format_Mono);
    image.fill(1);
    return image;
}

QImage HalfTransparent() {
    QImage image(3, 3, QImage::Format_ARGB32);
    // Clears all nine pixels first, then makes the centre one opaque red, so the picture mixes
    // both extremes of alpha.
    image.fill(qRgba(0, 0, 0, 0));
    image.setPixel(1, 1, qRgba(255, 0, 0, 255));
    return image;
}

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

class HostileInputTest : public WindowTest {
protected:
    // The clipboard takes ownership of the data, so nothing here deletes it and each call needs a
    // new object. The filler runs before this returns, so it may capture locals by reference.
    void put(const std::function<void(QMimeData&)>& fill) {
        auto* data = new QMimeData;
        fill(*data);
        QGuiApplication::clipboard()->setMimeData(data);
    }

    // A pick on the palette, a blend and both exports, each with its usual result.
    void expectTheWindowStillWorks() {
        window::hexcol_2& w = *window;
        // The handlers are called directly instead of through mouse events, so a control lying
        // over the palette cannot swallow the pick.
        w.Picture1_MouseDown(1, 0, 104, 40);
        w.Picture1_MouseUp(1, 0, 104, 40);
        EXPECT_EQ(w.Label6.caption(), "00FF00");
        w.Command8.press();
        EXPECT_EQ(w.Picture12.point(0, window::kSamplingRow), MakeColour(0, 255, 0));
        // Both exports replace what the clipboard held, so a caller that loops over inputs has to
        // put its own input there again for each row.
        w.Command1.press();
        EXPECT_EQ(qtServices.clipboard.text(), "00FF00");
        w.Command4.press();
        EXPECT_EQ(qtServices.clipboard.bitmap().width(), 7);
    }
};

TEST_F(HostileInputTest, AnyClipboardIsPastedOrRefusedAndNothingElseChanges) {
    struct Row {
        const char* name;
        std::function<void(QMimeData&)> fill;
        int pastedWidth;  // what Paste Image shows; 0 for no picture
    };
    const Row rows[] = {
        {"no data", [](QMimeData&) {}, 0},
        {"text only", [](QMimeData& d) { d.setText("just words"); }, 0},
        {"image only", [](QMimeData& d) { d.setImageData(Filled(5, 4)); }, 5},
        {"1 x 1", [](QMimeData& d) { d.setData("image/png", Encoded(Filled(1, 1), "PNG")); }, 1},
        {"193 x 63", [](QMimeData& d) { d.setData("image/png", Encoded(Filled(193, 63), "PNG")); },
         193},
        {"32768 x 1",
         [](QMimeData& d) { d.setData("image/png", Encoded(Filled(32768, 1), "PNG")); }, 32768},
        {"1 x 32768",
         [](QMimeData& d) { d.setData("image/png", Encoded(Filled(1, 32768), "PNG")); }, 1},
        {"20000 x 20000, over the limit",
         [](QMimeData& d) {
             // One bit a pixel keeps this test's own image to 50,000,000 bytes, while the same
             // picture at 32 bits a pixel would take 1,600,000,000.
             d.setData("image/png", Encoded(Filled(20000, 20000, QImage::Format_Mono), "PNG"));
         },
         0},
        {"a header claiming 2^31 x 1",
         [](QMimeData& d) { d.setData("image/png", PngClaimingWidth(0x80000000u)); }, 0},
        {"a 0-byte PNG", [](QMimeData& d) { d.setData("image/png", QByteArray()); }, 0},
        {"a truncated PNG",
         [](QMimeData& d) { d.setData("image/png", Encoded(Filled(50, 50), "PNG").left(60)); }, 0},
        {"a bogus BMP", [](QMimeData& d) { d.setData("image/bmp", "BM\x01\x02garbage"); }, 0},
        {"a truncated PNG beside a good BMP",
         [](QMimeData& d) {
             // The first 60 bytes cover the 8-byte signature and the 25-byte header chunk, so the
             // size can be read but the picture is cut short. This format is added first, so a
             // paste that gave up after one failure would show nothing instead of the 6-pixel BMP.
             d.setData("image/png", Encoded(Filled(50, 50), "PNG").left(60));
             d.setData("image/bmp", Encoded(Filled(6, 5), "BMP"));
         },
         6},
        {"a 154-byte BMP claiming 5000 x 5000",
         [](QMimeData& d) { d.setData("image/bmp", BmpClaiming(5000, 5000)); }, 0},
        {"a 1-bit 5792 x 5792 PNG of 4 KB, within the limit",
         [](QMimeData& d) {
             // At 32 bits a pixel this comes to 134,189,056 bytes, so it is the large accepted
             // counterpart of the 20000 x 20000 row.
             d.setData("image/png", Encoded(Filled(5792, 5792, QImage::Format_Mono), "PNG"));
         },
         5792},
        {"monochrome", [](QMimeData& d) { d.setData("image/png", Encoded(Monochrome(), "PNG")); },
         8},
        {"paletted", [](QMimeData& d) { d.setData("image/png", Encoded(Paletted(), "PNG")); }, 4},
        {"with alpha",
         [](QMimeData& d) { d.setData("image/png", Encoded(HalfTransparent(), "PNG")); }, 3},
    };
    // One window serves all rows, so a refused paste has to clear the picture before it: the 20000
    // x 20000 row expects width 0 straight after a row that showed a picture.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->Text1.setText("the user's text");
        put(row.fill);
        // Copied before the button is pressed, to compare afterwards. The comparison covers the
        // names and order of the formats, not their data.
        const std::vector<QString> formatsBefore = [] {
            const QStringList f = QGuiApplication::clipboard()->mimeData()->formats();
            return std::vector<QString>(f.begin(), f.end());
        }();
        window->Command3.press();
        EXPECT_EQ(window->Picture5.picture().width(), row.pastedWidth);
        const QStringList after = QGuiApplication::clipboard()->mimeData()->formats();
        EXPECT_EQ(std::vector<QString>(after.begin(), after.end()), formatsBefore)
            << "Paste Image leaves the clipboard as it was";
        if (row.pastedWidth > 0) {
            // The top-left pixel exists in any picture that is not empty, even the 1 x 1 one.
            window->Picture5_MouseDown(1, 0, 0, 0);
            window->Picture5_MouseUp(1, 0, 0, 0);
        }
        EXPECT_EQ(window->Text1.text(), "the user's text");
        // This button is a toggle and a refused paste shows the empty viewport too, so it is
        // pressed once in every row, whatever the outcome.
        window->Command5.press();  // back to the palette
        expectTheWindowStillWorks();
    }
}

TEST_F(HostileInputTest, AnyClipboardTextIsPastedWhole) {
    struct Row {
        const char* name;
        std::string text;
    };
    // The NUL row passes its length, 6, because a string built from the bare literal would end
    // after the first letter. The combining marks take two bytes each, so that row is 10,001 bytes
    // long.
    const Row rows[] = {
        {"1 MB of line ends", Repeated("\r\n", 500000)},
        {"NUL characters", std::string("a\0b\0\0c", 6)},
        {"line and paragraph separators", "one\xE2\x80\xA8two\xE2\x80\xA9three"},
        {"emoji sequences", Repeated("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
                                     "\xF0\x9F\x91\xA7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
                                     50)},
        {"5,000 combining marks", std::string("e").append(Repeated("\xCC\x81", 5000))},
        {"right to left", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"},
        {"100,000 characters in one line", std::string(100000, 'w')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        put([&](QMimeData& d) {
            // The explicit size carries embedded NULs through the conversion; without it the text
            // would stop at the first one.
            d.setText(QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size())));
        });
        window->Command11.press();
        EXPECT_EQ(window->Text1.text().size(), row.text.size());
        // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text twice;
        // the size check above still reports both lengths.
        EXPECT_TRUE(window->Text1.text() == row.text) << "the text is pasted unchanged";
        window->Command13.press();
        const std::string html = qtServices.clipboard.text();
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test.
        EXPECT_EQ(html.rfind("<font face=", 0), 0u);
        EXPECT_EQ(html.find('\n'), std::string::npos) << "the HTML is one line";
        expectTheWindowStillWorks();
    }
}

TEST_F(HostileInputTest, TextThatIsNotValidUtf8IsPastedWithItsBadBytesReplaced) {
    // Set as raw bytes because a QString could not carry them. C3 needs a continuation byte and
    // "(" is none, and FF is never valid, so each turns into U+FFFD, EF BF BD in UTF-8, while the
    // "(" survives.
    put([](QMimeData& d) { d.setData("text/plain", QByteArray("ok\xC3(\xFF end")); });
    window->Command11.press();
    EXPECT_EQ(window->Text1.text(), "ok\xEF\xBF\xBD(\xEF\xBF\xBD end");
    expectTheWindowStillWorks();
}

TEST_F(HostileInputTest, AnySizeTextGivesAnImageOrTheMessage) {
    struct Row {
        const char* text;
        int pixels;  // 0: refused
    };
    // The last row keeps a pointer into this string, so it has to outlive the table.
    const std::string longText(10000, '7');
    // Leading digits count and spaces between them are skipped. The limits apply before rounding:
    // 1530.0001 would round to an allowed 1530 yet is refused, while 1.5 is in range and becomes
    // 2. 1e400 is too large for a double.
    const Row rows[] = {
        {"", 0},
        {" ", 0},
        {"abc", 0},
        {"12abc", 12},
        {"1 2", 12},
        {"1.5", 2},
        {"0.5", 0},
        {"1e3", 1000},
        {"1e400", 0},
        {"-1", 0},
        {"+5", 5},
        {"1530", 1530},
        {"1530.0001", 0},
        {"\xD9\xA3", 0},  // Arabic-Indic three
        {longText.c_str(), 0},
    };
    window->Command16.press();
    // A valid height, so that a refusal can come from the width alone.
    window->Text2.setText("3");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text).substr(0, 20));
        // Message and clipboard are both emptied first, or the result of the row before could pass
        // for this one's.
        messageBox.shown.clear();
        qtServices.clipboard.clear();
        window->Text3.setText(row.text);
        window->Command21.press();
        if (row.pixels > 0) {
            EXPECT_TRUE(messageBox.shown.empty());
            EXPECT_EQ(qtServices.clipboard.bitmap().width(), row.pixels);
        } else {
            EXPECT_EQ(messageBox.shown.size(), 1u);
            EXPECT_TRUE(qtServices.clipboard.bitmap().isEmpty());
        }
        EXPECT_EQ(window->Text3.text(), row.text) << "the box keeps what was typed";
    }
    window->Command22.press();
    expectTheWindowStillWorks();
}

TEST_F(HostileInputTest, AnyFaceAndSizeTextGiveAWellFormedOpeningTag) {
    struct Row {
        const char* name;
        std::string face;
        std::string size;
        std::string opening;
    };
    const std::string longFace(5000, 'F');
    // Quotes in the face become entities so that they cannot end the attribute early. The size is
    // the number its text starts with, 3 for "3. Small", and 0 where there is none.
    const Row rows[] = {
        {"a face with a double quote", "My \"Quoted\" Face", "3. Small",
         "<font face=\"My &quot;Quoted&quot; Face\" size=3>"},
        {"a very long face", longFace, "3", "<font face=\"" + longFace + "\" size=3>"},
        {"no face", "", "2. X-Small", "<font face=\"\" size=2>"},
        {"a size with no number", "Serif", "big", "<font face=\"Serif\" size=0>"},
    };
    window->Text1.setText("ab");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->Combo1.setText(row.face);
        window->Combo2.setText(row.size);
        window->Command13.press();
        // Compares the start alone, since the shaded text follows the tag. A shorter result fails
        // the comparison without throwing.
        EXPECT_EQ(qtServices.clipboard.text().substr(0, row.opening.size()), row.opening);
    }
    expectTheWindowStillWorks();
}

TEST_F(HostileInputTest, LongAndBlankTextsRenderAndGiveHtml) {
    struct Row {
        const char* name;
        std::string text;
    };
    // The repeated piece is 29 bytes with its line end, so 34,482 copies give 999,978 bytes.
    const Row rows[] = {
        {"1 MB of words", Repeated("shaded words and more words\r\n", 1000000 / 29)},
        {"one 100,000-character line", std::string(100000, 'x')},
        {"only spaces", std::string(300, ' ')},
        {"only tabs", std::string(300, '\t')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->Text1.setText(row.text);
        window->Command6.press();
        // A lower bound, because a long text makes the image taller than its frame while a single
        // line of blanks must still fill it.
        EXPECT_GE(window->Picture9.image().height(), window::kTextFrameHeight);
        window->Command13.press();
        const std::string html = qtServices.clipboard.text();
        EXPECT_EQ(html.substr(html.size() - 7), "</font>");
        EXPECT_TRUE(window->Text1.text() == row.text) << "the text is left as it was";
        expectTheWindowStillWorks();
    }
}

// Laying out a long paragraph with no word boundary took time that grew with the square of its
// length: one line of a million characters froze the window for minutes. Such a paragraph is
// broken anywhere, which takes time in proportion to its length; short ones still wrap at words.
TEST_F(HostileInputTest, PasteOfOneLongUnbreakableLineBreaksItAnywhere) {
    QPlainTextEdit& box = *window->Text1.plainTextEdit();
    const std::string line(1000000, 'w');
    put([&](QMimeData& d) { d.setText(QString::fromStdString(line)); });
    window->Command11.press();
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
    EXPECT_TRUE(window->Text1.text() == line);
    // Going back to short text has to restore wrapping at words; the mode set for the long line
    // must not stick.
    window->Text1.setText("short words wrap at their boundaries");
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Typing two more characters makes 10,002. The text now grows by key presses instead of being
    // set whole, so the wrap mode has to follow edits as well. The cursor goes to the end so that
    // the keys extend the line.
    window->Text1.setText(std::string(10000, 'x'));
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, "yy");  // typed past the length at which words are no longer sought
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAnywhere);
}

}  // namespace
}  // namespace window_test
