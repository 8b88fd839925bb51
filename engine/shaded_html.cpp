#include "engine/shaded_html.h"

#include "engine/font_html_writer.h"
#include "engine/gradient_html_writer.h"
#include "engine/web_html.h"

namespace engine {

namespace {

// A byte that starts no UTF-8 sequence is passed on as it is.
constexpr char32_t kNotDecoded = 0xFFFD;

// The byte length of the UTF-8 sequence at `at` (1 for a byte that starts none), and its code
// point.
std::size_t DecodeAt(std::string_view text, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1 || at + length > text.size()) {
        code = lead < 0x80 ? lead : kNotDecoded;
        return 1;
    }
    code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            code = kNotDecoded;
            return 1;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return length;
}

// HTML allows in text no NUL, no control other than tab, line feed, form feed and carriage
// return, and no noncharacter; a parser reports each, and shows them as nothing or as a box.
bool IsForbiddenInText(char32_t code) {
    if (code < 0x20) return code != '\t' && code != '\n' && code != '\f' && code != '\r';
    if (code >= 0x7F && code <= 0x9F) return true;
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

// The character without what HTML forbids in text; most often the character itself, then
// nothing is copied.
std::string_view WithoutForbidden(std::string_view character, std::string& kept) {
    // Most characters are one byte: a lone byte above 0x7F starts no sequence and is kept.
    if (character.size() == 1) {
        const auto byte = static_cast<unsigned char>(character[0]);
        return byte < 0x80 && IsForbiddenInText(byte) ? std::string_view() : character;
    }
    const auto forbiddenAt = [&](std::size_t at, std::size_t& length) {
        char32_t code = 0;
        length = DecodeAt(character, at, code);
        return IsForbiddenInText(code);
    };
    std::size_t at = 0;
    std::size_t length = 0;
    while (at < character.size() && !forbiddenAt(at, length)) at += length;
    if (at == character.size()) return character;
    kept.assign(character.substr(0, at));
    for (at += length; at < character.size(); at += length) {
        if (!forbiddenAt(at, length)) kept += character.substr(at, length);
    }
    return kept;
}

// A character of more than one byte that HTML may hold as it is: one with no byte that could
// start something forbidden is, and only the rest need a closer look.
bool IsPlainSequence(std::string_view character) {
    for (const char c : character) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || byte == 0xC2 || byte == 0xEF || byte >= 0xF0) {
            std::string kept;
            return WithoutForbidden(character, kept).size() == character.size();
        }
    }
    return true;
}

std::unique_ptr<HtmlWriter> WriterOf(HtmlForm form, std::string_view face,
                                     std::string_view sizeText) {
    switch (form) {
        case HtmlForm::Web: return std::make_unique<WebHtmlWriter>(face, sizeText);
        case HtmlForm::Gradient: return std::make_unique<GradientHtmlWriter>(face, sizeText);
        case HtmlForm::Font: break;
    }
    return std::make_unique<FontHtmlWriter>(face, sizeText);
}

}  // namespace

ShadedHtmlBuilder::ShadedHtmlBuilder() { Begin({}, 0); }

ShadedHtmlBuilder::~ShadedHtmlBuilder() = default;

void ShadedHtmlBuilder::Begin(std::string_view face, double size, HtmlForm form) {
    writer_ = WriterOf(form, face, HtmlSizeText(size));
    characters_ = 0;
    hasPrevious_ = false;
    previousColour_.clear();
    previousIsSpace_ = false;
    previousIsCarriageReturn_ = false;
}

void ShadedHtmlBuilder::AddAnyCharacter(std::string_view character, std::string_view colour,
                                        bool bold, bool italic) {
    std::string kept;
    const std::string_view allowed = WithoutForbidden(character, kept);
    const bool colourChanges = !hasPrevious_ || !SameColour(colour, previousColour_);
    const bool isLineFeed = allowed == "\n";
    const bool isCarriageReturn = allowed == "\r";
    // A line feed ends a line of its own; after a carriage return it is part of that break.
    if (isCarriageReturn || (isLineFeed && !previousIsCarriageReturn_)) {
        writer_->LineBreak();
    } else if (!isLineFeed && !allowed.empty()) {  // an empty one is nothing HTML may hold
        writer_->Character({allowed, colour, colourChanges, previousIsSpace_, bold, italic});
    }
    // Every position counts for the next comparison, also one that wrote nothing or no tag.
    hasPrevious_ = true;
    if (colourChanges) previousColour_.assign(colour);
    previousIsSpace_ = allowed == " ";
    previousIsCarriageReturn_ = isCarriageReturn;
}

// A multi-byte character is written as itself whatever bytes it holds, once nothing forbidden
// is left out of it; a space is " " in every form unless a space came before.
std::size_t ShadedHtmlBuilder::PlainEnd(const CharacterRun& run, std::size_t from) const {
    bool afterSpace = previousIsSpace_;
    std::size_t k = from;
    if (run.starts.empty()) {
        for (; k < run.text.size(); ++k) {
            const char c = run.text[k];
            if (c == ' ' ? afterSpace : !IsPlainByte(c)) break;
            afterSpace = c == ' ';
        }
        return k;
    }
    for (; k < run.size(); ++k) {
        const std::string_view character = run[k];
        if (character.size() == 1) {
            const char c = character[0];
            if (c == ' ' ? afterSpace : !IsPlainByte(c)) break;
            afterSpace = c == ' ';
        } else {
            if (!IsPlainSequence(character)) break;
            afterSpace = false;
        }
    }
    return k;
}

void ShadedHtmlBuilder::AddCharacters(const CharacterRun& run, std::string_view colour, bool bold,
                                      bool italic) {
    for (std::size_t k = 0; k < run.size();) {
        const std::size_t end =
            hasPrevious_ && SameColour(colour, previousColour_) ? PlainEnd(run, k) : k;
        if (end > k) {
            const std::size_t first = run.starts.empty() ? k : run.starts[k];
            const std::size_t last = run.starts.empty() ? end : run.starts[end];
            if (writer_->TakePlainText(run.text.substr(first, last - first), end - k)) {
                previousIsSpace_ = run[end - 1] == " ";
                previousIsCarriageReturn_ = false;
                k = end;
                continue;
            }
        }
        AddCharacter(run[k], colour, bold, italic);
        ++k;
    }
}

std::string ShadedHtmlBuilder::Finish() {
    std::string html = writer_->End();
    characters_ = writer_->characters();
    return html;
}

}  // namespace engine
