// What the user had is not lost when a first try fails: an export keeps the next format of the
// clipboard's picture that it can have and says when it could keep nothing, keeps a text in a
// format of its own as it came, and a Paste Text whose text cannot be read leaves the box alone.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "window_fixture.h"

namespace window_test {
namespace {

using window::hexcol_2;

// Another program's clipboard: each format with the bytes it gives (empty: it gives none).
using Offer = std::vector<std::pair<QString, QByteArray>>;

void Put(const Offer& offer) {
    auto* data = new QMimeData;
    for (const auto& [format, bytes] : offer) data->setData(format, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

class LostOnFailureTest : public ExportReadyWindowTest {};

TEST_F(LostOnFailureTest, AnExportKeepsWhatItCanHaveAndSaysWhatItCouldNot) {
    const QByteArray bmp =
        Encoded(platform::Bitmap::Filled(3, 2, engine::ColourValue(0x123456)).toQImage(), "BMP");
    const QByteArray png =
        Encoded(platform::Bitmap::Filled(3, 2, engine::ColourValue(0x654321)).toQImage(), "PNG");
    const QByteArray utf16("\xFF\xFEh\0\xE9\0", 6);
    const QByteArray addresses("file:///tmp/a%20picture.png\r\nfile:///tmp/b.png\r\n");
    const std::string lostPicture = " \u2014 the picture on the clipboard could not be kept";
    const std::string lostText = " \u2014 the text on the clipboard could not be kept";
    struct Row {
        const char* name;
        Offer offer;
        platform::CommandButton& button;
        QString keptFormat;  // empty: nothing of the offer is kept
        QByteArray keptBytes;
        std::string note;  // of the HTML, how it ends
    };
    const Row rows[] = {
        {"hex keeps the BMP after an empty PNG",
         {{"image/png", {}}, {"image/bmp", bmp}},
         window->Command1,
         "image/bmp",
         bmp,
         "Copied 00ACFF"},
        {"hex keeps the best format that it can have",
         {{"image/bmp", bmp}, {"image/png", png}},
         window->Command1,
         "image/png",
         png,
         "Copied 00ACFF"},
        {"hex says when it could keep no picture",
         {{"image/png", {}}, {"image/bmp", {}}},
         window->Command1,
         {},
         {},
         "Copied 00ACFF" + lostPicture},
        {"a metafile is no picture to keep",
         {{"image/x-wmf", "metafile"}},
         window->Command1,
         {},
         {},
         "Copied 00ACFF"},
        {"the swatch keeps a UTF-16 text as it came",
         {{"text/plain;charset=utf-16", utf16}},
         window->Command4,
         "text/plain;charset=utf-16",
         utf16,
         "Copied 7 \u00D7 7 swatch of 00ACFF"},
        {"the text image keeps a list of addresses as it came",
         {{"text/uri-list", addresses}},
         window->Command17,
         "text/uri-list",
         addresses,
         "Copied text image, 193 \u00D7 185"},
        {"the swatch says when it could keep no text",
         {{"text/uri-list", {}}},
         window->Command4,
         {},
         {},
         "Copied 7 \u00D7 7 swatch of 00ACFF" + lostText},
        // Last: the run leaves its last sample picked.
        {"HTML says when it could keep no picture",
         {{"image/png", {}}},
         window->Command13,
         {},
         {},
         lostPicture},
    };
    window->Text1.setText("a");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Put(row.offer);
        notes.hide();
        row.button.press();
        const QMimeData* placed = QGuiApplication::clipboard()->mimeData();
        if (!row.keptFormat.isEmpty()) {
            EXPECT_EQ(placed->data(row.keptFormat), row.keptBytes);
            EXPECT_FALSE(row.keptFormat.startsWith("text/") && placed->hasFormat("text/plain"))
                << "a text kept as it came is offered under its own format alone";
        }
        for (const auto& [format, bytes] : row.offer) {
            if (format == row.keptFormat) continue;
            EXPECT_FALSE(placed->hasFormat(format)) << format.toStdString();
        }
        const std::string note = shownNote().value_or("(none)");
        if (&row.button == &window->Command13)
            EXPECT_TRUE(note.ends_with(row.note)) << note;
        else
            EXPECT_EQ(note, row.note);
    }
}

// A clipboard whose text is offered but cannot be had: its owner did not answer in time, or the
// text is over the limit.
class UnreadableTextClipboard : public platform::QtClipboard {
public:
    platform::ClipboardText pasteText() const override {
        return {platform::ClipboardText::Outcome::Unreadable, {}};
    }
};

TEST_F(LostOnFailureTest, PasteTextThatCannotBeReadLeavesTheBoxAsItWasAndSaysSo) {
    UnreadableTextClipboard unreadable;
    window.reset();
    window = std::make_unique<hexcol_2>(
        platform::Services{messageBox, screen, pointer, events, unreadable, clock, notes});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->form.widget()));
    window->Text1.setText("typed by hand");
    window->Command11.press();
    EXPECT_EQ(window->Text1.text(), "typed by hand");
    EXPECT_EQ(shownNote(),
              std::optional<std::string>(
                  "Not pasted: the text on the clipboard could not be read; the box is as it was"));
}

// What arrives is pasted even when it is empty, and no text on the clipboard empties the box.
TEST_F(LostOnFailureTest, PasteTextOfAnEmptyTextOrOfNoTextEmptiesTheBox) {
    for (const Offer& offer : {Offer{{"text/plain", {}}}, Offer{{"image/png", "picture"}}}) {
        SCOPED_TRACE(offer.front().first.toStdString());
        Put(offer);
        notes.hide();
        window->Text1.setText("typed by hand");
        window->Command11.press();
        EXPECT_EQ(window->Text1.text(), "");
        EXPECT_EQ(shownNote(), std::nullopt);
    }
}

}  // namespace
}  // namespace window_test
