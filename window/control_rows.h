#pragma once

#include "platform/fonts.h"
#include "window/appearance.h"

namespace window {

// What a control is, and the variant of it that its kind is made in.
enum class ControlKind {
    Picture,       // a picture box in a one-pixel border
    PlainPicture,  // a picture box without a border
    Label,
    Button,
    TextLine,    // a one-line text box
    TextArea,    // a text box of many lines
    List,        // a combo box that keeps its items in the order they are added
    SortedList,  // a combo box that keeps its items sorted
    Option,
    Check,
    VerticalBar,
    HorizontalBar,
};

enum class Visibility { Shown, Hidden };

struct ControlBounds {
    int left, top, width, height;
};

// One control of the window as it stands once built: in its container (a picture box named by
// an earlier row, or the form), at its place in the container's drawing area, with its caption
// (the text of a text box) and font, shown unless the row hides it. No caption or font: the
// kind's own.
struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* container;
    ControlBounds bounds;
    const char* caption = nullptr;
    const platform::FontSpec* font = nullptr;
    Visibility visibility = Visibility::Shown;
};

inline constexpr const char* kFormName = "form";

namespace control_rows {

using enum ControlKind;
using enum Visibility;
inline constexpr const char* form = kFormName;
inline constexpr const platform::FontSpec* bold = &kBoldControlFont;
inline constexpr const platform::FontSpec* regular = &kRegularControlFont;

// The rows in the order the controls are made: a container before what it holds, and each control
// in front of those made before it in the same container.
inline constexpr ControlRow kRows[] = {
    // The colour sources, and the image viewport that can cover the palette.
    {"Picture1", Picture, form, {16, 16, 211, 81}},
    {"Picture6", PlainPicture, "Picture1", {0, 0, 209, 81}, nullptr, nullptr, Hidden},
    {"Picture5", PlainPicture, "Picture6", {16, 0, 73, 49}, nullptr, nullptr, Hidden},
    {"VScroll1", VerticalBar, form, {16, 16, 17, 65}, nullptr, nullptr, Hidden},
    {"HScroll1", HorizontalBar, form, {32, 80, 196, 17}, nullptr, nullptr, Hidden},
    {"Picture4", Picture, form, {16, 80, 17, 17}, nullptr, nullptr, Hidden},
    {"Picture2", Picture, form, {16, 104, 209, 17}},
    {"Picture3", Picture, form, {16, 128, 97, 20}},
    {"Label6", Label, form, {128, 136, 97, 15}, ""},
    {"Command3", Button, form, {16, 152, 97, 20}, "Paste Image", bold},
    {"Command1", Button, form, {128, 152, 97, 20}, "Hex to Clipboard", bold},
    {"Command5", Button, form, {16, 176, 97, 20}, "Color Bar", bold, Hidden},
    {"Command4", Button, form, {128, 176, 97, 20}, "7x7 to Clipboard", bold},
    {"Command10", Button, form, {16, 208, 209, 20}, "Set Text Image Background Color", bold},
    // The blend bar and its two ends.
    {"Picture12", Picture, form, {16, 232, 209, 17}},
    {"Picture10", Picture, form, {16, 256, 25, 20}},
    {"Command8", Button, form, {48, 256, 25, 20}, "<<"},
    {"Command14", Button, form, {80, 256, 81, 20}, "Reverse", bold},
    {"Command9", Button, form, {168, 256, 25, 20}, ">>"},
    {"Picture11", Picture, form, {200, 256, 25, 20}},
    // Styling of the text image and HTML.
    {"Command20", Button, form, {16, 288, 97, 20}, "Bold", regular},
    {"Combo1", SortedList, form, {128, 288, 113, 20}, nullptr, bold},
    {"Command19", Button, form, {16, 312, 97, 20}, "Italic", bold},
    {"Combo2", List, form, {128, 312, 113, 20}, nullptr, bold},
    {"Command13", Button, form, {16, 336, 209, 20}, "HTML Text Image Code to Clipboard", bold},
    {"Command16", Button, form, {16, 360, 209, 20}, "Shaded Image to Clipboard", bold},
    // The text image in its frame, and the text.
    {"Picture15", Picture, form, {248, 16, 209, kTextFrameHeight}},
    {"Picture9", PlainPicture, "Picture15", {8, 0, 193, kTextFrameHeight}},
    {"VScroll3", VerticalBar, form, {456, 16, 17, kTextFrameHeight}, nullptr, nullptr, Hidden},
    {"Command17", Button, form, {248, 208, 209, 20}, "Text Image to Clipboard", bold},
    {"Text1", TextArea, form, {248, 232, 225, 97}, "Text1", &kTextBoxFont},
    {"Command11", Button, form, {248, 336, 97, 20}, "Paste Text", bold},
    {"Command12", Button, form, {360, 336, 97, 20}, "Clear Text", bold},
    {"Command6", Button, form, {248, 360, 209, 20}, "Refresh Text Image", bold},
    // The size panel of the shaded image, made after the controls it covers.
    {"Picture13", PlainPicture, form, {8, 280, 233, 113}, nullptr, nullptr, Hidden},
    {"Text3", TextLine, "Picture13", {8, 8, 57, 19}, nullptr, regular},
    {"Option1", Option, "Picture13", {72, 11, 73, 13}, "Horizontal", regular},
    {"Check1", Check, "Picture13", {160, 24, 57, 13}, "Mirror", regular},
    {"Text2", TextLine, "Picture13", {8, 32, 57, 19}, nullptr, regular},
    {"Option2", Option, "Picture13", {72, 35, 81, 13}, "Vertical", regular},
    {"Command21", Button, "Picture13", {8, 56, 209, 20}, "Shaded Image to Clipboard", regular},
    {"Command22", Button, "Picture13", {8, 80, 209, 20}, "Cancel", regular},
    {"Picture14", PlainPicture, "Picture13", {184, 8, 41, 9}, nullptr, nullptr, Hidden},
    // Outside the drawing area.
    {"Command2", Button, form, {kOutsideLeft, 0, 97, 20}, "Command2", bold, Hidden},
    {"Command15", Button, form, {kOutsideLeft, 24, 97, 20}, "Blend", bold, Hidden},
    {"Command7", Button, form, {kOutsideLeft, 48, 97, 20}, "Clear", bold},
    {"Picture7", Picture, form, {kOutsideLeft, 72, 9, 9}},
    {"Picture8", PlainPicture, form, {kOutsideLeft, 88, 1, 1}, nullptr, nullptr, Hidden},
    {"Label1", Label, form, {kOutsideLeft, 100, 97, 15}, "Label1"},
    {"Label7", Label, form, {kOutsideLeft, 120, 97, 15}, "Label1", nullptr, Hidden},
    {"Label9", Label, form, {kOutsideLeft, 140, 97, 15}, "0", nullptr, Hidden},
    {"Label8", Label, form, {kOutsideLeft, 160, 97, 15}, " Save Clipboard Data", nullptr, Hidden},
};

}  // namespace control_rows

// The window's controls, one row each.
inline constexpr auto& kControlRows = control_rows::kRows;

}  // namespace window
