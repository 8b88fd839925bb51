#pragma once

// Seeded random runs of the HTML builder, the same on every machine and compiler: texts of
// ordinary and awkward characters (line ends alone and in pairs, combining marks, emoji,
// characters that need an entity, what HTML forbids, bytes that are not UTF-8), colours that
// repeat and change, toggles that change during a run, faces and sizes that need care. The
// generator is a fixed-width mix of its own, not the standard library's distributions, whose
// results differ between libraries.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/blend.h"
#include "engine/shaded_html.h"

namespace random_html {

struct Step {
    std::string character;
    std::string colour;
    bool bold;
    bool italic;
};

struct Run {
    std::string face;
    double size;
    std::vector<Step> steps;
};

// SplitMix64: small, and its sequence is fixed by its definition.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    bool oneIn(std::size_t n) { return below(n) == 0; }
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[below(items.size())];
    }

private:
    std::uint64_t state_;
};

inline std::string Hex(unsigned red, unsigned green, unsigned blue) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned channel : {red, green, blue}) {
        hex += kDigits[(channel >> 4) & 0xF];
        hex += kDigits[channel & 0xF];
    }
    return hex;
}

inline Run MakeRun(std::uint64_t seed) {
    Random random(seed);
    static const std::vector<std::string> kCharacters = {
        "a",
        "b",
        "Z",
        "0",
        ".",
        "'",
        "=",
        " ",
        " ",
        " ",
        " ",
        "\r",
        "\n",
        "\r",
        "\n",
        "\t",
        "&",
        "<",
        ">",
        "\"",
        "\xC3\xA9",   // é
        "e\xCC\x81",  // e and a combining acute
        "\xCC\x81",   // a combining acute alone
        "\xE6\xBC\xA2",
        "\xE5\xAD\x97",                                  // CJK
        "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",              // thumb with skin tone
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9",  // a ZWJ pair
        "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",              // a flag
        "\xC2\xA0",
        "\xE2\x80\xA8",
        "\xE2\x80\xA9",  // NBSP, LS, PS
        std::string(1, '\0'),
        "\x01",
        "\x7F",
        "\f",
        "\x0B",  // controls
        "\xC2\x85",
        "\xEF\xB7\x90",
        "\xEF\xBF\xBE",  // forbidden in HTML text
        "a\x01",
        "\xC2\x85"
        "b",
        "\r\n",
        " \xCC\x81",  // mixed characters
        "\x85",
        "\xE6\xBC",
        "\xF0\x9F\x91",  // not UTF-8
        "",
    };
    static const std::vector<std::string> kFaces = {
        "Times New Roman", "Times New Roman",
        "Liberation Sans", "",
        "Georgia, serif",  "\"Comic Sans MS\", x",
        "My \"Font\"",     "a<b>&c",
        "Arial;",          "inherit",
        "Fo\x01nt\n",      "\xC3\x81rial\xE2\x80\xA8",
        "\xC2\x85Sans",    "  ",
        "3D Font",
    };
    static const std::vector<double> kSizes = {
        3,
        3,
        1,
        7,
        0,
        -2,
        8,
        1.5,
        -0.25,
        0.1,
        1e300,
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -0.0,
        2147483648.0,
        1e15,
        1e-7,
    };
    Run run{random.pick(kFaces), random.pick(kSizes), {}};
    const std::size_t lengthClass = random.below(10);
    const std::size_t n = lengthClass < 7   ? random.below(60)
                          : lengthClass < 9 ? random.below(300)
                                            : 300 + random.below(700);
    // Colours: along a bar as the program samples it, from a few that repeat, or one for all.
    const std::size_t colourMode = random.below(3);
    const std::vector<std::string> fewColours = {Hex(255, 0, 0), Hex(0, 170, 0), Hex(0, 0, 255),
                                                 Hex(136, 102, 0)};
    const unsigned green = static_cast<unsigned>(random.below(256));
    const std::size_t toggleMode = random.below(3);  // fixed, changing now and then, often
    bool bold = random.oneIn(2);
    bool italic = random.oneIn(2);
    std::string colour = fewColours[0];
    for (std::size_t i = 1; i <= n; ++i) {
        if (colourMode == 0) {
            const int column =
                engine::TextSampleColumn(static_cast<long long>(n), static_cast<long long>(i));
            colour = Hex(static_cast<unsigned>(column), green, 0);
        } else if (colourMode == 1 && random.oneIn(3)) {
            colour = random.pick(fewColours);
        }
        if (toggleMode > 0 && random.oneIn(toggleMode == 1 ? 12 : 3)) bold = !bold;
        if (toggleMode > 0 && random.oneIn(toggleMode == 1 ? 12 : 3)) italic = !italic;
        run.steps.push_back({random.pick(kCharacters), colour, bold, italic});
    }
    return run;
}

// How the characters are handed over: one call each, or runs of characters that share their
// colour and toggles in one call, back to back in one text.
enum class Handing { OneByOne, InRuns };

inline std::string Build(const Run& run, engine::HtmlForm form,
                         Handing handing = Handing::OneByOne) {
    engine::ShadedHtmlBuilder builder;
    builder.Begin(run.face, run.size, form);
    if (handing == Handing::OneByOne) {
        for (const Step& step : run.steps)
            builder.AddCharacter(step.character, step.colour, step.bold, step.italic);
        return builder.Finish();
    }
    for (std::size_t first = 0; first < run.steps.size();) {
        const Step& step = run.steps[first];
        std::string text;
        std::vector<std::size_t> starts;
        bool eachOneByte = true;
        std::size_t last = first;
        for (; last < run.steps.size(); ++last) {
            const Step& next = run.steps[last];
            if (next.colour != step.colour || next.bold != step.bold || next.italic != step.italic)
                break;
            starts.push_back(text.size());
            text += next.character;
            eachOneByte = eachOneByte && next.character.size() == 1;
        }
        starts.push_back(text.size());
        if (eachOneByte) starts.clear();
        builder.AddCharacters({text, starts}, step.colour, step.bold, step.italic);
        first = last;
    }
    return builder.Finish();
}

// FNV-1a, 32 bits: a fixed digest of an output, for a compact record of many runs.
inline std::uint32_t Digest(const std::string& bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace random_html
