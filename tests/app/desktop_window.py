#!/usr/bin/env python3
"""Opens the game on small virtual desktops and checks its window through the window system alone.

For a landscape and a portrait display: the window opens whole inside the display; F11 and Alt+Enter make it cover
the display and give it back its place; and each time the picture is drawn for the new size, which shows in that it
looks like the picture before, scaled. Needs Xvfb, a window manager that can make a window cover its display
(openbox), xdotool, xwininfo, xprop, ImageMagick's import and PIL; without them it skips. It waits for what it checks
rather than for a time, so that a busy machine only makes it slower, and it ends every program it started, also when it
fails or is stopped.

    desktop_window.py BUILD/roadblade
"""
import ctypes
import io
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77  # what ctest takes for a skipped test
DISPLAYS = [(1024, 600), (600, 1024)]
# Mean difference, in levels of 255, between two pictures of the same screen shrunk to a thumbnail. The same screen
# drawn for another size stays well below it; one drawn into a corner of the window or stretched goes well above it.
SAME_PICTURE = 12
# Below this, two pictures of a screen taken one after the other show that it has stopped moving.
STILL_PICTURE = 1
# The brightest grey of the splash screen's logo is above it, and of a window not yet drawn below.
BRIGHT = 200
# Long enough for a machine whose every core is busy; a sound one passes in a fraction of it.
PATIENCE = 60


def started(command, **options):
    """Starts a program that ends with this script, however it ends, even by SIGKILL."""
    def end_with_parent():
        ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    return subprocess.Popen(command, preexec_fn=end_with_parent, **options)


def stop(process):
    process.terminate()
    try:
        return process.communicate(timeout=30)[0]
    except subprocess.TimeoutExpired:
        process.kill()
        return process.communicate()[0]


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def wait_for(what, probe, seconds=PATIENCE):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = probe()
        if result:
            return result
        time.sleep(0.1)
    fail(f"gave up waiting for {what}")


def wait_for_picture(what, take, compare, limit):
    """Takes pictures until one lies within the limit of the one it is compared with, and gives it and its offset."""
    found = {}

    def probe():
        picture = take()
        found["off"] = compare(picture) if picture else float("inf")
        found["picture"] = picture
        return found["off"] <= limit

    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        if probe():
            return found["picture"], found["off"]
        time.sleep(0.25)
    fail(f"gave up waiting for {what} (off by {found['off']:.1f})")


class Desktop:
    """A virtual display with a window manager on it."""

    def __init__(self, width, height):
        self.size = (width, height)
        read, write = os.pipe()
        self._server = started(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.display = ":" + numbers.readline().strip()
        self.environment = dict(os.environ, DISPLAY=self.display, ALSOFT_DRIVERS="null")
        self._manager = started(["openbox"], env=self.environment, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        # A window that opens before the manager runs is placed without it, and asks in vain to cover the display.
        # The manager names itself on the display once it has taken it, as a busy machine may make it late to.
        wait_for("the window manager", lambda: "window id #" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))

    def run(self, *command):
        return subprocess.run(command, env=self.environment, capture_output=True, text=True).stdout

    def geometry(self, window):
        """x, y, width and height of the window's drawn area, in pixels of the display."""
        fields = dict(line.strip().split(":", 1) for line in self.run("xwininfo", "-id", window).splitlines()
                      if ":" in line)
        names = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        return tuple(int(fields[name]) for name in names) if all(name in fields for name in names) else None

    def picture(self, window):
        from PIL import Image
        png = subprocess.run(["import", "-window", window, "png:-"], env=self.environment,
                             capture_output=True).stdout
        return Image.open(io.BytesIO(png)).convert("L") if png else None

    def close(self):
        for process in (self._manager, self._server):
            stop(process)


def difference(first, second):
    thumbnails = [picture.resize((64, 64)) for picture in (first, second)]
    pairs = zip(thumbnails[0].getdata(), thumbnails[1].getdata())
    return sum(abs(a - b) for a, b in pairs) / (64 * 64)


def check_display(game, width, height, profile):
    desktop = Desktop(width, height)
    try:
        process = started([game, "--profile", profile], env=desktop.environment,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            check_window(desktop, width, height)
        finally:
            output = stop(process)
    finally:
        desktop.close()
    if process.returncode != 0:
        fail(f"the game ended with {process.returncode}:\n{output}")


def check_window(desktop, width, height):
    window = wait_for("the window", lambda: desktop.run("xdotool", "search", "--name", "^Roadblade$").split())[0]

    def is_active():
        desktop.run("xdotool", "windowactivate", window)
        return desktop.run("xdotool", "getactivewindow").split() == [window]
    # The keys go to the active window; the manager may take a while to make it so.
    wait_for("the window to be given the keyboard", is_active)
    # The splash screen stands still once it has faded in from black, its logo bright.
    last = [None]

    def since_last(picture):
        off = difference(last[0], picture) if last[0] and picture.getextrema()[1] >= BRIGHT else float("inf")
        last[0] = picture
        return off

    windowed, _ = wait_for_picture("the splash screen to stand still", window_picture(desktop, window), since_last,
                                   STILL_PICTURE)
    placed = wait_for("the window's place", lambda: desktop.geometry(window))
    x, y, w, h = placed
    print(f"{width}x{height} display: window at {x},{y}, {w}x{h}")
    if x < 0 or y < 0 or x + w > width or y + h > height:
        fail(f"the window {placed} leaves the display {width}x{height}")
    if (w > h) != (width > height):
        fail(f"a {w}x{h} window does not take the shape of a {width}x{height} display")

    like_windowed = lambda picture: difference(windowed, picture)  # noqa: E731
    for keys in ("F11", "alt+Return"):
        desktop.run("xdotool", "key", keys)
        wait_for(f"{keys} to cover the display", lambda: desktop.geometry(window) == (0, 0, width, height))
        _, off = wait_for_picture(f"the picture to be drawn again for {width}x{height} after {keys}",
                                  window_picture(desktop, window), like_windowed, SAME_PICTURE)
        print(f"  {keys}: covers the display; picture off by {off:.1f}")

        desktop.run("xdotool", "key", keys)
        wait_for(f"{keys} to give the window back", lambda: desktop.geometry(window) == placed)
        _, off = wait_for_picture(f"the picture to be drawn again for {w}x{h} after {keys} again",
                                  window_picture(desktop, window), like_windowed, SAME_PICTURE)
        print(f"  {keys} again: back at {x},{y}, {w}x{h}; picture off by {off:.1f}")


def window_picture(desktop, window):
    return lambda: desktop.picture(window)


def end_on_signals():
    """Lets a stop by ctest or the terminal run the clean-up of every `finally` before the script ends."""
    def leave(number, _):
        sys.exit(128 + number)
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, leave)


def lacks(*tools):
    """Says which of the tools, and of PIL, are missing, if any are."""
    missing = [tool for tool in tools if not shutil.which(tool)]
    try:
        import PIL  # noqa: F401
    except ImportError:
        missing.append("PIL")
    if missing:
        print("Skipped: needs " + ", ".join(missing))
    return missing


def main():
    end_on_signals()
    if lacks("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import"):
        return SKIP
    with tempfile.TemporaryDirectory() as folder:
        for number, (width, height) in enumerate(DISPLAYS):
            check_display(sys.argv[1], width, height, os.path.join(folder, f"profile{number}"))
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
