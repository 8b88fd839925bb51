"""The three forms of the shaded HTML in a real parser and a real browser.

- The web and the gradient forms parse without a single error in html5lib's strict mode.
- No form leaks: pasted into a heading, the paragraph after it is untouched, and pasted inside a
  page's own <font>, the text after it is still in that <font>.
- In headless Chromium every character of the web form has the computed colour, family, size,
  weight and style of the same character of the font form.
- The gradient form is one element holding its lines whole, each one text node, whose words
  the accessibility tree reads as one text; its characters have the web form's family, size,
  weight and style where the toggles stay put; its glyphs run from the first character's colour
  at the left to the last one's at the right.
"""

import base64
import json
import os
import re
import subprocess
import sys
import tempfile

import html5lib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402
from css_gradient_test import png_pixels  # noqa: E402

FORMS = ("font", "web", "gradient")
HEADING_PAGE = "<!DOCTYPE html><html lang=en><head><title>t</title></head><body><h1>{}</h1><p id=after>after</p></body></html>"
FONT_PAGE = "<!DOCTYPE html><div><font color=green id=page>{}<span id=tail>tail</span></font></div>"


def parse(document):
    return html5lib.parse(document, treebuilder="etree", namespaceHTMLElements=False)


def leaks(html):
    """What the HTML does to the page after it, or None."""
    tree = parse(HEADING_PAGE.format(html))
    after = tree.find(".//p[@id='after']")
    if len(after) or after.text != "after":
        return "the paragraph after the heading holds " + "".join(e.tag for e in after.iter())
    tree = parse(FONT_PAGE.format(html))
    parents = {child: parent for parent in tree.iter() for child in parent}
    tail = tree.find(".//span[@id='tail']")
    if parents[tail].get("id") != "page":
        return "the text after it is no longer in the page's own <font>"
    return None


def strict_errors(html):
    errors = []
    for parse_it in (lambda p: p.parseFragment(html), lambda p: p.parse(HEADING_PAGE.format(html))):
        parser = html5lib.HTMLParser(strict=True)
        try:
            parse_it(parser)
        except html5lib.html5parser.ParseError as error:
            errors.append(str(error))
    return errors


# For each frame: every character of the heading with the computed style of its element, and
# the style of the paragraph after it.
SHOWN = r"""
(() => {
  const style = e => { const s = getComputedStyle(e);
    return [s.color, s.fontFamily, s.fontSize, s.fontWeight, s.fontStyle].join(' | '); };
  return [...document.querySelectorAll('iframe')].map(frame => {
    const d = frame.contentDocument, chars = [];
    const walk = d.createTreeWalker(d.querySelector('h1'), NodeFilter.SHOW_TEXT);
    for (let t = walk.nextNode(); t; t = walk.nextNode())
      for (const c of t.data) chars.push(c + ' : ' + style(t.parentElement));
    const after = d.getElementById('after');
    // Of the gradient form: what its one element holds, text nodes and line breaks in turn.
    const outer = d.querySelector('h1').firstElementChild;
    const held = outer ? [...outer.childNodes].map(n => n.nodeType === 3 ? 'text' : n.nodeName) : [];
    return {chars, held, elements: d.querySelector('h1').getElementsByTagName('*').length,
            after: style(after.firstChild.parentElement) + ' children ' + after.children.length};
  });
})()
"""


def shown_in_chromium(runs):
    frames = []
    for run in runs:
        for form in FORMS:
            frames.append('<iframe srcdoc="{}"></iframe>'.format(
                HEADING_PAGE.format(run[form]).replace("&", "&amp;").replace('"', "&quot;")))
    with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False, encoding="utf-8") as page:
        page.write("<!DOCTYPE html><meta charset=utf-8><body>" + "".join(frames))
    try:
        with chromium.Chromium() as browser:
            session = browser.open("file://" + page.name)
            return browser.evaluate(session, SHOWN)
    finally:
        os.unlink(page.name)


def without_colour(shown):
    return shown.split(" | ", 1)[1]


def gradient_failures(run, web, gradient):
    """The gradient form as one element of whole lines, in the web form's face and style."""
    failures = []
    held = gradient["held"]
    if gradient["elements"] - held.count("BR") > 1 or any(
            a == b == "text" for a, b in zip(held, held[1:])) or set(held) - {"text", "BR"}:
        failures.append(f"{run['name']}: the gradient form is not one element of whole lines: "
                        f"{held}, {gradient['elements']} elements: {run['gradient']}")
    # Before the first character that takes a colour the font form has opened no bold and no
    # italic, and the web form shows what it shows; the gradient form takes the toggles whole.
    if run["steady"] and web["chars"] and not web["chars"][0][0].isspace():
        for j, (a, b) in enumerate(zip(web["chars"], gradient["chars"])):
            if not a[0].isspace() and without_colour(a) != without_colour(b):
                failures.append(f"{run['name']}: character {j} shows as {b} in the gradient form, "
                                f"{a} in the web form: {run['gradient']}")
                break
    return failures


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def gradient_drawn_failures(runs):
    """The gradient form drawn by Chromium: its glyphs in colours from the first character's at
    the left to the last one's at the right, and its words one text to the accessibility tree."""
    glyphs, words = runs["gradient glyphs"]["gradient"], runs["words"]["gradient"]
    page = HEADING_PAGE.format(glyphs).replace("<h1>", "<h1 style='font-weight:normal'>") + \
        "<div id=words>" + words + "</div>"
    page = page.replace("<body>", "<body style='margin:0;background:#FFF'>")
    with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False, encoding="utf-8") as f:
        f.write(page)
    failures = []
    try:
        with chromium.Chromium() as browser:
            session = browser.open("file://" + f.name)
            box = browser.evaluate(session, "(() => { const r = document.querySelector('h1 span')"
                                            ".getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })()")
            shot = browser.send("Page.captureScreenshot", {"format": "png", "clip": {
                "x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1}},
                session=session)
            browser.send("Accessibility.enable", session=session)
            tree = browser.send("Accessibility.getFullAXTree", session=session)["nodes"]
    finally:
        os.unlink(f.name)
    rows = png_pixels(base64.b64decode(shot["data"]))
    first, last = (hex_rgb(c) for c in re.findall(r"#([0-9A-F]{6})", glyphs)[1:3])
    width = len(rows[0])
    # Glyph pixels of their own colour, not an edge blended with the white page.
    solid = [(x / (width - 1), pixel) for row in rows for x, pixel in enumerate(row)
             if pixel[1] < 8 and pixel[2] < 8]
    if len(solid) < 100:
        failures.append(f"gradient glyphs: only {len(solid)} glyph pixels drawn: {glyphs}")
    for at, pixel in solid:
        want = tuple(round(a + (b - a) * at) for a, b in zip(first, last))
        if abs(pixel[0] - want[0]) > 40:
            failures.append(f"gradient glyphs: a glyph pixel {at:.0%} across is {pixel}, near {want} "
                            f"expected between {first} and {last}: {glyphs}")
            break
    texts = [node["name"]["value"] for node in tree
             if node.get("role", {}).get("value") == "StaticText" and "name" in node]
    if "Shaded words read whole" not in texts:
        failures.append(f"words: the accessibility tree reads {texts}, not the words whole: {words}")
    return failures


def main():
    chromium.find_or_skip()
    runs = json.loads(subprocess.run([sys.argv[1]], check=True, capture_output=True).stdout)
    failures = []
    for run in runs:
        for form in ("web", "gradient"):
            for error in strict_errors(run[form]):
                failures.append(f"{run['name']}: {form} form parse error {error}: {run[form]}")
        for form in FORMS:
            if (leak := leaks(run[form])) is not None:
                failures.append(f"{run['name']}: {form} form: {leak}: {run[form]}")
    shown = shown_in_chromium(runs)
    reference = None
    for i, run in enumerate(runs):
        font, web, gradient = shown[3 * i:3 * i + 3]
        failures += gradient_failures(run, web, gradient)
        reference = reference or font["after"]
        if font["chars"] != web["chars"]:
            diff = next(j for j, (a, b) in enumerate(zip(font["chars"] + [""], web["chars"] + [""])) if a != b)
            failures.append(f"{run['name']}: character {diff} shows as\n  font: {(font['chars'] + ['(none)'])[diff]}\n"
                            f"  web:  {(web['chars'] + ['(none)'])[diff]}\n  font form {run['font']}\n  web form  {run['web']}")
        for form, frame in zip(FORMS, (font, web, gradient)):
            if frame["after"] != reference:
                failures.append(f"{run['name']}: {form} form: the paragraph after shows {frame['after']}, not {reference}")
    failures += gradient_drawn_failures({run["name"]: run for run in runs})
    for failure in failures:
        print("FAILED", failure)
    print(f"{len(runs)} runs, {sum(len(s['chars']) for s in shown)} characters compared in Chromium")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
