// Prints, as one JSON list, the font form and the web form of the shaded HTML for a table of
// named runs and for seeded random runs, for the browser test to compare.
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/blend.h"
#include "engine/shaded_html.h"

namespace {

struct Step {
    std::string character;
    std::string colour;
    bool bold;
    bool italic;
};

struct Run {
    std::string name;
    std::string face = "Times New Roman";
    double size = 3;
    std::vector<Step> steps;

    // The toggles stay as they are through the run.
    bool steady() const {
        // A run without steps counts as steady: the loop body, the only place that calls front(),
        // is then not entered.
        for (const Step& step : steps)
            if (step.bold != steps.front().bold || step.italic != steps.front().italic)
                return false;
        return true;
    }
};

std::string RedBarHex(int column) {
    // Six hex digits and the closing NUL. The column has to lie in 0 to 255 to fit two digits: 128
    // gives "800000", 255 gives "FF0000".
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X0000", static_cast<unsigned>(column));
    return hex;
}

// Splits UTF-8 into code points, except where a combining accent follows a letter.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length: 0xC3 starts two bytes, 0xEF three, 0xF0 four.
        // Continuation bytes are not checked, so the text has to be valid UTF-8 for the split to
        // fall between code points.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::string character(text.substr(i, length));
        // Only U+0301, the combining acute accent, is joined to what precedes it, so "e" and its
        // accent become one step with one colour. At the very start of a text it stands alone.
        if (character == "\xCC\x81" && !characters.empty()) {
            characters.back() += character;
        } else {
            characters.push_back(character);
        }
        i += length;
    }
    return characters;
}

// The toggles of character i: "b" bold, "i" italic, "B" both, "." neither; the pattern repeats.
Run Shaded(std::string name, std::string_view text, std::string_view toggles,
           std::string face = "Times New Roman", double size = 3, bool oneColour = false) {
    Run run{std::move(name), std::move(face), size, {}};
    const std::vector<std::string> characters = Characters(text);
    const auto n = static_cast<long long>(characters.size());
    // Counted from 1, because that is how the position is passed to TextSampleColumn; the indexes
    // into the text and the toggles take one off again.
    for (long long i = 1; i <= n; ++i) {
        // The pattern wraps round: with the eight toggles "b.iB.bi." the ninth character takes "b"
        // again. The pattern must not be empty, since its length is the divisor.
        const char toggle = toggles[static_cast<std::size_t>(i - 1) % toggles.size()];
        run.steps.push_back({characters[static_cast<std::size_t>(i - 1)],
                             oneColour ? "336699" : RedBarHex(engine::TextSampleColumn(n, i)),
                             toggle == 'b' || toggle == 'B', toggle == 'i' || toggle == 'B'});
    }
    return run;
}

// Colours from a small set, so that equal colour tags stay open side by side, and toggles that
// change now and then.
Run Random(unsigned seed) {
    // The generator's raw output is used with % instead of a standard distribution, whose results
    // differ between libraries, so a seed gives the same run everywhere. The order of the draws is
    // part of that: one more or one fewer changes every later choice in the run.
    std::mt19937 random(seed);
    // The space is listed twice, which makes it two draws in fifteen, and neighbouring spaces turn
    // up more often.
    const std::vector<std::string> characters = {"a",  "b",  "x",  "y", "z", "\xC3\xA9", " ", " ",
                                                 "\r", "\n", "\t", "&", "<", ">",        "\""};
    const std::vector<std::string> colours = {"FF0000", "00AA00", "0000FF", "886600"};
    Run run{"random run " + std::to_string(seed), "Times New Roman", 3, {}};
    bool bold = random() % 2, italic = random() % 2;
    // Between 1 and 60 characters, so a random run is not empty.
    const std::size_t n = 1 + random() % 60;
    std::string colour = colours[0];
    for (std::size_t i = 0; i < n; ++i) {
        if (random() % 5 == 0) bold = !bold;
        if (random() % 5 == 0) italic = !italic;
        // Half the characters keep the colour outright, and a redraw picks the same one a quarter
        // of the time, so on average five in eight carry on the colour before them.
        if (random() % 2 == 0) colour = colours[random() % colours.size()];
        run.steps.push_back({characters[random() % characters.size()], colour, bold, italic});
    }
    return run;
}

std::string Json(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        // Where char is signed, the bytes of a multi-byte character are negative and would pass
        // for control characters below. As unsigned values they are 0x80 or more and go out
        // unchanged, as UTF-8.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04X", byte);
            json += escape;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

// Each form gets a builder of its own, so nothing carries over from one form to the next. The
// face, size and form go in first, then the steps in text order, and Finish hands back the HTML.
std::string Build(const Run& run, engine::HtmlForm form) {
    engine::ShadedHtmlBuilder builder;
    builder.Begin(run.face, run.size, form);
    for (const Step& step : run.steps)
        builder.AddCharacter(step.character, step.colour, step.bold, step.italic);
    return builder.Finish();
}

// NUL, two other controls, a C1 control and noncharacters (the first and the last of their
// block, and U+FFFF) among letters, and a form feed.
constexpr char kForbiddenText[] =
    "a\0b\x01"
    "c\x7F"
    "d\xC2\x85"
    "e\xEF\xB7\x90"
    "e\xEF\xB7\xAF"
    "e\xEF\xBF\xBF"
    "f\fg";
// The length is given because the text holds a NUL after its first letter, where a view made from
// the pointer alone would end. The one taken off is the literal's own terminator. The literal is
// split into pieces so that a letter such as "c" is not read as a further digit of the hex escape
// before it.
const std::string_view kForbidden(kForbiddenText, sizeof kForbiddenText - 1);

std::vector<Run> Runs() {
    std::vector<Run> runs = {
        Shaded("worked example", "Hi\r\na  b", "."),
        Shaded("worked example bold", "Hi\r\na  b", "b"),
        Shaded("italic and bold", "Shaded text", "B"),
        Shaded("leading spaces and line ends before the first colour", "  \r\n\n Hello", "b"),
        Shaded("one colour after a leading space", " Hello there", "B", "Times New Roman", 3, true),
        Shaded("entities and a tab", "a\"b<c>d&e\tf", "i"),
        Shaded("line feed line ends", "ab\ncd\n\nef", "."),
        Shaded("characters HTML forbids", kForbidden, "b"),
        Shaded("emoji and accent", "e\xCC\x81 \xF0\x9F\x98\x80 ok", "."),
        Shaded("bold switched off during the run", "abcdef", "bbb..."),
        Shaded("italic switched on during the run", "abcdef", "..iiii"),
        Shaded("toggles changing at every character", "abcdefgh ijk", "b.iB.bi."),
        Shaded("bold then italic", "abcdef", "bbbiii"),
        Shaded("gradient glyphs", "MMMMMMMMMMMMMMMMMMMM", ".", "Liberation Sans", 7),
        Shaded("words", "Shaded words read whole", "B", "Liberation Sans", 5),
    };
    // Lists of families, quoted names, CSS keywords, an empty name, and names holding characters
    // that mean something in CSS or in an HTML attribute. Each goes through all the forms with the
    // same short bold text.
    const char* faces[] = {"Georgia, serif",
                           "\"Times New Roman\", Georgia, serif",
                           "'Comic Sans MS', cursive",
                           "Liberation Sans",
                           "DejaVu Sans Mono, monospace",
                           "Arial; color: red",
                           "My \"Font\"",
                           "initial",
                           "inherit",
                           "",
                           "3D Font",
                           "Arial !important",
                           "a(b)",
                           "Font /* note */, serif"};
    for (const char* face : faces)
        runs.push_back(Shaded(std::string("face ") + face, "Ab c", "b", face));
    // Besides whole, fractional, zero and negative sizes, these stand on both sides of the 32-bit
    // integer limits: 2147483647 is the largest such integer and 2147483648 one past it.
    const double sizes[] = {3,    0,     -2,         1.5,        -0.25,       7,           8,
                            1e15, -1e15, 2147483647, 2147483648, -2147483647, -2147483648, 0.1};
    for (const double size : sizes)
        runs.push_back(
            Shaded("size " + engine::HtmlSizeText(size), "Ab c", ".", "Georgia, serif", size));
    // The seed is part of the run's name, so a run that fails in the browser test can be made
    // again from its name alone.
    for (unsigned seed = 1; seed <= 60; ++seed) runs.push_back(Random(seed));
    return runs;
}

}  // namespace

int main() {
    const std::vector<Run> runs = Runs();
    std::cout << "[\n";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // All the forms come from the same run, so differences between them come from the form and
        // not from the input. Names go through Json as well, since those of the face runs contain
        // quotation marks.
        std::cout << "{\"name\": " << Json(runs[i].name)
                  << ",\n \"font\": " << Json(Build(runs[i], engine::HtmlForm::Font))
                  << ",\n \"web\": " << Json(Build(runs[i], engine::HtmlForm::Web))
                  << ",\n \"gradient\": " << Json(Build(runs[i], engine::HtmlForm::Gradient))
                  << ",\n \"steady\": " << (runs[i].steady() ? "true" : "false") << "}"
                  << (i + 1 < runs.size() ? ",\n" : "\n");
    }
    std::cout << "]\n";
}
