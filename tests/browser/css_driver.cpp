// The engine's CSS for the browser tests, as plain lines or JSON:
//   css_driver read            each stdin line, hex-encoded UTF-8, read as a colour:
//                              "RRGGBB 0", "RRGGBB 1" (an alpha was dropped) or "none"
//   css_driver hsl COUNT SEED  COUNT colours drawn from all of them: "RRGGBB hsl(...)"
//   css_driver names           every named colour: "name RRGGBB"
//   css_driver gradient        a JSON list of shaded images, each with its CSS declaration
//                              and the colour of each line as the plain click draws it
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/blend.h"
#include "engine/css_colour.h"
#include "engine/css_colour_names.h"
#include "engine/css_colour_text.h"
#include "engine/css_gradient.h"
#include "engine/shaded_image.h"

namespace {

using engine::ColourValue;

std::string FromHex(std::string_view hex) {
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        text.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return text;
}

int Read() {
    for (std::string line; std::getline(std::cin, line);) {
        const auto colour = engine::ReadCssColour(FromHex(line));
        if (colour) {
            std::cout << engine::ToHexText(colour->colour) << (colour->alphaDropped ? " 1" : " 0")
                      << '\n';
        } else {
            std::cout << "none\n";
        }
    }
    return 0;
}

int Hsl(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> any(0, 0xFFFFFF);
    for (int i = 0; i < count; ++i) {
        const ColourValue colour(any(random));
        std::cout << engine::ToHexText(colour) << ' ' << engine::HslText(colour) << '\n';
    }
    return 0;
}

int Names() {
    for (const engine::NamedColour& named : engine::CssNamedColours())
        std::cout << named.name << ' ' << engine::ToHexText(named.colour) << '\n';
    return 0;
}

struct Image {
    const char* name;
    int width;
    int height;
    bool vertical;
    bool mirrored;
    ColourValue start;
    ColourValue end;
};

ColourValue Hex(int rgb) { return engine::MakeColour(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The colour of each line, from the blend bar's columns by the line plan, as the panel draws it.
std::vector<ColourValue> LineColours(const Image& image) {
    const int length = image.vertical ? image.height : image.width;
    std::vector<ColourValue> lines(static_cast<std::size_t>(length));
    for (const engine::ShadedLine& line : engine::ShadedLinePlan(length, image.mirrored))
        lines[static_cast<std::size_t>(line.position)] =
            engine::BlendColumnColour(image.start, image.end, line.column);
    return lines;
}

int Gradients() {
    const Image images[] = {
        {"widest", 1530, 3, false, false, Hex(0x336699), Hex(0xFFCC00)},
        {"widest mirrored", 1530, 2, false, true, Hex(0x336699), Hex(0xFFCC00)},
        {"odd mirrored", 1529, 2, false, true, Hex(0x000000), Hex(0xFFFFFF)},
        {"256 plain", 256, 3, false, false, Hex(0xFF0000), Hex(0x0000FF)},
        {"255 bands", 255, 3, false, false, Hex(0xFF0000), Hex(0x0000FF)},
        {"105 bands", 105, 2, false, false, Hex(0x000000), Hex(0xFFFFFF)},
        {"7 mirrored bands", 7, 3, false, true, Hex(0x102030), Hex(0xF0E0D0)},
        {"one pixel", 1, 1, false, false, Hex(0x336699), Hex(0xFFCC00)},
        {"300 mirrored, 150 a side", 300, 2, false, true, Hex(0x00FF00), Hex(0xFF00FF)},
        {"600 one colour", 600, 2, false, false, Hex(0xFFFFFF), Hex(0xFFFFFF)},
        {"small step", 1000, 2, false, false, Hex(0x808080), Hex(0x8A8A8A)},
        {"vertical", 3, 1530, true, false, Hex(0xFFFFFF), Hex(0x000000)},
        {"vertical mirrored", 2, 601, true, true, Hex(0x0A1B2C), Hex(0xE0F0FF)},
        {"vertical bands", 4, 36, true, false, Hex(0x336699), Hex(0xFFFFFF)},
    };
    std::cout << "[\n";
    bool first = true;
    for (const Image& image : images) {
        const std::vector<ColourValue> lines = LineColours(image);
        const auto direction = image.vertical ? engine::GradientDirection::ToBottom
                                              : engine::GradientDirection::ToRight;
        std::cout << (first ? "" : ",\n") << "{\"name\": \"" << image.name
                  << "\", \"width\": " << image.width << ", \"height\": " << image.height
                  << ", \"vertical\": " << (image.vertical ? "true" : "false") << ", \"css\": \""
                  << engine::CssGradientDeclaration(lines, direction) << "\", \"lines\": [";
        for (std::size_t k = 0; k < lines.size(); ++k)
            std::cout << (k ? ", " : "") << '"' << engine::ToHexText(lines[k]) << '"';
        std::cout << "]}";
        first = false;
    }
    std::cout << "\n]\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "read") return Read();
    if (command == "hsl" && argc == 4)
        return Hsl(std::stoi(argv[2]), static_cast<unsigned>(std::stoul(argv[3])));
    if (command == "names") return Names();
    if (command == "gradient") return Gradients();
    std::cerr << "usage: css_driver read | hsl COUNT SEED | names | gradient\n";
    return 2;
}
