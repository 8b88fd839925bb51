#pragma once

#include <string>

#include "platform/text_box.h"

namespace window {

// The HTML run in progress. It lets pending events through now and then, and the actions that
// run meanwhile see it: another click on its button is remembered and runs once this run has
// placed its text, and closing the window ends it without placing anything.
struct ShadedHtmlRun {
    bool running = false;
    bool again = false;
    bool stopped = false;
    bool windowShown = false;
    // The clipboard's replacement count when the run (or the run asked for after it) was asked
    // for: an export placed since then was asked for later, and stays.
    unsigned long long askedAt = 0;
    unsigned long long againAskedAt = 0;
};

// What the HTML is made of: the selection exactly as selected, spaces and all, when there is
// one; otherwise the whole text.
std::string HtmlSourceText(const platform::TextBox& box);

inline constexpr const char* kNoHtmlText = "No HTML text generated.";

}  // namespace window
