#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/colour.h"
#include "engine/shaded_html.h"

namespace window {

// What an export could not put back of what the clipboard held in the other format.
enum class Lost { Nothing, Picture, Text };

// What the note at an export's button says. Each export names what it placed, and the note says
// "Copied " and that, and what it could not keep; when the clipboard did not take it, the note
// says so instead.
std::string ExportNote(bool taken, std::string_view copied, Lost lost);

// A hex text as placed, or what an empty one means.
std::string HexCopied(std::string_view hex);
// The HTML's length in characters as a person counts them (platform/characters.h), and on a
// line of its own, so that the note fits beside its button, the lowest contrast of its colours
// against the text image's background: "HTML, 120 characters" and "lowest contrast 3.2:1 on
// FFFFFF — AA for large text only".
std::string HtmlCopied(engine::HtmlForm form, std::size_t characters, double lowestContrast,
                       engine::ColourValue background);
// "lowest contrast 4.5:1 on FFFFFF — AA": the ratio rounded down to a tenth (engine/contrast.h),
// written without ".0" for a whole number, and the WCAG 2 level of that figure.
std::string ContrastNote(double lowestContrast, engine::ColourValue background);
// The text placed when there was nothing to make HTML of.
std::string NoHtmlCopied();
// A picture: what it is, and its size.
std::string ImageCopied(std::string_view what, int width, int height);
// The CSS gradient of the shaded image, by its length along its axis.
std::string GradientCopied(int length, bool horizontal);
// The 7 x 7 swatch, by the colour it holds.
std::string SwatchCopied(std::string_view hex);

}  // namespace window
