"""Rich paste: what a browser's rich editor pastes from the program's HTML exports.

The real window runs on a private Xvfb and exports a shaded text with the HTML button, plain
and with Shift, staying the clipboard's owner. Chromium on the same display pastes it with
Ctrl+V into a contenteditable, which takes text/html when it is offered: the pasted letters
must show the colours of the shades. A textarea, which takes plain text only, must get the
HTML source itself. (Headless Chromium keeps a clipboard of its own, so Chromium runs with a
window on the Xvfb.)
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402

PAGE = ("<!DOCTYPE html><meta charset=utf-8><body>"
        "<div id=rich contenteditable style='min-height:40px'></div><textarea id=plain></textarea>")

# The colour of every pasted letter, in order, and the textarea's text.
READ = r"""
(() => {
  const colours = [];
  const walk = document.createTreeWalker(document.getElementById('rich'), NodeFilter.SHOW_TEXT);
  for (let t = walk.nextNode(); t; t = walk.nextNode())
    for (const c of t.data) if (c.trim()) colours.push(c + ' ' + getComputedStyle(t.parentElement).color);
  return colours;
})()
"""


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    return xvfb, ":" + number


def paste_into(browser, session, element):
    browser.evaluate(session, f"document.getElementById('{element}').focus(); "
                              f"document.getElementById('{element}').innerHTML = ''; "
                              f"document.getElementById('{element}').value = ''; 1")
    browser.paste(session)


def main():
    chromium.find_or_skip()
    if not shutil.which("Xvfb"):
        print("SKIPPED: Xvfb is not installed (scripts/install-deps installs it)")
        return chromium.SKIP
    owner_program = sys.argv[1]
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    failures = []
    page = tempfile.NamedTemporaryFile("w", suffix=".html", delete=False)
    page.write(PAGE)
    page.close()
    try:
        with chromium.Chromium(headless=False, env=env) as browser:
            session = browser.open("file://" + page.name)
            for form in ("font", "web"):
                owner = subprocess.Popen([owner_program, form, "Hey"], env=env, text=True,
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE)
                try:
                    html = owner.stdout.readline().rstrip("\n")
                    paste_into(browser, session, "rich")
                    colours = browser.evaluate(session, READ)
                    # Three letters, columns 84, 169 and 254 of a bar from black to red.
                    expected = ["H rgb(84, 0, 0)", "e rgb(169, 0, 0)", "y rgb(254, 0, 0)"]
                    if colours != expected:
                        failures.append(f"{form} form: the rich editor pasted {colours}, not {expected}")
                    paste_into(browser, session, "plain")
                    text = browser.evaluate(session, "document.getElementById('plain').value")
                    if text != html:
                        failures.append(f"{form} form: the textarea pasted {text!r}, not the source {html!r}")
                finally:
                    owner.stdin.close()
                    owner.wait(timeout=20)
    finally:
        os.unlink(page.name)
        xvfb.terminate()
        xvfb.wait()
    for failure in failures:
        print("FAILED", failure)
    print("pasted both HTML forms into Chromium's rich editor and a textarea")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
