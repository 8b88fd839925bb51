"""The two forms of the shaded HTML in a real parser and a real browser.

- The web form parses without a single error in html5lib's strict mode.
- Neither form leaks: pasted into a heading, the paragraph after it is untouched, and pasted
  inside a page's own <font>, the text after it is still in that <font>.
- In headless Chromium every character of the web form has the computed colour, family, size,
  weight and style of the same character of the font form.
"""

import json
import os
import subprocess
import sys
import tempfile

import html5lib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402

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
    return {chars, after: style(after.firstChild.parentElement) + ' children ' + after.children.length};
  });
})()
"""


def shown_in_chromium(runs):
    frames = []
    for run in runs:
        for form in ("font", "web"):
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


def main():
    chromium.find_or_skip()
    runs = json.loads(subprocess.run([sys.argv[1]], check=True, capture_output=True).stdout)
    failures = []
    for run in runs:
        for error in strict_errors(run["web"]):
            failures.append(f"{run['name']}: web form parse error {error}: {run['web']}")
        for form in ("font", "web"):
            if (leak := leaks(run[form])) is not None:
                failures.append(f"{run['name']}: {form} form: {leak}: {run[form]}")
    shown = shown_in_chromium(runs)
    reference = None
    for i, run in enumerate(runs):
        font, web = shown[2 * i], shown[2 * i + 1]
        reference = reference or font["after"]
        if font["chars"] != web["chars"]:
            diff = next(j for j, (a, b) in enumerate(zip(font["chars"] + [""], web["chars"] + [""])) if a != b)
            failures.append(f"{run['name']}: character {diff} shows as\n  font: {(font['chars'] + ['(none)'])[diff]}\n"
                            f"  web:  {(web['chars'] + ['(none)'])[diff]}\n  font form {run['font']}\n  web form  {run['web']}")
        for form, frame in (("font", font), ("web", web)):
            if frame["after"] != reference:
                failures.append(f"{run['name']}: {form} form: the paragraph after shows {frame['after']}, not {reference}")
    for failure in failures:
        print("FAILED", failure)
    print(f"{len(runs)} runs, {sum(len(s['chars']) for s in shown)} characters compared in Chromium")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
