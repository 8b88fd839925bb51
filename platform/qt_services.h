/*
 * Carries out the service interfaces with Qt calls, and gathers one object of each in a struct
 * that hands them out together. The message box and event pump keep no state between calls; the
 * screen and pointer do.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard/qt_clipboard.h"
#include "platform/qt_notes.h"
#include "platform/qt_timer.h"
#include "platform/screen_picker.h"
#include "platform/services.h"

namespace platform {

class QtMessageBox : public MessageBoxService {
public:
    // Shows OK and Cancel whatever the type, which only selects the icon; any result but OK
    // returns kCancel.
    int show(const std::string& text, int type, const std::string& title) override;
};

class QtScreen : public ScreenService {
public:
    int width() const override;
    int height() const override;
    std::vector<std::string> fontNames() const override;
    void pickFromScreen(const Control& from, std::function<void(ScreenPick)> done) override;
    void stopPickingFromScreen() override { picker_.stop(); }

private:
    static std::vector<std::string> ScreenFamilies();
    // Filled by the first fontNames() call, hence mutable, and never refreshed afterwards.
    mutable std::optional<std::vector<std::string>> fontNames_;
    ScreenPicker picker_;
};

class QtPointer : public PointerService {
public:
    ~QtPointer() override;
    void setPointer(Pointer pointer) override;

private:
    // Stays 0 or 1: Qt stacks override cursors, so a repeated Hourglass must not push a second.
    int overrides_ = 0;
};

class QtEventPump : public EventPump {
public:
    void processPendingEvents() override;
};

// The platform's own services, for the program and for tests that replace only some of them.
struct QtServices {
    QtMessageBox messageBox;
    QtScreen screen;
    QtPointer pointer;
    QtEventPump events;
    QtClipboard clipboard;
    SteadyClock clock;
    QtTimer noteTimer;
    // Declared after noteTimer so that it is destroyed first: its destructor stops that timer.
    QtNotes notes{noteTimer};
    Services services() { return {messageBox, screen, pointer, events, clipboard, clock, notes}; }
};

}  // namespace platform
