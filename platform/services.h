#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

class Control;

// What the window asks of its platform beyond its own controls. Each is an interface so that
// tests can stand in for the parts a person would otherwise answer or see.

class MessageBoxService {
public:
    static constexpr int kOkCancelStop = 17;  // OK and Cancel buttons with the stop icon
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    virtual ~MessageBoxService() = default;
    // Modal; returns kOk or kCancel.
    virtual int show(const std::string& text, int type, const std::string& title) = 0;
};

// What a pick from the screen came to: a colour, nothing because the user cancelled, or nothing
// because this desktop gives the program no way to read the screen (no portal, or it refused).
struct ScreenPick {
    enum class Outcome { Picked, Cancelled, NoPortal, PointerBusy };
    Outcome outcome = Outcome::Cancelled;
    engine::ColourValue colour;
};

class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The screen fonts in the platform's order.
    virtual std::vector<std::string> fontNames() const = 0;
    // Lets the user take the colour of any pixel of the screen, from the window of `from`.
    // `done` runs once, later, from the event loop, never during this call; a new pick ends the
    // one under way without running its `done`. A screen with no picker of its own (an offscreen
    // stand-in) never answers.
    virtual void pickFromScreen(const Control& from, std::function<void(ScreenPick)> done) {
        static_cast<void>(from);
        static_cast<void>(done);
    }
    // Ends a pick still under way without running its `done`.
    virtual void stopPickingFromScreen() {}
};

enum class Pointer { Default = 0, Hourglass = 11 };

class PointerService {
public:
    virtual ~PointerService() = default;
    virtual void setPointer(Pointer pointer) = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Lets pending events run; other handlers may run meanwhile.
    virtual void processPendingEvents() = 0;
};

// The time that long actions let pending events through by. Tests stand in a clock of their own,
// so that where a run lets events through does not depend on the speed of the machine.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::steady_clock::time_point now() const = 0;
};

class SteadyClock : public Clock {
public:
    std::chrono::steady_clock::time_point now() const override {
        return std::chrono::steady_clock::now();
    }
};

// One clipboard format placed by an export: a text, a bitmap, HTML for editors that take it
// (offered beside the same HTML as text), or another program's data in the format and with the
// bytes it came in (an image kept without decoding it, or a text in a format of its own).
struct ClipboardItem {
    enum class Kind { Text, Bitmap, Html, Encoded };
    Kind kind;
    std::string text;
    Bitmap bitmap;
    std::string format;  // of an encoded item, as its owner named it
    std::string bytes;   // of an encoded item
    // Of an item an export would put back: the clipboard held that format, but it could not be
    // had (refused, empty, over the limit, or not there in time). It places what an empty text
    // or bitmap places, and the export says that it was lost.
    bool lost = false;
    // Of HTML: it is the text of the last text item before it, which is not copied again for a
    // long text that is placed twice.
    bool textBefore = false;
    static ClipboardItem OfText(std::string text) {
        return {Kind::Text, std::move(text), {}, {}, {}, false, false};
    }
    static ClipboardItem OfHtml(std::string html) {
        return {Kind::Html, std::move(html), {}, {}, {}, false, false};
    }
    static ClipboardItem HtmlOfTextBefore() { return {Kind::Html, {}, {}, {}, {}, false, true}; }
    static ClipboardItem OfBitmap(Bitmap bitmap) {
        return {Kind::Bitmap, {}, std::move(bitmap), {}, {}, false, false};
    }
    static ClipboardItem OfEncoded(std::string format, std::string bytes) {
        return {Kind::Encoded, {}, {}, std::move(format), std::move(bytes), false, false};
    }
    static ClipboardItem Lost(Kind kind) { return {kind, {}, {}, {}, {}, true, false}; }
};

// The clipboard's text for a paste, or why there is none.
struct ClipboardText {
    enum class Outcome {
        Text,        // arrived, perhaps empty
        NoText,      // nobody offers a text
        Unreadable,  // a text is offered but could not be had
    };
    Outcome outcome;
    std::string utf8;  // of a text, every invalid sequence made U+FFFD
};

// What Paste Image reads: the clipboard's picture, and only when there is none its text.
struct PictureOrText {
    Bitmap picture;
    std::string text;  // as UTF-8, as text() gives it; empty when a picture was found
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The text as UTF-8, every invalid sequence made U+FFFD; empty when there is none.
    virtual std::string text() const = 0;
    // The text exactly as its owner offers it, invalid UTF-8 included, for putting it back.
    virtual std::string textBytes() const = 0;
    // The text for a paste, told apart from no text and from one that could not be read.
    virtual ClipboardText pasteText() const { return {ClipboardText::Outcome::Text, text()}; }
    // The clipboard's text as an item that puts it back as it came: a UTF-8 text as its bytes,
    // a text offered only in another format (UTF-16, a list of addresses) under that format; a
    // lost text item when it could not be had, an empty text when there is none.
    virtual ClipboardItem heldText() const { return ClipboardItem::OfText(textBytes()); }
    // An empty bitmap when there is none, or when it cannot be decoded.
    virtual Bitmap bitmap() const = 0;
    // The picture as bitmap() reads it, and when there is none the text, asking the owner for
    // its formats once for both; an owner that did not answer is not asked for the text.
    virtual PictureOrText pictureOrText() const {
        Bitmap picture = bitmap();
        if (!picture.isEmpty()) return {std::move(picture), {}};
        return {{}, text()};
    }
    // The clipboard's image as an item that puts it back as it is: a picture of this program's
    // own, or another program's data in the best image format it offers that can be had, never
    // decoded. An empty bitmap item when there is none; a lost one when none could be had.
    virtual ClipboardItem heldImage() const = 0;
    // Empties the clipboard of every format and places the items in the order given, all at
    // once. An empty bitmap places nothing. A text that is not valid UTF-8 is offered byte for
    // byte under every UTF-8 text format, and with its bad sequences made U+FFFD to readers of
    // other encodings.
    virtual void replace(const std::vector<ClipboardItem>& items) = 0;
    void clear() { replace({}); }
    // Whether the clipboard offers what this program placed last: false when the platform
    // refused it, and once another program has taken the clipboard.
    virtual bool offersOwnContent() const = 0;
    // How many times the content was replaced: an export that waited while others ran can tell
    // whether one of them placed its own meanwhile.
    unsigned long long replacements() const { return replacements_; }

protected:
    void countReplacement() { ++replacements_; }

private:
    unsigned long long replacements_ = 0;
};

// A clock that runs one thing once after a while; starting it again forgets the earlier one.
// Behind an interface so that tests fire it instead of waiting for it.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(int milliseconds, std::function<void()> expired) = 0;
    virtual void stop() = 0;
};

// A short note at a control that says what an action did, looking like a tooltip. It never takes
// the focus and lets the mouse through to what lies under it; it goes at the next mouse press or
// move, after the time given, or when another note comes.
class NoteService {
public:
    virtual ~NoteService() = default;
    virtual void show(const Control& at, const std::string& text, int milliseconds) = 0;
};

struct Services {
    MessageBoxService& messageBox;
    ScreenService& screen;
    PointerService& pointer;
    EventPump& events;
    Clipboard& clipboard;
    Clock& clock;
    NoteService& notes;
};

}  // namespace platform
