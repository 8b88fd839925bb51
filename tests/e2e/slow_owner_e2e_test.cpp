// Another program that owns the clipboard and answers slowly costs each action one wait at most,
// however it answers: late to every question, or its data a byte at a time. The window is deaf
// while an action asks, so the action's whole wait is how long the window takes to answer a
// ping sent right after the click.

#include <gtest/gtest.h>

#include <QPoint>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "support/wait.h"
#include "window_ping.h"
#include "window_points.h"

namespace e2e {
namespace {

constexpr auto kOneWait = std::chrono::seconds(5);
constexpr auto kMargin = std::chrono::seconds(3);
// Each answer comes this long after its question: just within one wait, every time.
const std::string kJustBeforeTheWaitEnds = "4800";

struct SlowOwnerRow {
    const char* name;
    std::vector<std::string> owner;  // the owner's arguments
    QPoint button;
    bool exports;  // an export takes the clipboard once it is done; a paste only reads
};

void PrintTo(const SlowOwnerRow& row, std::ostream* os) { *os << row.name; }

class SlowOwner : public HuevaneE2eTest, public ::testing::WithParamInterface<SlowOwnerRow> {
protected:
    // Clicks the row's button with the row's owner holding the clipboard and returns how long
    // the window then took to answer.
    std::chrono::milliseconds actionWait(const SlowOwnerRow& row) {
        std::vector<std::string> argv = {HUEVANE_CLIPBOARD_OWNER};
        argv.insert(argv.end(), row.owner.begin(), row.owner.end());
        auto& owner = session().startClient(argv, "owner.log");
        EXPECT_TRUE(support::waitUntil([&] {
            return owner.log().find("owning") != std::string::npos;
        })) << owner.log();
        const auto clicked = std::chrono::steady_clock::now();
        clickAt(row.button.x(), row.button.y());
        const bool answered =
            AnswersPing(session().display(), static_cast<std::uint32_t>(std::stoul(window().id())),
                        kOneWait + kMargin + kOneWait);
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - clicked);
        EXPECT_TRUE(answered) << "the window did not answer at all";
        std::printf("[ waited   ] %s: %lld ms\n", row.name, static_cast<long long>(waited.count()));
        if (row.exports) {
            EXPECT_TRUE(support::waitUntil([&] {
                return owner.log().find("lost") != std::string::npos;
            })) << "the export did not take the clipboard: "
                << owner.log();
        }
        return waited;
    }
};

TEST_P(SlowOwner, TheActionWaitsForTheOwnerOnceInAll) {
    EXPECT_LT(actionWait(GetParam()), kOneWait + kMargin);
}

// Image targets whose bytes are text: Paste Image would try each of them in turn.
std::vector<std::string> TwelveImagesThatAreText() {
    std::vector<std::string> owner = {"--answer-after", kJustBeforeTheWaitEnds};
    for (const char* format :
         {"png", "bmp", "x-bmp", "tiff", "gif", "x-portable-pixmap", "x-portable-graymap",
          "x-portable-bitmap", "jpeg", "x-icon", "x-xpixmap", "x-xbitmap"})
        owner.push_back(std::string("image/") + format + "=not a picture");
    return owner;
}

const SlowOwnerRow kSlowOwners[] = {
    {"HexExportAsksTargetsThenTheImage",
     {"--answer-after", kJustBeforeTheWaitEnds, "image/png=not a picture", "UTF8_STRING=text"},
     kHexToClipboard,
     true},
    {"SwatchExportAsksTargetsThenTheText",
     {"--answer-after", kJustBeforeTheWaitEnds, "UTF8_STRING=held text"},
     kSevenBySevenToClipboard,
     true},
    {"PasteTextAsksTargetsThenTheText",
     {"--answer-after", kJustBeforeTheWaitEnds, "UTF8_STRING=held text"},
     kPasteText,
     false},
    {"PasteImageAsksEveryImageFormatInTurn", TwelveImagesThatAreText(), kPasteImage, false},
    // No picture: the text is read too, for the hint to say whether it is a colour.
    {"PasteImageReadsTheTextWhenThereIsNoPicture",
     {"--answer-after", kJustBeforeTheWaitEnds, "image/png=not a picture", "UTF8_STRING=#336699"},
     kPasteImage,
     false},
    // One byte every 1.5 s: each piece comes well within a wait, the whole text in 18 s.
    {"PasteTextOfATrickledText",
     {"--trickle", "1500", "UTF8_STRING=twelve bytes"},
     kPasteText,
     false},
    {"SwatchExportKeepingATrickledText",
     {"--trickle", "1500", "UTF8_STRING=twelve bytes"},
     kSevenBySevenToClipboard,
     true},
    {"HexExportKeepingATrickledImage",
     {"--trickle", "1500", "image/png=twelve bytes"},
     kHexToClipboard,
     true},
};

INSTANTIATE_TEST_SUITE_P(Owners, SlowOwner, ::testing::ValuesIn(kSlowOwners),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
