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
#include "tests/window/stand_in_services.h"
#include "window/hexcol_2.h"

namespace window_test {

// The real main window on the offscreen platform, with the parts a person would answer or
// see replaced.
class WindowTest : public ::testing::Test, protected StandInServices {
protected:
    void SetUp() override {
        qtServices.clipboard.clear();
        window = std::make_unique<window::hexcol_2>(services());
    }
    // The text of the note on show now, or nothing.
    std::optional<std::string> shownNote() const {
        const QLabel* note = notes.shown();
        if (note == nullptr) return std::nullopt;
        return note->text().toStdString();
    }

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
