#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <optional>

namespace window_test {

// A desktop's style and palette for the application while it lives: a window built under it
// meets them as it would on that desktop. No style keeps the application's, no palette the
// style's own.
class Theme {
public:
    explicit Theme(const QPalette& palette) : Theme(nullptr, palette) {}
    Theme(const char* style, std::optional<QPalette> palette)
        : savedStyle_(QApplication::style()->name()), savedPalette_(QApplication::palette()) {
        if (style != nullptr) QApplication::setStyle(QString::fromLatin1(style));
        if (palette) QApplication::setPalette(*palette);
    }
    ~Theme() {
        QApplication::setStyle(savedStyle_);
        QApplication::setPalette(savedPalette_);
    }
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

private:
    QString savedStyle_;
    QPalette savedPalette_;
};

// The colours of qt6ct's "darker" scheme, which a dark Qt desktop commonly uses: light text on
// dark windows, boxes and buttons, grey text when disabled.
inline QPalette DarkTheme() {
    struct Role {
        QPalette::ColorRole role;
        QRgb colour;
    };
    const Role roles[] = {
        {QPalette::WindowText, 0xffffff},    {QPalette::Button, 0x424245},
        {QPalette::Light, 0x979797},         {QPalette::Midlight, 0x5e5c5b},
        {QPalette::Dark, 0x302f2e},          {QPalette::Mid, 0x4a4947},
        {QPalette::Text, 0xffffff},          {QPalette::BrightText, 0xffffff},
        {QPalette::ButtonText, 0xffffff},    {QPalette::Base, 0x3d3d3d},
        {QPalette::Window, 0x222020},        {QPalette::Shadow, 0xe7e4e0},
        {QPalette::Highlight, 0x12608a},     {QPalette::HighlightedText, 0xf9f9f9},
        {QPalette::Link, 0x0986d3},          {QPalette::LinkVisited, 0xa70b06},
        {QPalette::AlternateBase, 0x5c5b5a}, {QPalette::ToolTipBase, 0x3f3f36},
        {QPalette::ToolTipText, 0xffffff},
    };
    QPalette dark;
    for (const Role& role : roles) dark.setColor(role.role, QColor::fromRgb(role.colour));
    dark.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 128));
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return dark;
}

}  // namespace window_test
