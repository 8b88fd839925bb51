#pragma once

#include <string>

#include "engine/shaded_html.h"
#include "platform/text_box.h"

namespace window {

// The HTML run in progress. It lets pending events through now and then, and the actions that
// run meanwhile see it: another click on its button is remembered and runs once this run has
// placed its text, in the form that click asked for, and closing the window ends it without
// placing anything.
struct ShadedHtmlRun {
    bool running = false;
    bool again = false;
    engine::HtmlForm againForm = engine::HtmlForm::Font;
    bool stopped = false;
    bool windowShown = false;
};

// What the HTML is made of: the selection exactly as selected, spaces and all, when there is
// one; otherwise the whole text.
std::string HtmlSourceText(const platform::TextBox& box);

inline constexpr const char* kNoHtmlText = "No HTML text generated.";

}  // namespace window
