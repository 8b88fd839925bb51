/*
 * Checks the arithmetic that gives each character of the text image its cell, using plain widths
 * without a window or a font. Place feeds a list of widths and line ends to a new layout and
 * collects the cells, with an empty one for a character that no longer fits the height. The other
 * tests drive the layout directly to see its bottom edge and when it counts as full.
 */
#include "window/text_image_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace window {
// Found by argument-dependent lookup, so a failure shows cells as (x, y).
void PrintTo(const TextImageLayout::Cell& cell, std::ostream* os) {
    *os << '(' << cell.x << ", " << cell.y << ')';
}
}  // namespace window

namespace window_test {
namespace {

using Cell = window::TextImageLayout::Cell;

// A line 100 wide, lines 10 high, at most 35 high: three lines fit.
constexpr int kWidth = 100;
// With the limit of 35, a third line ends at 30 and fits, while a fourth would end at 40.
constexpr int kLine = 10;
constexpr int kLimit = 35;
constexpr int kLineEnd = -1;  // stands for a line feed among the widths

// A line end adds nothing to the result, so the cells match the characters and not the entries of
// widths.
std::vector<std::optional<Cell>> Place(const std::vector<int>& widths) {
    window::TextImageLayout layout(kWidth, kLine, kLimit);
    std::vector<std::optional<Cell>> cells;
    for (int width : widths) {
        if (width == kLineEnd) {
            layout.endLine();
            continue;
        }
        cells.push_back(layout.place(width));
    }
    return cells;
}

TEST(TextImageLayout, PlacesCharactersLineByLine) {
    struct Case {
        const char* name;
        std::vector<int> widths;
        std::vector<std::optional<Cell>> cells;
    };
    const Case cases[] = {
        {"side by side", {30, 30}, {Cell{0, 0}, Cell{30, 0}}},
        {"ending exactly at the right edge still fits",
         {50, 50, 1},
         {Cell{0, 0}, Cell{50, 0}, Cell{0, 10}}},
        {"one that would cross the edge starts the next line", {60, 41}, {Cell{0, 0}, Cell{0, 10}}},
        {"a line end starts the next line", {30, kLineEnd, 30}, {Cell{0, 0}, Cell{0, 10}}},
        {"two line ends leave an empty line",
         {30, kLineEnd, kLineEnd, 30},
         {Cell{0, 0}, Cell{0, 20}}},
        {"one wider than a line leaves no empty line above it",
         {150, 10},
         {Cell{0, 0}, Cell{0, 10}}},
        {"a zero-width character at the edge stays", {100, 0}, {Cell{0, 0}, Cell{100, 0}}},
        {"nothing goes below the height limit",
         {90, 90, 90, 90, 5},
         {Cell{0, 0}, Cell{0, 10}, Cell{0, 20}, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) EXPECT_EQ(Place(c.widths), c.cells) << c.name;
}

TEST(TextImageLayout, BottomIsThatOfTheLastLineWithinTheLimit) {
    window::TextImageLayout layout(kWidth, kLine, kLimit);
    // The first line counts before anything is placed on it.
    EXPECT_EQ(layout.bottom(), kLine);
    layout.endLine();
    layout.endLine();
    EXPECT_FALSE(layout.full());
    EXPECT_EQ(layout.bottom(), 3 * kLine);
    // The fourth line would end at 40, past 35, so the layout is full and bottom stays at 30.
    layout.endLine();
    EXPECT_TRUE(layout.full());
    EXPECT_EQ(layout.bottom(), 3 * kLine);
}

// A line whose bottom is the height limit itself still fits; one more would not.
TEST(TextImageLayout, ALineEndingExactlyAtTheLimitIsPlaced) {
    window::TextImageLayout layout(kWidth, kLine, 3 * kLine);
    std::vector<std::optional<Cell>> cells;
    // Two characters of 90 never share a line of 100, so each call needs a new line.
    for (int line = 0; line < 4; ++line) cells.push_back(layout.place(90));
    EXPECT_EQ(cells, (std::vector<std::optional<Cell>>{Cell{0, 0}, Cell{0, 10}, Cell{0, 20},
                                                       std::nullopt}));
    EXPECT_EQ(layout.bottom(), 3 * kLine);
}

}  // namespace
}  // namespace window_test
