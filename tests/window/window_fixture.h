#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt_services.h"
#include "tests/platform/manual_timer.h"
#include "window/hexcol_2.h"

namespace window_test {

// A message box that answers by itself and remembers what it was asked.
class AnsweringMessageBox : public platform::MessageBoxService {
public:
    int show(const std::string& text, int type, const std::string& title) override {
        shown.push_back({text, type, title});
        return answer;
    }
    struct Shown {
        std::string text;
        int type;
        std::string title;
    };
    std::vector<Shown> shown;
    int answer = kOk;
};

// A screen of a fixed size whose font list is in an order that is not alphabetical.
class FixedScreen : public platform::ScreenService {
public:
    int width() const override { return 1280; }
    int height() const override { return 1024; }
    std::vector<std::string> fontNames() const override { return fonts; }
    std::vector<std::string> fonts{"Liberation Serif", "DejaVu Sans", "Liberation Sans",
                                   "Liberation Mono", "DejaVu Sans Mono"};
    // A pick from the screen waits here until the test answers it, as a user would.
    void pickFromScreen(const platform::Control&,
                        std::function<void(platform::ScreenPick)> done) override {
        ++picksAsked;
        pendingPick = std::move(done);
    }
    void stopPickingFromScreen() override { pendingPick = nullptr; }
    void answerPick(platform::ScreenPick pick) {
        if (auto done = std::exchange(pendingPick, nullptr)) done(pick);
    }
    std::function<void(platform::ScreenPick)> pendingPick;
    int picksAsked = 0;
};

// Counts how the pointer was set and how often pending events were let run.
class RecordingPointer : public platform::PointerService {
public:
    void setPointer(platform::Pointer pointer) override { history.push_back(pointer); }
    std::vector<platform::Pointer> history;
};

class CountingEventPump : public platform::EventPump {
public:
    void processPendingEvents() override {
        ++count;
        if (duringPump) duringPump();
        real.processPendingEvents();
    }
    int count = 0;
    std::function<void()> duringPump;
    platform::QtEventPump real;
};

// A clock that moves on by one millisecond each time it is read, so that a long action lets events
// through at the same points on every machine.
class SteppingClock : public platform::Clock {
public:
    std::chrono::steady_clock::time_point now() const override { return time += step; }
    std::chrono::steady_clock::duration step = std::chrono::milliseconds(1);
    mutable std::chrono::steady_clock::time_point time;
};

using platform_test::ManualTimer;

// The real main window on the offscreen platform, with the parts a person would answer or
// see replaced. The clipboard is the platform's own (in-process on offscreen); the notes are the
// platform's own on a timer that the test runs out.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        qtServices.clipboard.clear();
        window = std::make_unique<window::hexcol_2>(services());
    }
    platform::Services services() {
        return {messageBox, screen, pointer, events, qtServices.clipboard, clock, notes};
    }
    // The text of the note on show now, or nothing.
    std::optional<std::string> shownNote() const {
        const QLabel* note = notes.shown();
        if (note == nullptr) return std::nullopt;
        return note->text().toStdString();
    }

    platform::QtServices qtServices;
    AnsweringMessageBox messageBox;
    FixedScreen screen;
    RecordingPointer pointer;
    CountingEventPump events;
    SteppingClock clock;
    ManualTimer noteTimer;
    platform::QtNotes notes{noteTimer};
    std::unique_ptr<window::hexcol_2> window;
};

// The window shown, for tests that drive it with real mouse events through its platform window.
// The image as another program would offer it on the clipboard, in Qt's writer's `format`.
inline QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class ShownWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->form.widget()));
        qwindow = window->form.widget()->windowHandle();
    }

    QWindow* qwindow = nullptr;
};

// The window shown, with a blend from black to red, 00ACFF picked and a face and size chosen,
// so that every export has something to place; its buttons take real mouse and key events.
class ExportReadyWindowTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        window->Picture10.setBackColor(engine::kBlack);
        window->Picture11.setBackColor(engine::MakeColour(255, 0, 0));
        window->Command15.press();
        window->Combo1.setText("Times New Roman");
        window->Combo2.setText("3. Small");
        const engine::ColourValue picked = engine::MakeColour(0x00, 0xAC, 0xFF);
        window->Picture3.setBackColor(picked);
        window->Label1.setCaption(engine::ToRawHex(picked));
    }
};

}  // namespace window_test
