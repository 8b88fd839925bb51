/*
 * Shows a caption in a Qt label and announces when it changes. Both colours are kept here and go
 * into the widget's palette together, at construction and after either is set.
 */
#include "platform/label.h"

#include <QLabel>

#include "platform/accessibility.h"
#include "platform/colour_conversion.h"

namespace platform {

Label::Label(Container& parent) : Control(new QLabel(parent.clientWidget())) {
    label()->setAutoFillBackground(true);
    // Left to detect the format itself, Qt could show a caption containing tags as rich text.
    label()->setTextFormat(Qt::PlainText);
    applyPalette();
    label()->show();
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

void Label::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    // caption_ already holds the new text, so a handler fired below reads it.
    ChangeUnheardWhereHidden(label(), [&] { label()->setText(QString::fromStdString(caption_)); });
    Fire(onChange);
}

void Label::setBackColor(ColourValue colour) {
    backColor_ = colour;
    applyPalette();
}

void Label::setForeColor(ColourValue colour) {
    foreColor_ = colour;
    applyPalette();
}

void Label::setCentred(bool centred) {
    label()->setAlignment(centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
}

void Label::applyPalette() {
    // Starts from the current palette, so its other roles stay.
    QPalette palette = label()->palette();
    palette.setColor(QPalette::Window, ToQColor(backColor_));
    palette.setColor(QPalette::WindowText, ToQColor(foreColor_));
    label()->setPalette(palette);
}

}  // namespace platform
