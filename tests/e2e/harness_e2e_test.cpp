// The test harness itself: the X server, the clipboard helpers and the cleanup that every
// end-to-end test relies on, checked without the program.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/child_process.h"
#include "support/wait.h"
#include "x11_clipboard.h"
#include "x11_session.h"

namespace e2e {
namespace {

class Harness : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto missing = X11Session::missingProgramsMessage(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        std::string error;
        ASSERT_TRUE(session.start(&error)) << error;
    }

    X11Session session;
    X11Clipboard clipboard{session};
};

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(Harness, ScreenshotIsTheWholeScreen) {
    const QImage shot = session.screenshot();
    EXPECT_EQ(shot.size(), X11Session::kScreenSize);
}

TEST_F(Harness, EmptyClipboardHasNothingToRead) {
    EXPECT_TRUE(clipboard.targets().empty());
    EXPECT_EQ(clipboard.text(), std::nullopt);
    EXPECT_TRUE(clipboard.png().isNull());
}

TEST_F(Harness, ClipboardTextRoundTripsAsUtf8) {
    const std::string text = "C0C0C0 \xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xA8\r\nline two";
    const auto put = clipboard.putText(text);
    ASSERT_TRUE(put.succeeded()) << put.describe();
    EXPECT_TRUE(contains(clipboard.targets(), "UTF8_STRING"));
    EXPECT_EQ(clipboard.text(), text);
    EXPECT_TRUE(clipboard.png().isNull());
}

TEST_F(Harness, ClipboardPngRoundTripsPixelForPixel) {
    QImage image(7, 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 36, y * 120, 200));
    }
    const auto put = clipboard.putPng(image);
    ASSERT_TRUE(put.succeeded()) << put.describe();
    EXPECT_TRUE(contains(clipboard.targets(), "image/png"));
    const QImage back = clipboard.png().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, image);
    EXPECT_EQ(clipboard.text(), std::nullopt);
}

TEST_F(Harness, NewPutReplacesTheClipboard) {
    ASSERT_TRUE(clipboard.putText("first").succeeded());
    ASSERT_TRUE(clipboard.putText("second").succeeded());
    EXPECT_EQ(clipboard.text(), std::optional<std::string>("second"));
}

// Its log goes into a directory of its own, removed afterwards, so that another user's run on
// the same machine finds no file of this one in its way.
class ChildProcessStop : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "huevane-child-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot create " << pattern;
        scratchDirectory = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        if (!scratchDirectory.empty()) std::filesystem::remove_all(scratchDirectory, ignored);
    }

    std::string scratchDirectory;
};

// A forked grandchild that outlived its parent would keep a clipboard or the X server alive
// after the test.
TEST_F(ChildProcessStop, EndsWhatTheProgramForked) {
    support::ChildProcess process({"sh", "-c", "sleep 60 & echo $!; wait"},
                                  support::ProcessEnvironment::inherited(),
                                  scratchDirectory + "/child.log");
    ASSERT_TRUE(process.started()) << process.startError();
    std::string grandchild;
    ASSERT_TRUE(support::waitUntil([&] {
        grandchild = process.log();
        return grandchild.find('\n') != std::string::npos;
    }));
    grandchild.erase(grandchild.find('\n'));
    process.stop();
    EXPECT_FALSE(process.running());
    // Gone, or a zombie waiting for whoever adopted it.
    const auto ended = [&] {
        std::ifstream stat("/proc/" + grandchild + "/stat");
        std::string pid, name, state;
        return !(stat >> pid >> name >> state) || state == "Z";
    };
    EXPECT_TRUE(support::waitUntil(ended)) << "process " << grandchild << " is still running";
}

}  // namespace
}  // namespace e2e
