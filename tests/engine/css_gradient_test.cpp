#include "engine/css_gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/blend.h"
#include "engine/css_colour.h"
#include "engine/shaded_image.h"

namespace {

using engine::ColourValue;
using engine::GradientDirection;
using engine::MakeColour;

// A stop as written: its colour and one or two places, in percent.
struct WrittenStop {
    engine::Channels colour;
    std::vector<double> places;
};

// Reads the stops back out of the declaration, as a browser would place them.
std::vector<WrittenStop> StopsOf(const std::string& declaration, std::string& direction) {
    const std::regex whole(R"(^background: linear-gradient\((to right|to bottom), (.*)\);$)");
    std::smatch parts;
    if (!std::regex_match(declaration, parts, whole)) {
        ADD_FAILURE() << "not a linear-gradient declaration: " << declaration;
        return {};
    }
    direction = parts[1];
    std::vector<WrittenStop> stops;
    const std::regex stop(R"((#[0-9A-F]{6})((?: -?[0-9.]+%){1,2})(, |$))");
    const std::string list = parts[2];
    for (auto it = std::sregex_iterator(list.begin(), list.end(), stop);
         it != std::sregex_iterator(); ++it) {
        WrittenStop written{engine::SplitChannels(engine::ReadCssColour((*it)[1].str())->colour),
                            {}};
        const std::regex place(R"(-?[0-9.]+)");
        const std::string places = (*it)[2];
        for (auto p = std::sregex_iterator(places.begin(), places.end(), place);
             p != std::sregex_iterator(); ++p)
            written.places.push_back(std::stod(p->str()));
        stops.push_back(written);
    }
    return stops;
}

// The gradient by CSS's rules: a stop with two places is two stops, a place before the last
// one's moves up to it, and beyond the ends the end colours hold.
struct Point {
    double place;
    engine::Channels colour;
};

std::vector<Point> PointsOf(const std::vector<WrittenStop>& stops) {
    std::vector<Point> points;
    for (const WrittenStop& stop : stops)
        for (double place : stop.places) {
            if (!points.empty()) place = std::max(place, points.back().place);
            points.push_back({place, stop.colour});
        }
    return points;
}

double Channel(const engine::Channels& c, int which) {
    return which == 0 ? c.red : which == 1 ? c.green : c.blue;
}

// One channel at a place, as a real number before the browser's rounding.
double ValueAt(const std::vector<Point>& points, double place, int which) {
    if (place <= points.front().place) return Channel(points.front().colour, which);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (place > points[i].place) continue;
        const double span = points[i].place - points[i - 1].place;
        const double t = span > 0 ? (place - points[i - 1].place) / span : 1;
        return Channel(points[i - 1].colour, which) * (1 - t) +
               Channel(points[i].colour, which) * t;
    }
    return Channel(points.back().colour, which);
}

std::vector<ColourValue> ShadedLines(int length, bool mirrored, ColourValue start,
                                     ColourValue end) {
    std::vector<ColourValue> lines(static_cast<std::size_t>(length));
    for (const engine::ShadedLine& line : engine::ShadedLinePlan(length, mirrored))
        lines[static_cast<std::size_t>(line.position)] =
            engine::BlendColumnColour(start, end, line.column);
    return lines;
}

struct Image {
    const char* name;
    int length;
    bool mirrored;
    ColourValue start;
    ColourValue end;
};

void PrintTo(const Image& image, std::ostream* os) { *os << image.name; }

class CssGradientImages : public testing::TestWithParam<Image> {};

// At every pixel's centre the gradient, as written, gives the image's colour: exactly for bands,
// within the tolerance for a smooth one.
TEST_P(CssGradientImages, GivesTheImageAtEveryPixel) {
    const Image& image = GetParam();
    const std::vector<ColourValue> lines =
        ShadedLines(image.length, image.mirrored, image.start, image.end);
    std::string direction;
    const std::vector<Point> points = PointsOf(
        StopsOf(engine::CssGradientDeclaration(lines, GradientDirection::ToRight), direction));
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(direction, "to right");
    const bool bands = image.length < engine::kSmoothGradientPositions;
    double worst = 0;
    for (int k = 0; k < image.length; ++k) {
        const double percent = (k + 0.5) / image.length * 100.0;
        const engine::Channels want = engine::SplitChannels(lines[static_cast<std::size_t>(k)]);
        for (int which = 0; which < 3; ++which) {
            const double off = std::abs(ValueAt(points, percent, which) - Channel(want, which));
            worst = std::max(worst, off);
        }
    }
    if (bands) {
        EXPECT_LT(worst, 1e-6);
    } else {
        EXPECT_LE(worst, engine::kGradientTolerance + 1e-6);
    }
}

const Image kImages[] = {
    {"widest", 1530, false, MakeColour(51, 102, 153), MakeColour(255, 204, 0)},
    {"widest mirrored", 1530, true, MakeColour(51, 102, 153), MakeColour(255, 204, 0)},
    {"odd mirrored", 1529, true, engine::kBlack, engine::kWhite},
    {"first smooth length", 256, false, MakeColour(255, 0, 0), MakeColour(0, 0, 255)},
    {"last length of bands", 255, false, MakeColour(255, 0, 0), MakeColour(0, 0, 255)},
    {"mirrored, seven bands", 7, true, MakeColour(16, 32, 48), MakeColour(240, 224, 208)},
    {"one pixel", 1, false, MakeColour(51, 102, 153), engine::kWhite},
    {"one colour", 600, false, engine::kWhite, engine::kWhite},
    {"mirrored, 150 a side", 300, true, MakeColour(0, 255, 0), MakeColour(255, 0, 255)},
};
INSTANTIATE_TEST_SUITE_P(Images, CssGradientImages, testing::ValuesIn(kImages));

TEST(CssGradientDeclaration, RunsDownForAVerticalImage) {
    const std::string declaration = engine::CssGradientDeclaration(
        ShadedLines(40, false, engine::kBlack, engine::kWhite), GradientDirection::ToBottom);
    EXPECT_EQ(declaration.rfind("background: linear-gradient(to bottom, #000000 0% 2.5%, ", 0), 0u)
        << declaration;
}

// A straight blend needs its two ends only; a mirrored one its middle too, at the innermost
// colour (column 254 of the bar at this length, the nearest the image comes to the end colour).
TEST(CssGradientDeclaration, KeepsAStraightBlendShort) {
    EXPECT_EQ(
        engine::CssGradientDeclaration(ShadedLines(1020, false, engine::kBlack, engine::kWhite),
                                       GradientDirection::ToRight),
        "background: linear-gradient(to right, #000000 0.1961%, #FEFEFE 99.8039%);");
    const std::vector<engine::GradientStop> mirrored =
        engine::SmoothGradientStops(ShadedLines(1020, true, engine::kBlack, engine::kWhite));
    ASSERT_EQ(mirrored.size(), 3u);
    EXPECT_EQ(mirrored[1].place, 510);
    EXPECT_EQ(mirrored[1].colour, MakeColour(254, 254, 254));
}

}  // namespace
