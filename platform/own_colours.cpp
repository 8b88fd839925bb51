#include "platform/own_colours.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/colour_conversion.h"

namespace platform {

namespace {

// The relative luminance of a screen colour, as the web's accessibility guidelines define it.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black or white, whichever stands out more.
QColor TextOn(const QColor& background) {
    const QColor black(Qt::black), white(Qt::white);
    return Contrast(black, background) >= Contrast(white, background) ? black : white;
}

// Disabled text halfway to the background: plainly dimmed, still legible.
QColor DimmedTowards(const QColor& text, const QColor& background) {
    return QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                  (text.blue() + background.blue()) / 2);
}

}  // namespace

void SetOwnBackground(QWidget& widget, QPalette::ColorRole background, QPalette::ColorRole text,
                      engine::ColourValue colour) {
    const QColor back = ToQColor(colour);
    const QColor fore = TextOn(back);
    QPalette palette = widget.palette();
    palette.setColor(background, back);
    palette.setColor(QPalette::Active, text, fore);
    palette.setColor(QPalette::Inactive, text, fore);
    palette.setColor(QPalette::Disabled, text, DimmedTowards(fore, back));
    widget.setPalette(palette);
}

}  // namespace platform
