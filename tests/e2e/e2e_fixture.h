#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_window.h"
#include "pixel.h"
#include "x11_clipboard.h"
#include "x11_session.h"

namespace e2e {

// Each test gets a fresh X server with the program started on it and its window found.
// The shorthands add a test failure when the tool behind them fails, so a test reads as the
// steps a user takes. Positions are the window's client coordinates.
class HuevaneE2eTest : public ::testing::Test {
public:
    // The built program, or empty when this build has none.
    static std::string programPath();

protected:
    void SetUp() override;
    void TearDown() override;

    X11Session& session() { return *session_; }
    AppWindow& window() { return *window_; }
    X11Clipboard& clipboard() { return *clipboard_; }

    void clickAt(int x, int y, int button = 1);
    void drag(QPoint from, QPoint to, int button = 1);
    void key(const std::string& keys);
    void typeText(const std::string& utf8);

    QImage screenshot();
    // After input: waits until the window has stopped changing, then returns the screen.
    QImage settledScreenshot();
    std::optional<Pixel> pixelAt(const QImage& screenshot, int x, int y);

    void putClipboardText(const std::string& utf8);
    void putClipboardPng(const QImage& image);
    std::vector<std::string> readClipboardTargets();
    std::optional<std::string> readClipboardText();
    QImage readClipboardPng();

private:
    void expectSucceeded(const support::CommandResult& result);

    std::unique_ptr<X11Session> session_;
    std::unique_ptr<AppWindow> window_;
    std::unique_ptr<X11Clipboard> clipboard_;
};

}  // namespace e2e
