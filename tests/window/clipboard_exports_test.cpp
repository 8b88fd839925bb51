/*
 * Presses the window's export and paste buttons and checks what they leave on the application's
 * clipboard. Most export tests gather its formats, text and bitmap into one Held value, so a wrong
 * order of formats fails as well as wrong content. An export that places text keeps a bitmap
 * already there, one that places a bitmap keeps the text, and other formats go. Later tests offer
 * data as another program would, to count how often it is asked for and to see its bytes come back
 * unchanged.
 */
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <functional>
#include <optional>
#include <string>

#include "tests/engine/colour_printing.h"
#include "window/export_rule.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::ColourValue;
using engine::MakeColour;
using engine_test::ToRgb;

const QString kText = QStringLiteral("text/plain");
// A bitmap is offered in lossless encodings only.
const QStringList kBitmap = {QStringLiteral("image/png"), QStringLiteral("image/bmp")};
// Stands for a format that exports drop; the bytes put under it are filler that is never decoded
// here.
const QString kOther = QStringLiteral("image/x-wmf");

// What the clipboard holds, in the order its formats were placed.
struct Held {
    QStringList formats;
    std::string text;
    QImage bitmap;
    // Format lists are compared in order, and bitmaps by their pixels; two null images count as
    // equal.
    bool operator==(const Held&) const = default;
};

// Found by GoogleTest when a comparison fails. It prints only the bitmap's size, so two bitmaps
// that differ just in their pixels print alike.
void PrintTo(const Held& held, std::ostream* os) {
    *os << held.formats.join(',').toStdString() << " text \"" << held.text << "\" bitmap "
        << held.bitmap.width() << "x" << held.bitmap.height();
}

class ClipboardExportTest : public WindowTest {
protected:
    // The bitmap is brought to one pixel format because QImage finds images of different formats
    // unequal, even when they look the same.
    Held held() const {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return {data ? data->formats() : QStringList(), qtServices.clipboard.text(),
                qtServices.clipboard.bitmap().toQImage().convertToFormat(QImage::Format_RGB32)};
    }
    void put(std::optional<std::string> text, std::optional<QImage> bitmap, bool other) {
        auto* data = new QMimeData;
        if (text) data->setText(QString::fromStdString(*text));
        if (bitmap) data->setImageData(*bitmap);
        if (other) data->setData(kOther, QByteArray("metafile"));
        // The clipboard takes ownership of the data. With no argument given it receives an object
        // without formats, which is the empty start.
        QGuiApplication::clipboard()->setMimeData(data);
    }
    static QImage Filled(int width, int height, ColourValue colour) {
        return platform::Bitmap::Filled(width, height, colour).toQImage();
    }
    // Does the work of a pick without a click by writing both places that hold it: the hex export
    // reads the caption, the 7x7 export the back colour.
    void pick(ColourValue colour) {
        window->Picture3.setBackColor(colour);
        window->Label1.setCaption(engine::ToRawHex(colour));
    }
};

TEST_F(ClipboardExportTest, EachExportReplacesItsFormatKeepsTheOtherAndDropsTheRest) {
    // At 3x2 it cannot be mistaken for the 7x7 swatch an export places.
    const QImage earlierBitmap = Filled(3, 2, MakeColour(1, 2, 3));
    const ColourValue picked = MakeColour(0x12, 0x34, 0x56);
    struct Start {
        const char* name;
        std::optional<std::string> text;
        std::optional<QImage> bitmap;
        bool other;
    };
    const Start starts[] = {
        {"an empty clipboard", std::nullopt, std::nullopt, false},
        {"a text", "earlier text", std::nullopt, false},
        {"a bitmap", std::nullopt, earlierBitmap, false},
        {"a text, a bitmap and a metafile", "earlier text", earlierBitmap, true},
    };
    struct Export {
        const char* name;
        platform::CommandButton& button;
        // Tells which of the two functions below is set; the other is empty and would throw if
        // called.
        bool placesText;
        std::function<std::string()> newText;
        std::function<QImage()> newBitmap;
    };
    const Export exports[] = {
        {"Hex to Clipboard", window->Command1, true, [] { return std::string("123456"); }, {}},
        {"Text Image to Clipboard",
         window->Command17,
         false,
         {},
         [&] { return window->Picture9.image().toQImage(); }},
        {"7x7 to Clipboard", window->Command4, false, {}, [&] { return Filled(7, 7, picked); }},
    };
    window->Text1.setText("Hi");
    // Renders the text into Picture9, so that the text image export has something to copy.
    window->Command6.press();
    pick(picked);
    for (const Export& e : exports) {
        for (const Start& s : starts) {
            SCOPED_TRACE(std::string(e.name) + " on " + s.name);
            Held expected;
            if (e.placesText) {
                // From a text, a bitmap and a metafile this expects text/plain, image/png,
                // image/bmp: the bitmap is kept behind the new text and the metafile is gone.
                expected.formats = s.bitmap ? QStringList{kText} + kBitmap : QStringList{kText};
                expected.text = e.newText();
                if (s.bitmap) expected.bitmap = *s.bitmap;
            } else {
                // The text format is expected even when the clipboard held no text before, so an
                // empty clipboard also ends with all three formats.
                expected.formats = kBitmap + QStringList{kText};
                expected.text = s.text.value_or("");
                expected.bitmap = e.newBitmap();
            }
            put(s.text, s.bitmap, s.other);
            e.button.press();
            EXPECT_EQ(held(), expected);
            // The second press starts from the export's own result, so it must neither add formats
            // nor lose what was kept.
            e.button.press();
            EXPECT_EQ(held(), expected) << "pressed twice";
        }
    }
}

TEST_F(ClipboardExportTest, HexBeforeAnyPickPlacesTheEmptyTextAndKeepsTheBitmap) {
    const QImage bitmap = Filled(2, 2, MakeColour(9, 8, 7));
    put("old", bitmap, false);
    // With no pick beforehand the export still goes ahead and replaces the old text, rather than
    // leaving the clipboard alone.
    window->Command1.press();
    EXPECT_EQ(held(), (Held{QStringList{kText} + kBitmap, "", bitmap}));
}

// The HTML generator leaves its last sample as the picked colour while the hex display still
// shows the last pick.
TEST_F(ClipboardExportTest, HexCopiesTheColourShownAndTheSwatchThePickedColour) {
    pick(MakeColour(0xAB, 0xCD, 0xEF));
    const ColourValue lastSample = MakeColour(1, 2, 3);
    // Sets only one of the two places that pick() writes, so the hex text and the swatch now stand
    // for different colours.
    window->Picture3.setBackColor(lastSample);
    window->Command1.press();
    EXPECT_EQ(qtServices.clipboard.text(), "ABCDEF");
    window->Command4.press();
    const platform::Bitmap swatch = qtServices.clipboard.bitmap();
    // The size is settled before the loop, because value() throws if a pixel is not there.
    ASSERT_EQ(swatch.width(), 7);
    ASSERT_EQ(swatch.height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(ToRgb(swatch.pixel(x, y).value()), ToRgb(lastSample));
}

TEST_F(ClipboardExportTest, TextImageIsCopiedAsItIsWithoutRenderingAgain) {
    window->Text1.setText("Hi");
    window->Command6.press();
    const QImage rendered = window->Picture9.image().toQImage();
    // Command6 is not pressed again, so an export that rendered afresh would show this text and
    // differ from the saved image.
    window->Text1.setText("changed since");
    window->Command17.press();
    EXPECT_TRUE(qtServices.clipboard.bitmap().toQImage() == rendered);
}

TEST_F(ClipboardExportTest, TextExportPlacesBitmapFirstWhenAskedTo) {
    const QImage bitmap = Filled(2, 2, MakeColour(9, 8, 7));
    put("old", bitmap, true);
    // Calls the rule directly to choose the other order: the bitmap formats now come before the
    // text, and the metafile is still dropped. Picture8 is the place where the bitmap is held
    // meanwhile.
    window::PlaceTextKeepingBitmap(qtServices.clipboard, window->Picture8, "<font>",
                                   window::TextExportOrder::BitmapFirst);
    EXPECT_EQ(held(), (Held{kBitmap + QStringList{kText}, "<font>", bitmap}));
}

// Clipboard data that counts the questions asked of it, as an owner in another program would
// see them: each question to such an owner may cost a timeout.
class CountingMimeData : public QMimeData {
public:
    // Kept outside the mime data, which the clipboard owns and deletes once an export replaces it,
    // so the counts can still be read afterwards.
    struct Questions {
        int formatLists = 0;
        int reads = 0;
    };
    CountingMimeData(Questions& questions, QStringList offered, QByteArray bytes)
        : questions_(questions), offered_(std::move(offered)), bytes_(std::move(bytes)) {}
    QStringList formats() const override {
        ++questions_.formatLists;
        return offered_;
    }

protected:
    // QMimeData's data(), text() and imageData() all come through here, so each read is counted,
    // even one for a format that is not offered.
    QVariant retrieveData(const QString& format, QMetaType) const override {
        ++questions_.reads;
        return offered_.contains(format) ? QVariant(bytes_) : QVariant();
    }

private:
    Questions& questions_;
    QStringList offered_;
    QByteArray bytes_;
};

TEST_F(ClipboardExportTest, EachActionAsksTheClipboardOwnerOnceForItsFormats) {
    QByteArray png;
    {
        // The buffer writes a real PNG into the array, so that the paste has an image it can
        // decode.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Filled(3, 2, MakeColour(1, 2, 3)).save(&buffer, "PNG");
    }
    struct Offer {
        const char* name;
        QStringList formats;
        QByteArray bytes;
    };
    const Offer offers[] = {
        {"nothing at all, as from an owner that never answers", {}, {}},
        {"a text", {"text/plain;charset=utf-8", "text/plain"}, "copied"},
        {"an image", {"image/png"}, png},
    };
    const struct {
        const char* name;
        platform::CommandButton& button;
    } actions[] = {
        {"Hex to Clipboard", window->Command1},
        {"7x7 to Clipboard", window->Command4},
        {"Text Image to Clipboard", window->Command17},
        {"Paste Text", window->Command11},
        {"Paste Image", window->Command3},
        {"HTML", window->Command13},
    };
    for (const auto& action : actions) {
        for (const Offer& offer : offers) {
            SCOPED_TRACE(std::string(action.name) + " with " + offer.name);
            CountingMimeData::Questions questions;
            // Each round starts with new data and counts at zero, but the window carries over from
            // one action to the next.
            QGuiApplication::clipboard()->setMimeData(
                new CountingMimeData(questions, offer.formats, offer.bytes));
            action.button.press();
            // A limit, not an exact count: an action may ask less, but asking for the list again
            // before reading would make 2 and fail.
            EXPECT_LE(questions.formatLists, 1);
            EXPECT_LE(questions.reads, 1);
        }
    }
}

// Text another program copied that is not valid UTF-8 goes back byte for byte.
TEST_F(ClipboardExportTest, BitmapExportKeepsTheTextsOwnBytes) {
    CountingMimeData::Questions questions;
    // E9 opens a three-byte sequence that the space breaks off, and FF and FE never occur in
    // UTF-8. Read as text, each of the three becomes one U+FFFD.
    const QByteArray bytes("caf\xE9 \xFF\xFE end");
    QGuiApplication::clipboard()->setMimeData(
        new CountingMimeData(questions, {"text/plain;charset=utf-8"}, bytes));
    window->Command4.press();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->data("text/plain;charset=utf-8"), bytes);
    EXPECT_EQ(qtServices.clipboard.text(), "caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD end")
        << "read as text, the bad bytes are U+FFFD";
    // Now the clipboard holds what the first export put back; keeping the decoded text instead of
    // the bytes would show here.
    window->Command4.press();
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("text/plain;charset=utf-8"), bytes)
        << "and kept again by the next export";
}

// Another program's image goes back as the bytes it came in; the next export, and Paste Image,
// must still find it there rather than in a decoded picture of this program's own.
TEST_F(ClipboardExportTest, AnotherProgramsImageSurvivesEveryExportAfterTheFirst) {
    const QByteArray png = Encoded(Filled(3, 2, MakeColour(10, 200, 30)), "PNG");
    auto* data = new QMimeData;
    // Set as encoded bytes, not with setImageData, which would hand over a decoded picture.
    data->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(data);
    pick(MakeColour(1, 2, 3));
    for (int exports = 1; exports <= 3; ++exports) {
        SCOPED_TRACE(exports);
        window->Command1.press();
        // The bytes must match, not just the picture, so encoding the image again is not enough.
        EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")), png);
        EXPECT_EQ(qtServices.clipboard.bitmap().width(), 3);
    }
    window->Command3.press();  // Paste Image
    EXPECT_EQ(window->Picture5.picture().width(), 3);
    EXPECT_EQ(window->Picture5.picture().height(), 2);
}

// The bitmap a text export puts back is not held on to afterwards.
TEST_F(ClipboardExportTest, TextExportLetsTheKeptBitmapGo) {
    put(std::nullopt, Filled(300, 200, MakeColour(9, 8, 7)), false);
    window->Command1.press();
    EXPECT_TRUE(window->Picture8.picture().isEmpty());
    // A bitmap still held would count 60000 pixels here; both the picture and its drawing surface
    // have to be empty.
    EXPECT_EQ(window->Picture8.image().width() * window->Picture8.image().height(), 0);
    EXPECT_EQ(qtServices.clipboard.bitmap().width(), 300) << "the clipboard still has it";
}

}  // namespace
}  // namespace window_test
