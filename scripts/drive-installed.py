#!/usr/bin/python3
"""Drives the installed 青简 once on the current X display, as a learner would.

Waits for the dictation window, clicks the first number of the easiest list (the
program dictates it), presses 提交记录 (the mark "会写" is preselected), and closes
the window the way a window manager does, so the program saves its record.
Exits 0 when the window appeared and went away again.
"""

import subprocess
import sys
import time

from Xlib import X, display, protocol

# The dictation window's title carries the installed program's version
# ("qingjian 10.0" from --version gives "青简10.0版").
VERSION = subprocess.run(["qingjian", "--version"], check=True, capture_output=True,
                         text=True).stdout.split()[-1]
TITLE = f"青简{VERSION}版"
# Window-relative points of the controls at the size the window opens with.
FIRST_NUMBER = (22, 367)
SUBMIT_BUTTON = (237, 241)


def xdotool(*args: str) -> str:
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def find_window(timeout: float) -> int:
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                               capture_output=True, text=True).stdout.split()
        if found:
            return int(found[-1])
        time.sleep(0.5)
    sys.exit(f"no window named {TITLE} within {timeout:.0f} s")


def wait_until_gone(timeout: float) -> None:
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if subprocess.run(["xdotool", "search", "--name", TITLE], capture_output=True).returncode != 0:
            return
        time.sleep(0.5)
    sys.exit(f"the window named {TITLE} did not close within {timeout:.0f} s of the close request")


def click(window: int, point: tuple) -> None:
    xdotool("mousemove", "--window", str(window), str(point[0]), str(point[1]))
    xdotool("click", "1")
    time.sleep(1)


def close(window: int) -> None:
    """Sends WM_DELETE_WINDOW, the request a window manager's close button sends."""
    d = display.Display()
    target = d.create_resource_object("window", window)
    delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=target, client_type=d.intern_atom("WM_PROTOCOLS"),
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    target.send_event(event)
    # A round trip, so the server has delivered the message before we disconnect.
    d.sync()
    d.close()


def main() -> int:
    find_window(60)
    # The lists fill and the first tip is spoken right after the window shows, and
    # the web pane's first paint gives the window a new native handle: look again.
    time.sleep(4)
    window = find_window(10)
    print(f"window {window}: {xdotool('getwindowgeometry', str(window)).strip()}")
    click(window, FIRST_NUMBER)
    click(window, SUBMIT_BUTTON)
    close(window)
    wait_until_gone(60)
    return 0


if __name__ == "__main__":
    sys.exit(main())
