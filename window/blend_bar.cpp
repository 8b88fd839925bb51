#include "window/blend_bar.h"

#include "engine/blend.h"
#include "window/appearance.h"
#include "window/hexcol_2.h"

namespace window {

BlendBarColours ReadBlendBar(const platform::PictureBox& bar) {
    BlendBarColours colours;
    for (int column = 0; column < engine::kBlendColumns; ++column)
        colours[static_cast<std::size_t>(column)] = bar.point(column, kSamplingRow);
    return colours;
}

void hexcol_2::Command8_Click() {
    Picture10.setBackColor(Picture3.backColor());
    Command15.press();
    Command6.press();
}

void hexcol_2::Command9_Click() {
    Picture11.setBackColor(Picture3.backColor());
    Command15.press();
    Command6.press();
}

void hexcol_2::Command14_Click() {
    const ColourValue start = Picture10.backColor();
    Picture10.setBackColor(Picture11.backColor());
    Picture11.setBackColor(start);
    Command15.press();
    Command6.press();
}

// Draws the 256 columns of the bar from the start colour to the end colour. A column whose
// channels leave 0 to 255 is no colour: it is left as it was, silently, and the next one is drawn.
void hexcol_2::Command15_Click() {
    const engine::BlendSteps steps =
        engine::MakeBlendSteps(Picture10.backColor(), Picture11.backColor());
    for (int x = 0; x < engine::kBlendColumns; ++x) {
        const ColourValue colour = engine::BlendColumnColour(steps, x);
        if (colour.isColour()) Picture12.verticalLine(x, 0, kStripScaleHeight, colour);
    }
}

}  // namespace window
