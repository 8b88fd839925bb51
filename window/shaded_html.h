#pragma once

#include <string>

#include "platform/text_box.h"

namespace window {

// What the HTML is made of: the selection exactly as selected, spaces and all, when there is
// one; otherwise the whole text.
std::string HtmlSourceText(const platform::TextBox& box);

inline constexpr const char* kNoHtmlText = "No HTML text generated.";

}  // namespace window
