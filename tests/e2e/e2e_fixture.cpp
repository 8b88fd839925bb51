/*
 * Gives each test an X server, a clipboard helper and a running program, built in that order
 * because the last two are constructed from the session. The shorthands pass a user's steps on to
 * the window or the clipboard and record a failure when the tool behind them fails, without ending
 * the test. They dereference those objects unchecked, so they may be called only between a SetUp
 * that got through and TearDown.
 */
#include "e2e_fixture.h"

#include <iostream>

namespace e2e {

std::string HuevaneE2eTest::programPath() {
#ifdef HUEVANE_BINARY
    return HUEVANE_BINARY;
#else
    return {};
#endif
}

void HuevaneE2eTest::SetUp() {
#ifndef HUEVANE_BINARY
    GTEST_SKIP() << "built without the huevane program target, so there is nothing to run";
#else
    if (const auto missing = X11Session::missingProgramsMessage(); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    session_ = std::make_unique<X11Session>();
    std::string error;
    // A failed assertion returns from SetUp at once, leaving window_ null; the test body is then
    // not run, but TearDown still is.
    ASSERT_TRUE(session_->start(&error)) << "cannot start Xvfb: " << error;
    clipboard_ = std::make_unique<X11Clipboard>(*session_);
    window_ = std::make_unique<AppWindow>(*session_);
    ASSERT_TRUE(window_->launch(HUEVANE_BINARY, &error)) << error;
#endif
}

void HuevaneE2eTest::TearDown() {
    if (HasFailure() && window_ != nullptr) {
        std::cout << "[ program output ]\n" << window_->log() << std::endl;
    }
    // The session goes last, since the window and the clipboard were constructed from it.
    // Resetting a pointer that was never filled does nothing.
    window_.reset();
    clipboard_.reset();
    session_.reset();
}

void HuevaneE2eTest::expectSucceeded(const support::CommandResult& result) {
    EXPECT_TRUE(result.succeeded()) << result.describe();
}

void HuevaneE2eTest::clickAt(int x, int y, int button) {
    expectSucceeded(window_->clickAt(x, y, button));
}

void HuevaneE2eTest::drag(QPoint from, QPoint to, int button) {
    expectSucceeded(window_->drag(from, to, button));
}

void HuevaneE2eTest::key(const std::string& keys) { expectSucceeded(window_->key(keys)); }

void HuevaneE2eTest::typeText(const std::string& utf8) { expectSucceeded(window_->typeText(utf8)); }

QImage HuevaneE2eTest::screenshot() {
    QImage shot = window_->screenshot();
    // The null image is still returned after the failure is recorded.
    EXPECT_FALSE(shot.isNull()) << "cannot take a screenshot";
    return shot;
}

QImage HuevaneE2eTest::settledScreenshot() {
    QImage shot = window_->settledScreenshot();
    EXPECT_FALSE(shot.isNull()) << "cannot take a screenshot";
    return shot;
}

std::optional<Pixel> HuevaneE2eTest::pixelAt(const QImage& screenshot, int x, int y) {
    return window_->pixelAt(screenshot, x, y);
}

void HuevaneE2eTest::putClipboardText(const std::string& utf8) {
    expectSucceeded(clipboard_->putText(utf8));
}

void HuevaneE2eTest::putClipboardPng(const QImage& image) {
    expectSucceeded(clipboard_->putPng(image));
}

std::vector<std::string> HuevaneE2eTest::readClipboardTargets() { return clipboard_->targets(); }

std::optional<std::string> HuevaneE2eTest::readClipboardText() { return clipboard_->text(); }

QImage HuevaneE2eTest::readClipboardPng() { return clipboard_->png(); }

}  // namespace e2e
