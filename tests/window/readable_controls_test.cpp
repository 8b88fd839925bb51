// Every text the window shows stands out from what is behind it, whatever style and palette the
// desktop brings: read from the pixels the window shows, not from the colours asked for.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "desktop_theme.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using window::hexcol_2;

// The relative luminance of a colour on the screen, and the contrast ratio of two, as the web's
// accessibility guidelines define them: 1 for two equal colours, 21 for black on white.
double Luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr QRgb kWhite = 0xffffff, kLightGrey = 0xc0c0c0, kRed = 0xff0000;

// The guidelines' least contrast for text of this size.
constexpr double kReadable = 4.5;

// Text as the eye finds it in an area: the commonest colour is the background, and the pixel
// that stands out from it most is the core of a stroke of the text.
struct Reading {
    QRgb background = 0;
    QRgb text = 0;
    double contrast = 1;
};

Reading Read(const QImage& shown) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) ++counts[shown.pixel(x, y) | 0xff000000];
    Reading reading;
    reading.background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    reading.text = reading.background;
    for (const auto& [colour, count] : counts) {
        const double contrast = Contrast(colour, reading.background);
        if (contrast > reading.contrast) reading = {reading.background, colour, contrast};
    }
    return reading;
}

std::string Describe(const Reading& reading) {
    return QStringLiteral("text #%1 on #%2, contrast %3")
        .arg(reading.text & 0xffffff, 6, 16, QLatin1Char('0'))
        .arg(reading.background & 0xffffff, 6, 16, QLatin1Char('0'))
        .arg(reading.contrast, 0, 'f', 2)
        .toStdString();
}

// What the window shows over an area of one of its widgets, parents and siblings included.
QImage ShownOver(const QWidget* widget, const QRect& area) {
    QWidget* window = widget->window();
    return window->grab(QRect(widget->mapTo(window, area.topLeft()), area.size())).toImage();
}

// A button's caption, inside its bevel.
QImage Caption(const platform::Control& button) {
    return ShownOver(button.widget(), button.widget()->rect().adjusted(4, 4, -4, -4));
}

// The text of a check box or option button, beside its indicator.
QImage BesideIndicator(const platform::Control& control, QStyle::PixelMetric indicator,
                       QStyle::PixelMetric spacing) {
    const QWidget* widget = control.widget();
    const int left = widget->style()->pixelMetric(indicator, nullptr, widget) +
                     widget->style()->pixelMetric(spacing, nullptr, widget);
    return ShownOver(widget, widget->rect().adjusted(left, 0, 0, 0));
}

QImage BesideCheck(const platform::Control& box) {
    return BesideIndicator(box, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
}

QImage BesideOption(const platform::Control& option) {
    return BesideIndicator(option, QStyle::PM_ExclusiveIndicatorWidth,
                           QStyle::PM_RadioButtonLabelSpacing);
}

QComboBox* Combo(const platform::ComboBox& box) { return static_cast<QComboBox*>(box.widget()); }

// The text field of a combo box, where it shows its text.
QImage ComboText(const platform::ComboBox& box) {
    const QLineEdit* field = Combo(box)->lineEdit();
    return ShownOver(field, field->rect());
}

// An item of a combo box's open list.
QImage ListItem(const platform::ComboBox& box, int index) {
    QComboBox* combo = Combo(box);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // Inside the frame that some styles draw around the current item.
    const QRect item = list->visualRect(list->model()->index(index, 0)).adjusted(2, 2, -2, -2);
    const QImage shown = list->viewport()->grab(item).toImage();
    combo->hidePopup();
    return shown;
}

QImage TextArea(const platform::TextBox& box) {
    const QWidget* viewport = box.plainTextEdit()->viewport();
    return ShownOver(viewport, viewport->rect());
}

QImage TextLine(const platform::TextBox& box) {
    return ShownOver(box.widget(), box.widget()->rect());
}

struct Desktop {
    const char* name;
    const char* style;
    bool dark;  // a dark palette, or the style's own
};

const Desktop kDesktops[] = {
    {"ADarkPaletteUnderFusion", "Fusion", true},
    {"ADarkPaletteUnderTheWindowsStyle", "Windows", true},
    {"FusionWithItsOwnPalette", "Fusion", false},
};

class ReadableText : public WindowTest, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override {
        theme.emplace(GetParam().style,
                      GetParam().dark ? std::optional<QPalette>(DarkTheme()) : std::nullopt);
        WindowTest::SetUp();
        window->Command5.setVisible(true);  // as after the first Paste Image
        window->Label6.setCaption("A1B2C3");
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->form.widget()));
    }
    void TearDown() override {
        window.reset();
        theme.reset();
    }

    struct Row {
        const char* name;
        std::function<QImage()> shown;
        std::optional<QRgb> background = std::nullopt;  // the program's own, or the desktop's
    };
    void expectReadable(const Row& row) {
        const Reading reading = Read(row.shown());
        EXPECT_GE(reading.contrast, kReadable) << row.name << ": " << Describe(reading);
        if (row.background) {
            EXPECT_EQ(reading.background & 0xffffff, *row.background)
                << row.name << ": " << Describe(reading);
        }
    }

    std::optional<Theme> theme;
};

// Under a dark palette both boxes once showed the desktop's white text on the white they are
// given; and under any palette the size panel's options and check box stood on the desktop's
// button colour instead of the panel's grey.
TEST_P(ReadableText, EveryControlsTextStandsOutFromItsBackground) {
    hexcol_2& w = *window;
    const Row rows[] = {
        {"the hex display", [&] { return ShownOver(w.Label6.widget(), w.Label6.widget()->rect()); },
         kRed},
        {"Paste Image", [&] { return Caption(w.Command3); }},
        {"Color Bar", [&] { return Caption(w.Command5); }},
        {"Hex to Clipboard", [&] { return Caption(w.Command1); }},
        {"7x7 to Clipboard", [&] { return Caption(w.Command4); }},
        {"Set Text Image Background Color", [&] { return Caption(w.Command10); }},
        {"<<", [&] { return Caption(w.Command8); }},
        {"Reverse", [&] { return Caption(w.Command14); }},
        {">>", [&] { return Caption(w.Command9); }},
        {"Bold", [&] { return Caption(w.Command20); }},
        {"Italic", [&] { return Caption(w.Command19); }},
        {"the face box", [&] { return ComboText(w.Combo1); }, kWhite},
        {"the size box", [&] { return ComboText(w.Combo2); }, kWhite},
        // The list opens with its first item current, in the style's mark for it.
        {"the face list's first item", [&] { return ListItem(w.Combo1, 0); }},
        {"the face list's second item", [&] { return ListItem(w.Combo1, 1); }, kWhite},
        {"the size list's first item", [&] { return ListItem(w.Combo2, 0); }},
        {"the size list's second item", [&] { return ListItem(w.Combo2, 1); }, kWhite},
        {"HTML Text Image Code to Clipboard", [&] { return Caption(w.Command13); }},
        {"Shaded Image to Clipboard", [&] { return Caption(w.Command16); }},
        {"Text Image to Clipboard", [&] { return Caption(w.Command17); }},
        {"the text box", [&] { return TextArea(w.Text1); }},
        {"Paste Text", [&] { return Caption(w.Command11); }},
        {"Clear Text", [&] { return Caption(w.Command12); }},
        {"Refresh Text Image", [&] { return Caption(w.Command6); }},
    };
    for (const Row& row : rows) expectReadable(row);

    w.Command16.press();
    w.Text3.setText("40");
    w.Text2.setText("20");
    const Row panelRows[] = {
        {"the horizontal size", [&] { return TextLine(w.Text3); }},
        {"Horizontal", [&] { return BesideOption(w.Option1); }, kLightGrey},
        {"Mirror", [&] { return BesideCheck(w.Check1); }, kLightGrey},
        {"the vertical size", [&] { return TextLine(w.Text2); }},
        {"Vertical", [&] { return BesideOption(w.Option2); }, kLightGrey},
        {"the panel's Shaded Image to Clipboard", [&] { return Caption(w.Command21); }},
        {"Cancel", [&] { return Caption(w.Command22); }},
    };
    for (const Row& row : panelRows) expectReadable(row);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ReadableText, ::testing::ValuesIn(kDesktops),
                         [](const auto& info) { return std::string(info.param.name); });

// The red box shows the hex code in the middle: as much red to the left of the text as to its
// right, and the whole text within the box, for a narrow code and a wide one.
TEST_F(ShownWindowTest, TheHexCodeStandsInTheMiddleOfItsBox) {
    for (const char* hex : {"111111", "BB0000", "WWWWWW"}) {
        SCOPED_TRACE(hex);
        window->Label6.setCaption(hex);
        const QImage shown = window->Label6.widget()->grab().toImage();
        const QRgb red = shown.pixel(0, shown.height() / 2) | 0xff000000;
        int first = shown.width(), last = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixel(x, y) | 0xff000000) != red) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_LE(first, last) << "no text in the box";
        const int left = first, right = shown.width() - 1 - last;
        EXPECT_GT(left, 0) << "the text touches the box's left edge";
        EXPECT_LE(std::abs(left - right), 1)
            << left << " pixels left of the text, " << right << " right of it";
    }
}

// The box took the desktop's font, and a desktop font of 12 points or more cut the code at its
// top and bottom: some red is left above and below the text, at any desktop font.
TEST(HexCodeBox, ShowsTheWholeCodeUnderALargeDesktopFont) {
    const QFont desktop = QApplication::font();
    QApplication::setFont(QFont(desktop.family(), 16));
    StandInServices services;
    hexcol_2 window(services.services());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.form.widget()));
    window.Label6.setCaption("BB0000");
    const QImage shown = window.Label6.widget()->grab().toImage();
    QApplication::setFont(desktop);
    const QRgb red = shown.pixel(0, 0) | 0xff000000;
    int top = shown.height(), bottom = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) | 0xff000000) != red) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_LE(top, bottom) << "no text in the box";
    EXPECT_GT(top, 0) << "the text is cut at the top";
    EXPECT_LT(bottom, shown.height() - 1) << "the text is cut at the bottom";
}

}  // namespace
}  // namespace window_test
