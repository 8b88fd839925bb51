#pragma once

#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRgb>
#include <QScrollBar>
#include <string>
#include <vector>

#include "floor_widgets.h"
#include "platform/character_batch.h"
#include "window/hexcol_2.h"

namespace bench {

using GlyphRuns = platform::CharacterBatch;

// The glyphs of the text image as a render of the window's whole text places and colours them,
// made beforehand from the window's own layout rule and shapes. A floor then only draws them,
// which is the least a picture of those glyphs needs, and can be compared pixel for pixel.
// `laidOut`, when given, receives how many characters fit before the picture's height limit.
GlyphRuns TextImageGlyphRuns(window::hexcol_2& w, long long* laidOut = nullptr);

// Clears the image to `background` and draws the runs into it.
void DrawGlyphRuns(QImage& image, QRgb background, const GlyphRuns& runs);

// The floor of the text image: its frame, the picture, its scroll bar, the text box and a button
// as plain widgets at the window's places, holding the glyphs of the text image of `w` as it
// stands. A click puts the clipboard's text into the box when the floor stands for "Paste Text",
// then draws those glyphs and repaints the picture.
class TextImageFloor {
public:
    TextImageFloor(QWidget& window, window::hexcol_2& w, bool pastes, bool oneLongLine = false);
    QWidget* button() const { return button_; }
    std::vector<QWidget*> repainted() const;
    // The picture as the window drew it and, for a paste, the text as the box shows it.
    bool shows(const std::string& text) const;

private:
    void click();

    bool pastes_;
    GlyphRuns runs_;
    QImage expected_;
    QRgb background_ = 0;
    ImageView* picture_;
    QScrollBar* bar_;
    QPlainTextEdit* box_;
    QPushButton* button_;
};

}  // namespace bench
