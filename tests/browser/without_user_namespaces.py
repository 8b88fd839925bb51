#!/usr/bin/env python3
"""Runs a command as an unprivileged user where no user namespace can be made, as in a chroot or
a container that refuses them: where Chromium's sandbox cannot start. Needs root, to map the
users of the namespace it makes; skipped otherwise.

Usage: without_user_namespaces.py COMMAND [ARGUMENT...]
"""

import ctypes
import os
import shutil
import sys
import tempfile

SKIP = 77
CLONE_NEWUSER = 0x10000000
NOBODY = 65534


def main(command):
    if os.geteuid() != 0:
        print("SKIPPED: only root can map the users of a namespace of its own")
        return SKIP
    home = tempfile.mkdtemp(prefix="huevane-nobody-")
    os.chown(home, NOBODY, NOBODY)
    try:
        return run_as_nobody(command, home)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def run_as_nobody(command, home):
    ready_read, ready_write = os.pipe()
    mapped_read, mapped_write = os.pipe()
    pid = os.fork()
    if pid == 0:
        if ctypes.CDLL(None, use_errno=True).unshare(CLONE_NEWUSER) != 0:
            os._exit(SKIP)
        os.write(ready_write, b"x")
        os.read(mapped_read, 1)
        # Within this namespace no further one can be made, whoever asks.
        with open("/proc/sys/user/max_user_namespaces", "w") as limit:
            limit.write("0")
        os.setgroups([])
        os.setresgid(NOBODY, NOBODY, NOBODY)
        os.setresuid(NOBODY, NOBODY, NOBODY)
        # A build tree under a home that only its owner may enter is out of reach.
        for argument in command:
            if os.path.exists(argument) and not os.access(argument, os.R_OK):
                print(f"SKIPPED: {argument} cannot be read by an unprivileged user")
                os._exit(SKIP)
        os.environ["HOME"] = home
        os.execvp(command[0], command)
    os.close(ready_write)
    if not os.read(ready_read, 1):  # the child could not make its namespace
        _, status = os.waitpid(pid, 0)
        print("SKIPPED: no user namespace can be made here")
        return SKIP
    for name in ("uid_map", "gid_map"):
        with open(f"/proc/{pid}/{name}", "w") as mapping:
            mapping.write("0 0 65536\n")
    os.write(mapped_write, b"x")
    _, status = os.waitpid(pid, 0)
    return os.waitstatus_to_exitcode(status)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
