"""What a screen reader hears from the window, over AT-SPI.

The program runs with accessibility on, on a private Xvfb and a private D-Bus session with its
own accessibility bus; a listener takes every event it sends. A colour is picked on the palette
and copied with Hex to Clipboard, by a click and then by the keyboard: each export's note must
appear as a notification that carries the note's text, the second one too, which replaces the
first while it is on show. The hidden labels that hold the pick's raw reversed hex and the drag flags must send
nothing: every label the listener hears from shows its text in the window (the hex code).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
PALETTE_POINT = (60, 40)  # in the window's drawing area
HEX_BUTTON = (176, 162)  # the centre of Hex to Clipboard


def skip(reason):
    print(f"SKIPPED: {reason} (scripts/install-deps installs it)")
    sys.exit(SKIP)


def load_atspi():
    try:
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
    except (ImportError, ValueError):
        skip("the AT-SPI bindings of Python 3 are missing")
    return Atspi, GLib


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    return xvfb, ":" + number


class Listener:
    """Every event of the accessibility bus, as role, name and what it says, kept in order."""

    def __init__(self, Atspi, GLib):
        self.GLib = GLib
        self.heard = []
        self.listener = Atspi.EventListener.new(self.hear)
        for kind in ("object:", "window:", "focus:"):
            self.listener.register(kind)

    def hear(self, event):
        try:
            role, name = event.source.get_role_name(), event.source.get_name()
        except Exception:  # the source is gone by the time it is asked
            role, name = "", ""
        self.heard.append((event.type, event.detail1, role, name))

    def pump_until(self, done, seconds):
        context = self.GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            if done():
                return True
            time.sleep(0.02)
        return done()

    def shown_notifications(self):
        return [name for kind, shown, role, name in self.heard
                if kind == "object:state-changed:showing" and shown == 1 and role == "notification"]


def run(command, env):
    return subprocess.run(command, env=env, capture_output=True, text=True, timeout=20).stdout


def window_of_program(env, listener):
    found = []

    def shown():
        out = run(["xdotool", "search", "--onlyvisible", "--name", r"^Huevane\.\.\.$"], env)
        found[:] = out.split()
        return bool(found)

    return found[0] if listener.pump_until(shown, 30) else None


def click(env, window, point, listener):
    run(["xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1"],
        env)
    listener.pump_until(lambda: False, 0.3)


def inside_session(program):
    Atspi, GLib = load_atspi()
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    listener = Listener(Atspi, GLib)
    app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    failures = []
    try:
        window = window_of_program(env, listener)
        if window is None:
            print("FAILED: the window never appeared")
            return 1
        click(env, window, PALETTE_POINT, listener)
        click(env, window, HEX_BUTTON, listener)
        if not listener.pump_until(lambda: len(listener.shown_notifications()) >= 1, 10):
            failures.append("the note after the export was not announced as a notification")
        # Again from the keyboard, which leaves the note on show: Tab goes from Paste Image, where
        # the focus starts, to Hex to Clipboard.
        run(["xdotool", "key", "--window", window, "Tab", "space"], env)
        listener.pump_until(lambda: len(listener.shown_notifications()) >= 2, 10)
        hex_code = run(["xclip", "-o", "-selection", "clipboard"], env).strip()
        notes = listener.shown_notifications()
        if len(notes) != 2 or any(hex_code not in note for note in notes):
            failures.append(f"the notes announced were {notes}, not two that say {hex_code}")
        raw = hex_code[4:6] + hex_code[2:4] + hex_code[0:2]
        for kind, _, role, name in listener.heard:
            if role == "label" and name != hex_code:
                failures.append(f"a label sent {kind} with {name!r}, not the hex code it shows")
            if name == raw and raw != hex_code:
                failures.append(f"{kind} carried the raw reversed hex {raw}")
    finally:
        app.terminate()
        app.wait(timeout=10)
        xvfb.terminate()
        xvfb.wait(timeout=10)
    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print(f"PASSED: {len(listener.heard)} events heard, the notes {notes}")
    return 1 if failures else 0


def main():
    program = sys.argv[1]
    if os.environ.get("HUEVANE_IN_PRIVATE_SESSION") == "1":
        return inside_session(program)
    for tool in ("Xvfb", "xdotool", "xclip", "dbus-run-session"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        skip("the accessibility bus (at-spi2-core) is not installed")
    load_atspi()
    # A session bus of its own, so that the accessibility bus it starts is this test's alone,
    # and a runtime directory of its own for that bus's socket: without one the bus launcher puts
    # it in the user's cache directory, where a second run of the tests beside this one replaces
    # it and each listener then talks to the other's bus.
    with tempfile.TemporaryDirectory(prefix="huevane-atspi-") as runtime:
        env = dict(os.environ, HUEVANE_IN_PRIVATE_SESSION="1", XDG_RUNTIME_DIR=runtime)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                               program], env=env, timeout=100).returncode


if __name__ == "__main__":
    sys.exit(main())
