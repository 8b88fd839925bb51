// The exports that take a picked colour to another program through the X11 clipboard, and
// keep what that program had copied in the other format.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "pixel.h"
#include "support/wait.h"
#include "window_points.h"

namespace e2e {
namespace {

class ClipboardExport : public HuevaneE2eTest {
protected:
    void pickGreen() {
        clickAt(kPaletteGreen.x(), kPaletteGreen.y());
        ASSERT_TRUE(support::waitUntil([&] {
            return pixelAt(screenshot(), kPickedSwatch.x(), kPickedSwatch.y()) == kGreen;
        })) << "the pick did not reach the swatch";
    }

    bool clipboardTextBecomes(const std::string& text) {
        return support::waitUntil(
            [&] { return readClipboardText() == std::optional<std::string>(text); });
    }
};

TEST_F(ClipboardExport, HexToClipboardGivesThePickedColoursHexText) {
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kHexToClipboard.x(), kHexToClipboard.y());
    EXPECT_TRUE(clipboardTextBecomes("00FF00"))
        << "clipboard text: " << readClipboardText().value_or("(none)");
}

TEST_F(ClipboardExport, HexToClipboardKeepsTheImageAnotherProgramCopied) {
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(qRgb(0x12, 0x34, 0x56));
    picture.setPixel(4, 3, qRgb(0xFE, 0xDC, 0xBA));
    putClipboardPng(picture);
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kHexToClipboard.x(), kHexToClipboard.y());

    ASSERT_TRUE(clipboardTextBecomes("00FF00"));
    const QImage kept = readClipboardPng().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(kept, picture) << "image on the clipboard: " << kept.width() << " x "
                             << kept.height();
}

TEST_F(ClipboardExport, SevenBySevenSwatchKeepsTheTextAnotherProgramCopied) {
    putClipboardText("copied elsewhere");
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kSevenBySevenToClipboard.x(), kSevenBySevenToClipboard.y());

    QImage swatch;
    ASSERT_TRUE(support::waitUntil([&] {
        swatch = readClipboardPng();
        return swatch.size() == QSize(7, 7);
    })) << "no 7 x 7 image on the clipboard";
    EXPECT_TRUE(IsFilledWith(swatch, kGreen));
    EXPECT_EQ(readClipboardText(), std::optional<std::string>("copied elsewhere"));
}

// A text that is not valid UTF-8, offered under any one text target, goes back byte for byte
// under every UTF-8 text target (Qt would read UTF8_STRING only as decoded text).
TEST_F(ClipboardExport, EveryTextTargetGivesBackTheOtherProgramsBytesAsTheyCame) {
    const std::string bytes = "caf\xE9 \xFF raw";
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    for (const std::string offered : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain"}) {
        SCOPED_TRACE("offered as " + offered);
        ASSERT_TRUE(clipboard().put(offered, bytes).succeeded());
        clickAt(kSevenBySevenToClipboard.x(), kSevenBySevenToClipboard.y());
        ASSERT_TRUE(support::waitUntil([&] { return readClipboardPng().size() == QSize(7, 7); }));
        for (const std::string target : {"UTF8_STRING", "text/plain", "text/plain;charset=utf-8"})
            EXPECT_EQ(clipboard().read(target), std::optional<std::string>(bytes)) << target;
    }
}

// A text too large for one transfer comes in pieces (INCR), and is kept whole.
TEST_F(ClipboardExport, SevenBySevenKeepsATextOfManyMegabytesWhole) {
    std::string text(5000000, 'a');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
    putClipboardText(text);
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kSevenBySevenToClipboard.x(), kSevenBySevenToClipboard.y());
    ASSERT_TRUE(support::waitUntil([&] { return readClipboardPng().size() == QSize(7, 7); }));
    EXPECT_TRUE(readClipboardText() == std::optional<std::string>(text));
}

// Over the paste limit (5793 x 5793 at 4 bytes a pixel is just over 128 MiB), the image another
// program copied is still kept by a text export: its PNG goes back byte for byte.
TEST_F(ClipboardExport, HexKeepsAnImageTooLargeToPasteAsItCame) {
    QImage picture(5793, 5793, QImage::Format_RGB32);
    picture.fill(qRgb(0x12, 0x34, 0x56));
    picture.setPixel(5792, 5792, qRgb(0xFE, 0xDC, 0xBA));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    const std::string bytes(png.constData(), static_cast<std::size_t>(png.size()));
    ASSERT_TRUE(clipboard().put("image/png", bytes).succeeded());
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kHexToClipboard.x(), kHexToClipboard.y());
    ASSERT_TRUE(clipboardTextBecomes("00FF00"));
    EXPECT_TRUE(clipboard().read("image/png") == std::optional<std::string>(bytes))
        << "the image is not kept as it came";
}

// An export taken over by a clipboard manager when the program closes: every format offered
// while it ran is still offered afterwards, the PNG among them.
TEST_F(ClipboardExport, AClipboardManagerKeepsEveryFormatOfAnExportAfterTheProgramCloses) {
    auto& manager = session().startClient({"xfce4-clipman"}, "clipman.log");
    ASSERT_TRUE(manager.started()) << manager.startError();
    ASSERT_TRUE(support::waitUntil([&] { return clipboard().owner("CLIPBOARD_MANAGER") != 0; }))
        << "xfce4-clipman does not take CLIPBOARD_MANAGER: " << manager.log();
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kSevenBySevenToClipboard.x(), kSevenBySevenToClipboard.y());
    ASSERT_TRUE(support::waitUntil([&] { return readClipboardPng().size() == QSize(7, 7); }));
    const std::vector<std::string> whileRunning = readClipboardTargets();
    ASSERT_TRUE(window().askToClose());
    ASSERT_TRUE(support::waitUntil([&] { return !window().running(); }, std::chrono::seconds(20)))
        << "the program did not close";
    const std::vector<std::string> afterwards = readClipboardTargets();
    const std::set<std::string> answeredByTheOwner = {"TARGETS", "MULTIPLE", "TIMESTAMP",
                                                      "SAVE_TARGETS"};
    for (const std::string& target : whileRunning) {
        if (answeredByTheOwner.count(target) != 0) continue;
        EXPECT_NE(std::find(afterwards.begin(), afterwards.end(), target), afterwards.end())
            << target << " was lost at the handover";
    }
    EXPECT_TRUE(IsFilledWith(readClipboardPng(), kGreen));
}

// The program waits this long for an owner's answer; the margin is for a busy machine.
constexpr auto kOneWait = std::chrono::seconds(5);
constexpr auto kMargin = std::chrono::seconds(3);

// A program that owns the clipboard and hangs costs an export one wait for its answer, not one
// for every question: the export then places its own data as usual. Asked once per question,
// the owner held Hex to Clipboard up for over a minute. The clipboard is watched through its
// owner's window, which asks the hung owner nothing.
TEST_F(ClipboardExport, AHungClipboardOwnerDelaysAnExportByOneWaitAtMost) {
    putClipboardText("held by a hung program");
    const std::uint32_t hung = clipboard().owner();
    ASSERT_TRUE(clipboard().freezeOwner());
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kHexToClipboard.x(), kHexToClipboard.y());
    EXPECT_TRUE(
        support::waitUntil([&] { return clipboard().owner() != hung; }, kOneWait + kMargin));
    EXPECT_EQ(readClipboardText(), std::optional<std::string>("00FF00"));
    clickAt(kSevenBySevenToClipboard.x(), kSevenBySevenToClipboard.y());
    EXPECT_TRUE(support::waitUntil([&] { return readClipboardPng().size() == QSize(7, 7); }));
    EXPECT_EQ(readClipboardText(), std::optional<std::string>("00FF00"));
}

// An owner that never sends data and takes the clipboard again at every request, so that
// selection-change notifications arrive while the program waits: each export asks it once for
// its targets and at most once for data, and then places its own.
TEST_F(ClipboardExport, AnOwnerThatNeverAnswersIsAskedOnceWhateverArrivesMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    struct Row {
        const char* name;
        std::vector<std::string> listed;  // the targets it names; none: it answers nothing
        QPoint button;
        std::function<bool()> done;
    };
    const Row rows[] = {
        {"Hex to Clipboard, an owner that answers nothing",
         {},
         kHexToClipboard,
         [&] { return readClipboardText() == std::optional<std::string>("00FF00"); }},
        {"Hex to Clipboard, an owner that lists an image",
         {"image/png", "UTF8_STRING"},
         kHexToClipboard,
         [&] { return readClipboardText() == std::optional<std::string>("00FF00"); }},
        {"7x7 to Clipboard, an owner that lists a text",
         {"image/png", "UTF8_STRING"},
         kSevenBySevenToClipboard,
         [&] { return readClipboardPng().size() == QSize(7, 7); }},
    };
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> argv = {HUEVANE_CLIPBOARD_OWNER};
        argv.insert(argv.end(), row.listed.begin(), row.listed.end());
        auto& owner = session().startClient(argv, "owner" + std::to_string(++number) + ".log");
        ASSERT_TRUE(support::waitUntil([&] {
            return owner.log().find("owning") != std::string::npos;
        })) << owner.log();
        clickAt(row.button.x(), row.button.y());
        EXPECT_TRUE(support::waitUntil(
            [&] { return owner.log().find("lost") != std::string::npos; }, kOneWait + kMargin))
            << "the export did not take the clipboard";
        ASSERT_TRUE(support::waitUntil(row.done));
        std::istringstream lines(owner.log());
        int targetsAsked = 0, dataAsked = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line == "request TARGETS")
                ++targetsAsked;
            else if (line.rfind("request ", 0) == 0)
                ++dataAsked;
        }
        EXPECT_EQ(targetsAsked, 1) << owner.log();
        EXPECT_LE(dataAsked, row.listed.empty() ? 0 : 1) << owner.log();
    }
}

// The picture encoded in one format, and the file that holds those bytes.
std::string Encoded(const QImage& picture, const char* format, const std::string& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format)) << format;
    std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
    return bytes.toStdString();
}

// A text of many megabytes in which every piece differs from every other: numbered lines.
std::string NumberedLines(std::size_t bytes) {
    std::string text;
    for (int line = 0; text.size() < bytes; ++line) text += "line " + std::to_string(line) + "\n";
    return text;
}

// What another program offered is kept as it came: the best image format that it gives, also
// when its first choice cannot be had, a text that is not UTF-8 under its own target, a text sent
// whole in one reply too large to be read at once, and a target list too long for one transfer,
// read whole from its pieces.
TEST_F(ClipboardExport, WhatAnotherProgramHeldIsKeptAsItCame) {
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(qRgb(0x12, 0x34, 0x56));
    const std::string bmpFile = session().scratchPath("picture.bmp");
    const std::string bmp = Encoded(picture, "BMP", bmpFile);
    const std::string pngFile = session().scratchPath("picture.png");
    const std::string png = Encoded(picture, "PNG", pngFile);
    // A single reply (no INCR pieces) that takes three readings of at most 4 MB each, so that
    // where every reading after the first starts is seen.
    const std::string manyMegabytes = NumberedLines(9 << 20);
    const std::string manyMegabytesFile = session().scratchPath("many-megabytes.txt");
    std::ofstream(manyMegabytesFile, std::ios::binary) << manyMegabytes;
    const std::string utf16("\xFF\xFEh\0\xE9\0", 6);  // "hé" with its byte order mark
    const std::string utf16File = session().scratchPath("text.utf16");
    std::ofstream(utf16File, std::ios::binary) << utf16;
    struct Row {
        const char* name;
        std::vector<std::string> owner;
        QPoint button;
        std::string keptTarget;
        std::string keptBytes;
    };
    const Row rows[] = {
        {"a BMP listed before a PNG",
         {"image/bmp@" + bmpFile, "image/png@" + pngFile},
         kHexToClipboard,
         "image/png",
         png},
        {"a refused PNG before a BMP",
         {"image/png!", "image/bmp@" + bmpFile},
         kHexToClipboard,
         "image/bmp",
         bmp},
        {"an empty PNG before a BMP",
         {"image/png=", "image/bmp@" + bmpFile},
         kHexToClipboard,
         "image/bmp",
         bmp},
        {"a text of 9 MB in one reply",
         {"UTF8_STRING@" + manyMegabytesFile},
         kSevenBySevenToClipboard,
         "UTF8_STRING",
         manyMegabytes},
        {"a UTF-16 text alone",
         {"text/plain;charset=utf-16@" + utf16File},
         kSevenBySevenToClipboard,
         "text/plain;charset=utf-16",
         utf16},
        {"a list of addresses alone",
         {"text/uri-list=file:///tmp/a%20picture.png"},
         kSevenBySevenToClipboard,
         "text/uri-list",
         "file:///tmp/a%20picture.png"},
        // 20000 targets take 80 000 bytes, sent in pieces of 4096.
        {"a target list of 80 000 bytes",
         {"--trickle", "0", "--piece", "4096", "--incr-targets", "--many-targets", "20000",
          "UTF8_STRING=kept whole"},
         kSevenBySevenToClipboard,
         "UTF8_STRING",
         "kept whole"},
    };
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> argv = {HUEVANE_CLIPBOARD_OWNER};
        argv.insert(argv.end(), row.owner.begin(), row.owner.end());
        auto& owner = session().startClient(argv, "kept" + std::to_string(++number) + ".log");
        ASSERT_TRUE(support::waitUntil([&] {
            return owner.log().find("owning") != std::string::npos;
        })) << owner.log();
        clickAt(row.button.x(), row.button.y());
        ASSERT_TRUE(support::waitUntil([&] {
            return owner.log().find("lost") != std::string::npos;
        })) << "the export did not take the clipboard";
        EXPECT_TRUE(support::waitUntil([&] {
            return clipboard().read(row.keptTarget) == std::optional(row.keptBytes);
        })) << "not kept as it came under "
            << row.keptTarget;
    }
}

// The text of an HTML export without its tags.
std::string WithoutTags(const std::string& html) {
    std::string text;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            text += c;
    }
    return text;
}

// Paste Text puts into the box the text that the owner meant, in whichever format it came; one
// whose text is offered but cannot be had replaces nothing. What the box then holds is the text
// of the HTML made after it. A usual owner also offers STRING, the text in Latin-1 with "?" for
// what Latin-1 lacks; one that offers STRING alone sends Latin-1.
TEST_F(ClipboardExport, PasteTextPutsTheOwnersTextInTheBoxOrLeavesItAsItWas) {
    constexpr QPoint kTextBox{360, 280};
    constexpr QPoint kHtmlToClipboard{120, 346};
    clickAt(kTextBox.x(), kTextBox.y());
    key("ctrl+a");
    typeText("typed");
    struct Row {
        const char* name;
        std::vector<std::string> owner;
        std::string box;  // as UTF-8
    };
    const Row rows[] = {
        {"a refused text", {"UTF8_STRING!"}, "typed"},
        {"a text that comes too late", {"--answer-after", "6000", "UTF8_STRING=too late"}, "typed"},
        {"a euro sign beside its Latin-1 stand-in",
         {"STRING=price ?5", "UTF8_STRING=price \u20AC5"},
         "price \u20AC5"},
        {"Latin-1 alone", {"STRING=caf\xE9"}, "caf\u00E9"},
    };
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> argv = {HUEVANE_CLIPBOARD_OWNER};
        argv.insert(argv.end(), row.owner.begin(), row.owner.end());
        auto& owner = session().startClient(argv, "paste" + std::to_string(++number) + ".log");
        ASSERT_TRUE(support::waitUntil([&] {
            return owner.log().find("owning") != std::string::npos;
        })) << owner.log();
        clickAt(kPasteText.x(), kPasteText.y());
        clickAt(kHtmlToClipboard.x(), kHtmlToClipboard.y());
        // Two actions, and each may wait its whole wait for the slow owner: the paste for the
        // text, the export for the image it keeps.
        ASSERT_TRUE(support::waitUntil(
            [&] { return owner.log().find("lost") != std::string::npos; }, 2 * kOneWait + kMargin))
            << "the HTML export did not take the clipboard";
        EXPECT_TRUE(support::waitUntil([&] {
            return WithoutTags(readClipboardText().value_or("")) == row.box;
        })) << readClipboardText().value_or("(no text)");
    }
}

// The image targets of the clipboard's owner: every image/ type and the X11 picture types.
std::vector<std::string> ImageTargets(const std::vector<std::string>& targets) {
    std::vector<std::string> images;
    for (const std::string& target : targets) {
        if (target.rfind("image/", 0) == 0 || target == "PIXMAP" || target == "BITMAP" ||
            target == "application/x-qt-image")
            images.push_back(target);
    }
    return images;
}

// A program that takes a lossy format (JPEG) would receive colours near the exported ones.
TEST_F(ClipboardExport, BitmapsAreOfferedOnlyInLosslessFormats) {
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    struct Row {
        const char* name;
        QPoint button;
        QSize bitmapSize;
        std::function<bool()> done;
    };
    const Row rows[] = {
        {"7x7 to Clipboard",
         kSevenBySevenToClipboard,
         {7, 7},
         [&] { return readClipboardPng().size() == QSize(7, 7); }},
        {"Hex to Clipboard, keeping the swatch",
         kHexToClipboard,
         {7, 7},
         [&] { return readClipboardText() == std::optional<std::string>("00FF00"); }},
        {"Text Image to Clipboard",
         kTextImageToClipboard,
         {193, 185},
         [&] { return readClipboardPng().size() == QSize(193, 185); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clickAt(row.button.x(), row.button.y());
        ASSERT_TRUE(support::waitUntil(row.done)) << "the export did not reach the clipboard";
        EXPECT_EQ(ImageTargets(readClipboardTargets()),
                  (std::vector<std::string>{"image/png", "image/bmp"}));
        const auto bmp = clipboard().read("image/bmp");
        ASSERT_TRUE(bmp.has_value());
        const QImage fromBmp =
            QImage::fromData(QByteArray::fromStdString(*bmp)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(fromBmp.size(), row.bitmapSize);
        EXPECT_EQ(fromBmp, readClipboardPng().convertToFormat(QImage::Format_RGB32))
            << "the BMP and the PNG differ";
    }
}

}  // namespace
}  // namespace e2e
