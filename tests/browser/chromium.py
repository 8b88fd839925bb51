"""A Chromium driven over the DevTools protocol on a pipe: no port, no network."""

import fcntl
import json
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77  # the exit code CTest reads as a skipped test


def sandbox_can_work():
    """Chromium's sandbox needs user namespaces, which a chroot, some containers and some
    kernels refuse, or root's privileges to drop; without them the browser will not start."""
    if os.geteuid() == 0:
        return False
    try:
        return subprocess.run(["unshare", "--user", "true"], stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=10).returncode == 0
    except (OSError, subprocess.SubprocessError):
        return False


def find_or_skip():
    path = shutil.which("chromium") or shutil.which("chromium-browser")
    if not path:
        print("SKIPPED: chromium is not installed (scripts/install-deps installs it)")
        sys.exit(SKIP)
    return path


class Chromium:
    def __init__(self, headless=True, env=None):
        self.profile = tempfile.mkdtemp(prefix="huevane-chromium-")
        commands_read, commands_write = os.pipe()
        events_read, events_write = os.pipe()
        # Above the numbers the browser expects, so that placing them there cannot clash.
        ours = [fcntl.fcntl(fd, fcntl.F_DUPFD, 10) for fd in (commands_read, events_write)]

        def as_browser_pipes():
            os.dup2(ours[0], 3)
            os.dup2(ours[1], 4)

        flags = [
            "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + self.profile, "--remote-debugging-pipe",
            "--window-size=900,700",
        ]
        flags.append("--headless" if headless else "--ozone-platform=x11")
        # The sandbox keeps hostile web pages away from the machine; this browser only ever
        # shows pages and clipboards the tests make themselves, from local files, with its
        # network features off, so where the sandbox cannot work it runs without it.
        if not sandbox_can_work():
            flags.append("--no-sandbox")
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            [find_or_skip()] + flags + ["about:blank"], preexec_fn=as_browser_pipes,
            close_fds=False, env=env, stdin=subprocess.DEVNULL, stdout=self.log,
            stderr=self.log)
        for fd in ours + [commands_read, events_write]:
            os.close(fd)
        self.commands = os.fdopen(commands_write, "wb")
        self.events = events_read
        self.pending = b""
        self.unread = []
        self.last_id = 0

    def _receive(self):
        while b"\0" not in self.pending:
            chunk = os.read(self.events, 1 << 20)
            if not chunk:
                self.log.seek(0)
                raise RuntimeError("chromium ended: " + self.log.read().decode(errors="replace")[-2000:])
            self.pending += chunk
        message, self.pending = self.pending.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=None):
        self.last_id += 1
        message = {"id": self.last_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.commands.write(json.dumps(message).encode() + b"\0")
        self.commands.flush()
        while True:
            answer = self._receive()
            if answer.get("id") == self.last_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer["result"]
            self.unread.append(answer)

    def wait_for(self, event):
        for i, message in enumerate(self.unread):
            if message.get("method") == event:
                return self.unread.pop(i)
        while True:
            message = self._receive()
            if message.get("method") == event:
                return message
            self.unread.append(message)

    def open(self, url):
        """A new tab showing url, loaded; returns its session."""
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.send("Page.enable", session=session)
        self.send("Page.navigate", {"url": url}, session=session)
        self.wait_for("Page.loadEventFired")
        return session

    def evaluate(self, session, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                 "awaitPromise": True}, session=session)
        if "exceptionDetails" in result:
            raise RuntimeError(json.dumps(result["exceptionDetails"]))
        return result["result"].get("value")

    def paste(self, session):
        """What Ctrl+V does in the focused element."""
        key = {"key": "v", "code": "KeyV", "windowsVirtualKeyCode": 86, "modifiers": 2}
        self.send("Input.dispatchKeyEvent", dict(key, type="rawKeyDown", commands=["paste"]),
                  session=session)
        self.send("Input.dispatchKeyEvent", dict(key, type="keyUp"), session=session)

    def close(self):
        try:
            self.send("Browser.close")
            self.process.wait(timeout=20)
        except Exception:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
