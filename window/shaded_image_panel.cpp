#include <optional>
#include <vector>

#include "engine/blend.h"
#include "engine/css_gradient.h"
#include "engine/shaded_image.h"
#include "platform/number_text.h"
#include "window/appearance.h"
#include "window/blend_bar.h"
#include "window/export_notes.h"
#include "window/export_rule.h"
#include "window/hexcol_2.h"

namespace window {

namespace {

constexpr const char* kHorizontalRefused = "Valid Horizontal dimensions\nare 1 to 1530 pixels";
constexpr const char* kVerticalRefused = "Valid Vertical dimensions\nare 1 to 1530 pixels";

}  // namespace

void hexcol_2::Command16_Click() {
    Combo1.setEnabled(false);
    Combo2.setEnabled(false);
    Picture13.setVisible(true);
    Text3.setFocus();
    coverWithSizePanel(true);
}

void hexcol_2::Command22_Click() { closeSizePanel(); }

void hexcol_2::closeSizePanel() {
    Combo1.setEnabled(true);
    Combo2.setEnabled(true);
    coverWithSizePanel(false);
    Picture13.setVisible(false);
}

// The buttons under the open panel cannot be seen, so the keyboard must not reach them either:
// Tab would otherwise stop on one out of sight and Space press it.
void hexcol_2::coverWithSizePanel(bool covered) {
    for (platform::CommandButton* button : {&Command20, &Command19, &Command13, &Command16})
        button->setTabStop(!covered);
}

// The size in a box as whole pixels, or a message box when it is refused: Cancel closes the
// panel, OK leaves it open with the focus in the box.
bool hexcol_2::sizePasses(platform::TextBox& box, const char* message, int& pixels) {
    const std::optional<int> size = engine::ShadedImagePixels(platform::NumberFromText(box.text()));
    if (size) {
        pixels = *size;
        return true;
    }
    const int answer = services.messageBox.show(message, platform::MessageBoxService::kOkCancelStop,
                                                kWindowCaption);
    if (answer == platform::MessageBoxService::kCancel)
        closeSizePanel();
    else
        box.setFocus();
    return false;
}

// The panel stays open after an export, the lists stay disabled and the focus stays where it is.
// Shift copies the CSS gradient that draws the same image, as a text export; the surface is
// then left as it was.
void hexcol_2::Command21_Click() {
    int width = 0;
    int height = 0;
    if (!sizePasses(Text3, kHorizontalRefused, width)) return;
    if (!sizePasses(Text2, kVerticalRefused, height)) return;
    if (Command21.clickedWithShift()) {
        copyShadedGradient(width, height);
        return;
    }
    drawShadedImage(width, height);
    const Lost lost = PlaceBitmapKeepingText(services.clipboard, Label8, Picture14.image());
    sayCopied(Command21, ImageCopied("image", width, height), lost);
}

void hexcol_2::copyShadedGradient(int width, int height) {
    const bool horizontal = Option1.selected();
    const int length = horizontal ? width : height;
    const std::string declaration = engine::CssGradientDeclaration(
        shadedLineColours(length),
        horizontal ? engine::GradientDirection::ToRight : engine::GradientDirection::ToBottom);
    const Lost lost = PlaceTextKeepingBitmap(services.clipboard, Picture8, declaration,
                                             TextExportOrder::TextFirst);
    sayCopied(Command21, GradientCopied(length, horizontal), lost);
}

// The colour of each line along the axis, from the blend bar's columns by the line plan.
std::vector<ColourValue> hexcol_2::shadedLineColours(int length) const {
    const BlendBarColours bar = ReadBlendBar(Picture12);
    std::vector<ColourValue> lines(static_cast<std::size_t>(length), engine::kWhite);
    for (const engine::ShadedLine& line : engine::ShadedLinePlan(length, Check1.checked()))
        lines[static_cast<std::size_t>(line.position)] =
            bar[static_cast<std::size_t>(line.column)].value_or(engine::kWhite);
    return lines;
}

// Every line crosses the whole surface, so no pixel of its red background is left. The plan's
// colours are laid out along the axis first; a horizontal gradient is then drawn as one row
// copied down, a vertical one row by row. The same image asked for again, with nothing drawn
// on the surface since, is the image it holds: drawing it anew would first take a new image,
// for the one the last export placed still shares its pixels.
void hexcol_2::drawShadedImage(int width, int height) {
    const bool horizontal = Option1.selected();
    ShadedDrawing drawing{width, height, horizontal, shadedLineColours(horizontal ? width : height),
                          Picture14.changes()};
    if (drawing == shadedDrawn_) return;
    Picture14.clear();
    Picture14.resize(width, height);
    const std::vector<ColourValue>& lines = drawing.lines;
    if (horizontal) {
        Picture14.fillColumns(0, 0, height - 1, lines);
    } else {
        for (int y = 0; y < height; ++y)
            Picture14.fillBox(0, y, width - 1, y, lines[static_cast<std::size_t>(y)]);
    }
    drawing.changes = Picture14.changes();
    shadedDrawn_ = std::move(drawing);
}

}  // namespace window
