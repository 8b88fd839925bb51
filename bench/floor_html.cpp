/*
 * Turns a text into coloured HTML in one pass, appending to a single string. An iteration finds
 * the character's bytes, asks the engine for its bar column, then writes a break, blanks, or a
 * colour tag where needed and the escaped character. The column and character just handled carry
 * over to the next iteration, which uses them to decide on tags, line breaks and blanks.
 */
#include "floor_html.h"

namespace bench {

std::string FloorHtml(const std::string& text, const std::vector<std::size_t>& starts,
                      const std::string& face, const std::string& size,
                      const std::array<std::string, engine::kBlendColumns>& hex, bool web) {
    std::string html = web ? "<span style=\"font-size:" + size + ";font-family:" + face + "\">"
                           : "<font face=\"" + face + "\" size=" + size + ">";
    html.reserve(text.size() * 4);
    // With n characters `starts` has n + 1 entries, so `starts[i]` below is valid even for the
    // last one.
    const long long n = static_cast<long long>(starts.empty() ? text.size() : starts.size() - 1);
    // Its own entities, not the program's table: a floor shares no code with what it bounds,
    // and the benchmark's byte comparison keeps the two alike.
    const std::string nbsp = web ? "&nbsp;" : "&nbsp", quot = web ? "&quot;" : "&quot",
                      lt = web ? "&lt;" : "&lt", gt = web ? "&gt;" : "&gt",
                      amp = web ? "&amp;" : "&amp";
    int previous = -1;
    char before = 0;
    std::size_t colourTags = 0;
    for (long long i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(starts.empty() ? i - 1 : starts[i - 1]);
        const std::size_t length = starts.empty() ? 1 : starts[i] - at;
        const char c = length == 1 ? text[at] : 0;  // 0: several bytes, written as they are
        const int column = engine::TextSampleColumn(n, i);
        // "\r\n" gives one break: its LF matches no branch. "\n\n" gives two.
        if (c == '\r' || (c == '\n' && before != '\r')) {
            html += "<br>";
        } else if (c == ' ') {
            // Three spaces become one plain space and two entities, since HTML collapses runs of
            // plain ones.
            html += before == ' ' ? nbsp : " ";
        } else if (c == '\t') {
            for (int k = 0; k < 5; ++k) html += nbsp;
        } else if (c != '\n') {
            // The test for -1 comes first and keeps `hex[previous]` in range.
            if (previous < 0 || (column != previous && hex[column] != hex[previous])) {
                if (web && colourTags > 0) html += "</span>";
                html += web ? "<span style=\"color:#" + hex[column] + "\">"
                            : "<font color=\"" + hex[column] + "\">";
                ++colourTags;
            }
            switch (c) {
                case '"': html += quot; break;
                case '<': html += lt; break;
                case '>': html += gt; break;
                case '&': html += amp; break;
                case 0: html.append(text, at, length); break;
                default: html += c;
            }
        }
        previous = column;
        before = c;
    }
    if (web) {
        html += colourTags > 0 ? "</span></span>" : "</span>";
    } else {
        // Font tags nest unclosed until here, whereas web spans close before the next opens.
        for (std::size_t tag = 0; tag <= colourTags; ++tag) html += "</font>";  // the face's too
    }
    return html;
}

}  // namespace bench
