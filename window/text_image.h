#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/blend.h"
#include "engine/colour.h"
#include "platform/command_button.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "window/blend_bar.h"

namespace window {

// Everything the text image is drawn from: the text, the picture's font and the blend bar.
struct TextImageSource {
    std::string text;
    platform::FontSpec font;
    BlendBarColours bar;
    friend bool operator==(const TextImageSource&, const TextImageSource&) = default;
};

// The render pass in progress, for judging at its pumps what ran meanwhile. A render asked for
// meanwhile starts it over when it would draw from another source; so does anything that changed
// the picture under it. However many requests come, the image that the last of them asks for is
// drawn whole. "Clear Text" or closing the window ends the render.
struct TextImagePass {
    TextImageSource source = {};
    unsigned long long pictureChanges = 0;  // the picture's changes once this render last drew
};

// The two toggle numbers: 0 at start, on at -1, off at 0 or 1. Besides the state of the two long
// actions (the text image's render and the HTML run), they are all the window keeps between
// events outside its controls.
struct TextImageToggles {
    int italic = 0;
    int bold = 0;
};

// What the text image draws: the selection, unless it is blank once its trailing spaces are
// gone; otherwise the whole text. Trailing spaces are never drawn.
std::string SourceText(const platform::TextBox& box);

// What a render started now would draw from.
TextImageSource ReadTextImageSource(const platform::TextBox& text,
                                    const platform::PictureBox& image,
                                    const platform::PictureBox& blendBar);

// The screen font at a face list index, or no face when the index names none.
std::string ScreenFont(const platform::ScreenService& screen, long index);

// A toggle number goes 0 -> 1 -> -1 -> 1 ...; true when it is now on.
bool Toggle(int& number);

// The text image's drawing font: a face and size with the toggles' style, read from the
// toggles' own fonts.
void ApplyImageFont(platform::PictureBox& image, const platform::CommandButton& bold,
                    const platform::CommandButton& italic, const std::string& face, double points);

}  // namespace window
