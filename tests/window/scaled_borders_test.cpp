// The border of a picture box on a scaled screen: the window drawn at a device pixel ratio, as
// a screen scaled by that factor shows it.
#include <QImage>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace window_test {
namespace {

constexpr QRgb kBorder = qRgb(0x40, 0x40, 0x40);
constexpr QRgb kWindowGrey = qRgb(0xC0, 0xC0, 0xC0);

QImage DrawnAt(QWidget* window, double scale) {
    QImage drawn(static_cast<int>(std::ceil(window->width() * scale)),
                 static_cast<int>(std::ceil(window->height() * scale)), QImage::Format_RGB32);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::magenta);
    window->render(&drawn);
    return drawn;
}

enum class Side { Left, Right, Top, Bottom };

// The screen pixels that a crossing of one side of a box meets, from the outside in, across
// the middle of that side and as far as the middle of the box: those whose centres lie inside
// the box.
std::vector<QRgb> FromOutsideIn(const QImage& drawn, const QRect& box, double scale, Side side) {
    const auto first = [&](int logical) {
        return static_cast<int>(std::ceil(logical * scale - 0.5));
    };
    const int left = first(box.left()), right = first(box.left() + box.width()) - 1;
    const int top = first(box.top()), bottom = first(box.top() + box.height()) - 1;
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    std::vector<QRgb> pixels;
    switch (side) {
        case Side::Left:
            for (int x = left; x <= middleX; ++x) pixels.push_back(drawn.pixel(x, middleY));
            break;
        case Side::Right:
            for (int x = right; x >= middleX; --x) pixels.push_back(drawn.pixel(x, middleY));
            break;
        case Side::Top:
            for (int y = top; y <= middleY; ++y) pixels.push_back(drawn.pixel(middleX, y));
            break;
        case Side::Bottom:
            for (int y = bottom; y >= middleY; --y) pixels.push_back(drawn.pixel(middleX, y));
            break;
    }
    return pixels;
}

struct NamedSide {
    Side side;
    const char* name;
};

const NamedSide kSides[] = {
    {Side::Left, "left"}, {Side::Right, "right"}, {Side::Top, "top"}, {Side::Bottom, "bottom"}};

struct Scale {
    const char* name;
    double factor;
};

const Scale kScales[] = {
    {"At1x", 1.0}, {"At1_25x", 1.25}, {"At1_5x", 1.5}, {"At1_75x", 1.75}, {"At2x", 2.0},
};

class ScaledBorders : public WindowTest, public ::testing::WithParamInterface<Scale> {};

// At 1.5 and 2 the dark line of the border stood one screen pixel away from the picture, the
// window's grey showing between them.
TEST_P(ScaledBorders, TheDarkLineMeetsThePictureWithNoGap) {
    const double scale = GetParam().factor;
    const QImage drawn = DrawnAt(window->form.widget(), scale);
    struct Row {
        const char* name;
        const platform::PictureBox& box;
    };
    const Row rows[] = {
        {"the palette", window->Picture1},           {"the tint strip", window->Picture2},
        {"the picked colour", window->Picture3},     {"the blend bar", window->Picture12},
        {"the start colour", window->Picture10},     {"the end colour", window->Picture11},
        {"the text image frame", window->Picture15},
    };
    for (const Row& row : rows) {
        const QRect box(row.box.left(), row.box.top(), row.box.width(), row.box.height());
        for (const NamedSide& side : kSides) {
            SCOPED_TRACE(std::string(row.name) + ", " + side.name + " side");
            const std::vector<QRgb> pixels = FromOutsideIn(drawn, box, scale, side.side);
            ASSERT_FALSE(pixels.empty());
            EXPECT_EQ(pixels.front(), kBorder) << "the border does not reach the box's edge";
            std::size_t line = 0;
            while (line < pixels.size() && pixels[line] == kBorder) ++line;
            EXPECT_LE(line, static_cast<std::size_t>(std::ceil(scale)) + 1)
                << "the border is wider than a pixel of the box";
            ASSERT_LT(line, pixels.size()) << "no picture inside the border";
            EXPECT_NE(pixels[line], kWindowGrey)
                << "the window shows between the border and the picture, " << line
                << " screen pixels in";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledBorders, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace window_test
