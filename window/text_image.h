#pragma once

#include <string>

#include "platform/command_button.h"
#include "platform/picture_box.h"
#include "platform/services.h"
#include "platform/text_box.h"

namespace window {

// The render in progress, for the actions that run while it lets pending events through: a
// render asked for meanwhile starts it over, "Clear Text" or closing the window ends it.
struct TextImageRender {
    bool running = false;
    bool again = false;
    bool stopped = false;
    bool restartable = true;
    bool windowShown = false;
};

// The two toggle numbers: 0 at start, on at -1, off at 0 or 1. They are the only state of the
// window that lives outside its controls.
struct TextImageToggles {
    int italic = 0;
    int bold = 0;
};

// What the text image draws: the selection, unless it is blank once its trailing spaces are
// gone; otherwise the whole text. Trailing spaces are never drawn.
std::string SourceText(const platform::TextBox& box);

// The screen font at a face list index, or no face when the index names none.
std::string ScreenFont(const platform::ScreenService& screen, long index);

// A toggle number goes 0 -> 1 -> -1 -> 1 ...; true when it is now on.
bool Toggle(int& number);

// The text image's drawing font: a face and size with the toggles' style, read from the
// toggles' own fonts.
void ApplyImageFont(platform::PictureBox& image, const platform::CommandButton& bold,
                    const platform::CommandButton& italic, const std::string& face, double points);

}  // namespace window
