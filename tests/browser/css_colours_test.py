"""Colour texts read by the engine as Chromium reads them, and the engine's hsl() texts read back.

- A table of texts (every form, odd spacing and letter case, out-of-range values, texts that are
  not one colour, every named colour): the engine's colour for each is the one Chromium's
  computed style gives for the same text in a standards-mode page, to the byte, and it drops an
  alpha exactly where Chromium's colour has one below 1; a text Chromium refuses gives none.
- 10,000 colours drawn from all of them, written as hsl() by the engine, are read back by
  Chromium as the same rgb().
"""

import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402

FORMS = [
    "#369", "#336699", "#ABCDEF", "#abcdef", "#AbCdEf", "#3698", "#369F", "#33669980", "#336699FF",
    "#33669900", "#12345", "#1234567", "#", "##336699", "#33669g", "#1e3",
    "rgb(51, 102, 153)", "rgb(51,102,153)", "RGB(51, 102, 153)", "rgba(51, 102, 153)",
    "rgb(51 102 153)", "rgba(51 102 153)", "rgb(20%, 40%, 60%)", "rgb(20% 40% 60%)",
    "rgb(20% 102 60%)", "rgb(20%, 102, 60%)", "rgb(51, 102, 153, 0.5)", "rgba(51, 102, 153, 50%)",
    "rgb(51 102 153 / 0.5)", "rgb(51 102 153 / 50%)", "rgb(51 102 153 / 1)", "rgb(51 102 153 / 100%)",
    "rgb(51 102 153 / 0)", "rgb(51 102 153 / none)", "rgb(none 102 153)", "rgb(none, 102, 153)",
    "rgb(51.4, 102.5, 152.6)", "rgb(0.5 1.5 2.5)", "rgb(.5 +1 1e2)", "rgb(1e3 -1e3 2e-1)",
    "rgb(1e400 1 1)", "rgb(51,102,153,)", "rgb(51, 102)", "rgb(51 102 153 0.5)", "rgb(51, 102 153)",
    "rgb(51 102 153 /)", "rgb(51 102 153 / 0.5 / 1)", "rgb (51, 102, 153)", "rgb(51, 102, 153",
    "rgb(51, 102, 153))", "rgb(51px, 102, 153)", "rgb(calc(51), 102, 153)",
    "hsl(210, 50%, 40%)", "hsl(210 50% 40%)", "HSL(210deg 50% 40%)", "hsla(210, 50%, 40%, 0.25)",
    "hsl(210 50% 40% / 25%)", "hsl(210, 50, 40)", "hsl(210 50 40)", "hsl(0.5833turn 50% 40%)",
    "hsl(233.33grad 50% 40%)", "hsl(3.665rad 50% 40%)", "hsl(210DEG 50% 40%)", "hsl(-150, 50%, 40%)",
    "hsl(570, 50%, 40%)", "hsl(210, 150%, 40%)", "hsl(210, -50%, 40%)", "hsl(210, 50%, 140%)",
    "hsl(210, 50%, -40%)", "hsl(none 50% 40%)", "hsl(210 none 40%)", "hsl(none, 50%, 40%)",
    "hsl(210%, 50%, 40%)", "hsl(210px 50% 40%)", "hsl(0 100% 50%)", "hsl(120 100% 25%)",
    "hsl(59.9 73.3% 41.7%)", "hsl(1e1 50% 50%)", "hsl(210, 50%)",
    "red", "RED", "Red", "rebeccapurple", "RebeccaPurple", "transparent", "TRANSPARENT",
    "none", "redd", "re d",
    "  #336699  ", "\t#336699\n", "\n\nrgb( 51 , 102 , 153 )\r\n", "\frgb(\t51\n102\r153\t)",
    "rgb(/**/51, 102, 153)", "/* a */ red /* b */", "#336699;", "color: #336699", "#336699 #000000",
    "red blue", "rgb(51, 102, 153) red", "\u00a0#336699", "", " ", "#336699 !important",
    "'#336699'", "\"red\"", "url(#336699)",
]

# Our own reading where Chromium's differs on purpose: the six digits "Hex to Clipboard" copies
# are read as with a "#", and a colour that depends on where it is used is no colour here.
BARE_HEX = ["336699", "ABCDEF", "abcdef", " 336699\n", "000000", "FFFFFF"]
NOT_HERE = {"currentcolor", "canvastext", "buttonface", "inherit", "initial", "unset",
            "rgb(calc(51), 102, 153)"}


def generated():
    texts = [f"rgb({p}%, 0%, 0%)" for p in range(0, 101)]
    texts += [f"rgb(0 {p}.5% 0)" for p in range(0, 100, 7)]
    texts += [f"rgb({n}.5, {n}.49, {n}.51)" for n in range(0, 256, 17)]
    texts += [f"hsl({h}, {s}%, {l}%)" for h in range(0, 360, 45) for s in (0, 33, 100) for l in (0, 17, 50, 83, 100)]
    return texts


PAGE = "<!DOCTYPE html><html><body><div id=probe></div></body></html>"

READ = r"""
((texts) => {
  const d = document.getElementById('probe');
  return texts.map(t => {
    d.style.color = ''; d.style.color = t;
    return d.style.color === '' ? null : getComputedStyle(d).color;
  });
})(%s)
"""


def as_expected(computed):
    """Chromium's computed colour as the engine's answer: "RRGGBB 0" or "RRGGBB 1", or "none"."""
    if computed is None:
        return "none"
    numbers = [float(n) for n in re.findall(r"[-\d.e]+", computed)]
    red, green, blue = (int(n) for n in numbers[:3])
    dropped = len(numbers) == 4 and numbers[3] < 1
    return f"{red:02X}{green:02X}{blue:02X} {int(dropped)}"


def read_in_chromium(browser, session, texts):
    answers = []
    for i in range(0, len(texts), 2000):
        answers += browser.evaluate(session, READ % json.dumps(texts[i:i + 2000]))
    return answers


def engine(driver, command, *arguments, stdin=None):
    return subprocess.run([driver, command, *arguments], check=True, capture_output=True, text=True,
                          input=stdin).stdout.splitlines()


def main():
    chromium.find_or_skip()
    driver = sys.argv[1]
    names = [line.split()[0] for line in engine(driver, "names")]
    texts = FORMS + generated() + names + [n.upper() for n in names] + BARE_HEX + sorted(NOT_HERE)
    ours = engine(driver, "read", stdin="".join(t.encode().hex() + "\n" for t in texts))
    samples = [line.split(" ", 1) for line in engine(driver, "hsl", "10000", "24")]
    failures = []
    with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False) as page:
        page.write(PAGE)
    try:
        with chromium.Chromium() as browser:
            session = browser.open("file://" + page.name)
            asked = ["#" + t.strip() if t in BARE_HEX else t for t in texts]
            theirs = [as_expected(c) for c in read_in_chromium(browser, session, asked)]
            hsl_read = read_in_chromium(browser, session, [text for _, text in samples])
    finally:
        os.unlink(page.name)
    for text, mine, reference in zip(texts, ours, theirs):
        want = "none" if text in NOT_HERE else reference
        if mine != want:
            failures.append(f"{text!r}: the engine reads {mine}, Chromium {want}")
    for (hex_text, hsl_text), computed in zip(samples, hsl_read):
        if as_expected(computed) != hex_text + " 0":
            failures.append(f"{hsl_text} for {hex_text}: Chromium reads {computed}")
    for failure in failures:
        print("FAILED", failure)
    print(f"{len(texts)} colour texts and {len(samples)} hsl() texts compared with Chromium")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
