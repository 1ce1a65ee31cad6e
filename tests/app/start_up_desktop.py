#!/usr/bin/env python3
"""Starts the game on a small virtual desktop where it cannot simply go on, and checks what the player sees there.

On an 800x480 display: a second copy on a profile in use, a profile folder that cannot be made, and a game without its
data each show a box that fits the display and goes with the game when that is sent SIGTERM, and the last also ends
its log with why; with its save locked by another program, the
game's window is up at once and has words on it, and SIGTERM then ends the game at once, with 0, leaving the save as
it was. Needs Xvfb, openbox, xdotool, xwininfo, xprop, ImageMagick's import and PIL; without them it skips.

    start_up_desktop.py BUILD/roadblade
"""
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

from desktop_window import SKIP, Desktop, end_on_signals, fail, lacks, started, wait_for

SIZE = (800, 480)
# Seconds for the window to come up, and for a signal to end the game. A second or less on a machine at rest; the
# margin keeps a busy one from failing, and is still far below the ten seconds that the save is waited for.
ANSWER = 3


def find(desktop, title):
    """The windows of that title. SDL's box names itself only in UTF-8, which xdotool does not read."""
    windows = [line.split()[0] for line in desktop.run("xwininfo", "-root", "-tree").splitlines()
               if line.strip().startswith("0x") and " 1x1+" not in line]
    return [window for window in windows
            if desktop.run("xprop", "-id", window, "_NET_WM_NAME").strip().endswith(f'= "{title}"')]


def start(desktop, *arguments, program=None):
    return started([program or GAME, *arguments], env=desktop.environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                   text=True)


def ends_at_once(game, code):
    """Sends SIGTERM and waits for the game to end, as a desktop does when it logs out."""
    sent = time.monotonic()
    game.send_signal(signal.SIGTERM)
    try:
        output = game.communicate(timeout=10)[0]
    except subprocess.TimeoutExpired:
        game.kill()
        fail(f"still running 10 s after SIGTERM: {game.communicate()[0][-400:]}")
    took = time.monotonic() - sent
    print(f"  ended {took:.2f} s after SIGTERM, with {game.returncode}")
    if took > ANSWER or game.returncode != code:
        fail(f"SIGTERM should end it within {ANSWER} s with {code}: {output[-400:]}")
    return output


def check_box(desktop, title, arguments, says, program=None):
    game = start(desktop, *arguments, program=program)
    box = wait_for(f"the box {title!r}", lambda: find(desktop, title))[0]
    x, y, w, h = wait_for(f"the place of the box {title!r}", lambda: desktop.geometry(box))
    print(f"{title!r}: {w}x{h} at {x},{y}")
    if x < 0 or y < 0 or x + w > SIZE[0] or y + h > SIZE[1]:
        fail(f"the box {(x, y, w, h)} leaves the {SIZE[0]}x{SIZE[1]} display")
    output = ends_at_once(game, 1)
    if says not in output:
        fail(f"it did not say {says!r}: {output[-400:]}")
    time.sleep(0.5)
    if find(desktop, title):
        fail(f"the box {title!r} outlived the game")


def check_second_copy(desktop, folder):
    profile = os.path.join(folder, "in use")
    first = started([GAME, "--profile", profile], env={**desktop.environment, "SDL_VIDEODRIVER": "offscreen"},
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("the first copy's save", lambda: os.path.exists(os.path.join(profile, "store.db")))
        check_box(desktop, "Roadblade is already running", ["--profile", profile], "another copy of the game")
    finally:
        first.terminate()
        first.wait()


def check_folder_that_cannot_be_made(desktop, folder):
    below_a_file = os.path.join(folder, "a file")
    open(below_a_file, "w").close()
    # A long path must wrap inside the box too.
    profile = os.path.join(below_a_file, *["saved games of the motorbike game"] * 12)
    check_box(desktop, "Roadblade cannot keep its saved game", ["--profile", profile], "cannot be made")


def check_game_without_its_data(desktop, folder):
    alone = os.path.join(folder, "without data")
    os.mkdir(alone)
    game = shutil.copy(GAME, alone)
    profile = os.path.join(folder, "without data profile")
    os.mkdir(profile)
    with open(os.path.join(profile, "MotivaLog.txt"), "w") as log:
        log.write("the last run's log\n")
    check_box(desktop, "Roadblade cannot run", ["--profile", profile], "Roadblade cannot run:", game)
    with open(os.path.join(profile, "MotivaLog.txt")) as log:
        written = log.read()
    if not written.startswith("Roadblade cannot run:"):
        fail(f"the log does not say why the game cannot run: {written[-400:]!r}")


def check_locked_save(desktop, folder):
    profile = os.path.join(folder, "locked")
    os.mkdir(profile)
    other = sqlite3.connect(os.path.join(profile, "store.db"), isolation_level=None)
    other.execute("CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
    other.execute("INSERT INTO entries VALUES ('STUDS', 1234)")
    other.execute("PRAGMA locking_mode = EXCLUSIVE")
    other.execute("BEGIN EXCLUSIVE")
    other.execute("SELECT count(*) FROM entries").fetchall()
    try:
        began = time.monotonic()
        game = start(desktop, "--profile", profile)
        window = wait_for("the window", lambda: desktop.run("xdotool", "search", "--name", "^Roadblade$").split())[0]
        took = time.monotonic() - began
        print(f"a locked save: the window was up {took:.2f} s after the start")
        if took > ANSWER:
            fail(f"the window took {took:.2f} s to come up")
        # Words are light on a dark ground. A busy machine may take a while to draw the first of them, but the
        # game waits for the save for ten seconds, so they must come well within that.
        shown_by = time.monotonic() + ANSWER
        while True:
            picture = desktop.picture(window)
            light = sum(1 for level in picture.getdata() if level > 160) / (picture.width * picture.height)
            if 0.005 < light < 0.2 or time.monotonic() > shown_by:
                break
            time.sleep(0.2)
        print(f"  {light:.1%} of it is light")
        if not 0.005 < light < 0.2:
            fail(f"the window shows no words while it waits ({light:.1%} of it is light)")
        ends_at_once(game, 0)
    finally:
        other.close()
    with sqlite3.connect(os.path.join(profile, "store.db")) as store:
        if store.execute("SELECT * FROM entries").fetchall() != [("STUDS", 1234)]:
            fail("the save that the game waited for was changed")


def main():
    end_on_signals()
    if lacks("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import"):
        return SKIP
    desktop = Desktop(*SIZE)
    try:
        with tempfile.TemporaryDirectory() as folder:
            for check in check_second_copy, check_folder_that_cannot_be_made, check_game_without_its_data, \
                    check_locked_save:
                check(desktop, folder)
    finally:
        desktop.close()
    print("ok")
    return 0


GAME = sys.argv[1] if len(sys.argv) > 1 else None
if __name__ == "__main__":
    sys.exit(main())
