#include "floor_html.h"

namespace bench {

std::string FloorHtml(const std::string& text, const std::string& face, const std::string& size,
                      const std::array<std::string, engine::kBlendColumns>& hex) {
    std::string html = "<font face=\"" + face + "\" size=" + size + ">";
    html.reserve(text.size() * 4);
    const long long n = static_cast<long long>(text.size());
    const std::string* previous = nullptr;
    char before = 0;
    std::size_t colourTags = 0;
    for (long long i = 1; i <= n; ++i) {
        const char c = text[static_cast<std::size_t>(i - 1)];
        const std::string& colour = hex[static_cast<std::size_t>(engine::TextSampleColumn(n, i))];
        if (c == '\r' || (c == '\n' && before != '\r')) {
            html += "<br>";
        } else if (c == ' ') {
            html += before == ' ' ? "&nbsp" : " ";
        } else if (c == '\t') {
            html += "&nbsp&nbsp&nbsp&nbsp&nbsp";
        } else if (c != '\n') {
            if (!previous || *previous != colour) {
                html += "<font color=\"" + colour + "\">";
                ++colourTags;
            }
            // Its own four entities, not the program's table: a floor shares no code with what
            // it bounds, and the benchmark's byte comparison keeps the two alike.
            switch (c) {
                case '"': html += "&quot"; break;
                case '<': html += "&lt"; break;
                case '>': html += "&gt"; break;
                case '&': html += "&amp"; break;
                default: html += c;
            }
        }
        previous = &colour;
        before = c;
    }
    for (std::size_t tag = 0; tag <= colourTags; ++tag) html += "</font>";  // the face tag too
    return html;
}

}  // namespace bench
