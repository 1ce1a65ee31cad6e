#!/usr/bin/env python3
"""Opens the game on small virtual desktops and checks its window through the window system alone.

For a landscape and a portrait display: the window opens whole inside the display; F11 and Alt+Enter make it cover
the display and give it back its place; and each time the picture is drawn for the new size, which shows in that it
looks like the picture before, scaled. Needs Xvfb, a window manager that can make a window cover its display
(openbox), xdotool, xwininfo, ImageMagick's import and PIL; without them it skips.

    desktop_window.py BUILD/roadblade
"""
import io
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77  # what ctest takes for a skipped test
DISPLAYS = [(1024, 600), (600, 1024)]
# Mean difference, in levels of 255, between two pictures of the same screen shrunk to a thumbnail. The same screen
# drawn for another size stays well below it; one drawn into a corner of the window or stretched goes well above it.
SAME_PICTURE = 12


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = probe()
        if result:
            return result
        time.sleep(0.1)
    fail(f"gave up waiting for {what}")


class Desktop:
    """A virtual display with a window manager on it."""

    def __init__(self, width, height):
        self.size = (width, height)
        read, write = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.display = ":" + numbers.readline().strip()
        self.environment = dict(os.environ, DISPLAY=self.display, ALSOFT_DRIVERS="null")
        self._manager = subprocess.Popen(["openbox"], env=self.environment, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)

    def run(self, *command):
        return subprocess.run(command, env=self.environment, capture_output=True, text=True).stdout

    def geometry(self, window):
        """x, y, width and height of the window's drawn area, in pixels of the display."""
        fields = dict(line.strip().split(":", 1) for line in self.run("xwininfo", "-id", window).splitlines()
                      if ":" in line)
        return tuple(int(fields[name]) for name in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def picture(self, window):
        from PIL import Image
        png = subprocess.run(["import", "-window", window, "png:-"], env=self.environment,
                             capture_output=True).stdout
        return Image.open(io.BytesIO(png)).convert("L") if png else None

    def close(self):
        for process in (self._manager, self._server):
            process.terminate()
            process.wait()


def difference(first, second):
    thumbnails = [picture.resize((64, 64)) for picture in (first, second)]
    pairs = zip(thumbnails[0].getdata(), thumbnails[1].getdata())
    return sum(abs(a - b) for a, b in pairs) / (64 * 64)


def check_display(game, width, height, profile):
    desktop = Desktop(width, height)
    process = subprocess.Popen([game, "--profile", profile], env=desktop.environment,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        window = wait_for("the window", lambda: desktop.run("xdotool", "search", "--name", "^Roadblade$").split())[0]
        desktop.run("xdotool", "windowactivate", "--sync", window)
        # The splash screen stands still once it has faded in.
        time.sleep(3)
        placed = desktop.geometry(window)
        x, y, w, h = placed
        print(f"{width}x{height} display: window at {x},{y}, {w}x{h}")
        if x < 0 or y < 0 or x + w > width or y + h > height:
            fail(f"the window {placed} leaves the display {width}x{height}")
        if (w > h) != (width > height):
            fail(f"a {w}x{h} window does not take the shape of a {width}x{height} display")
        windowed = desktop.picture(window)

        for keys in ("F11", "alt+Return"):
            desktop.run("xdotool", "key", keys)
            wait_for(f"{keys} to cover the display", lambda: desktop.geometry(window) == (0, 0, width, height), 5)
            time.sleep(1)
            covering = desktop.picture(window)
            off = difference(windowed, covering)
            print(f"  {keys}: covers the display; picture off by {off:.1f}")
            if off > SAME_PICTURE:
                fail(f"after {keys} the picture was not drawn again for {width}x{height} (off by {off:.1f})")

            desktop.run("xdotool", "key", keys)
            wait_for(f"{keys} to give the window back", lambda: desktop.geometry(window) == placed, 5)
            time.sleep(1)
            off = difference(windowed, desktop.picture(window))
            print(f"  {keys} again: back at {x},{y}, {w}x{h}; picture off by {off:.1f}")
            if off > SAME_PICTURE:
                fail(f"after {keys} again the picture was not drawn again for {w}x{h} (off by {off:.1f})")
    finally:
        process.terminate()
        output = process.communicate(timeout=30)[0]
        desktop.close()
    if process.returncode != 0:
        fail(f"the game ended with {process.returncode}:\n{output}")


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
    if lacks("Xvfb", "openbox", "xdotool", "xwininfo", "import"):
        return SKIP
    with tempfile.TemporaryDirectory() as folder:
        for number, (width, height) in enumerate(DISPLAYS):
            check_display(sys.argv[1], width, height, os.path.join(folder, f"profile{number}"))
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
