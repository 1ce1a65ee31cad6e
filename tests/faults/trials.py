#!/usr/bin/env python3
"""Puts the built game through hostile conditions. Too slow for the default tests.

Each trial starts from a copy of a played profile, and passes when the game rides and loses nothing.
"""
import argparse
import concurrent.futures
import contextlib
import ctypes
import json
import os
import pathlib
import random
import re
import select
import shutil
import struct
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

NUMBER = re.compile(r"(?<=:)-?\d[\d.]*")
MISSIONS_PAID = "missionRewardsPaid"
NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]


class Failure(Exception):
    pass


def expect(holds, complaint):
    if not holds:
        raise Failure(complaint)


def open_store(profile, mode="rw"):
    return contextlib.closing(sqlite3.connect(f"file:{profile}/store.db?mode={mode}", uri=True, isolation_level=None))


def stored(profile):
    with open_store(profile, "ro") as store:
        return dict(store.execute("SELECT key, value FROM entries"))


def ride_command(profile, seconds, *arguments):
    return [options.build / "playtest", "ride", "--profile", profile, "--seconds", str(seconds), *arguments]


def ride(profile, *arguments, seconds=8, prefix=(), env=None, says=None):
    """Plays up to a ride. The only errors allowed are those that match `says`."""
    run = subprocess.run([*prefix, *ride_command(profile, seconds, *arguments)], capture_output=True, text=True,
                         errors="replace", timeout=600, env={**os.environ, **(env or {})})
    expect(run.returncode in (0, 1) and run.stdout, f"ended with {run.returncode}: {run.stderr[-400:]}")
    summary = json.loads(run.stdout.splitlines()[-1])
    expect(summary["rides"] > 0 and "playtest failed" not in run.stderr, f"no ride: {run.stderr[-400:]}")
    explained = len(re.findall(says, run.stderr)) if says else 0
    expect(summary["errors"] <= explained, f"errors: {run.stderr[:400]}")
    return run.stderr


def totals(values):
    """What play can only increase."""
    statistics = json.loads(values["AchievementsData"])
    return {"TOTALSTUDS": values["TOTALSTUDS"], "xp": json.loads(values["ExpSave"])["_totalXp"],
            **{name: value for name, value in statistics.items() if name.startswith("_total")}}


def expect_kept(before, profile):
    after = stored(profile)
    expect(before.keys() <= after.keys(), f"lost {before.keys() - after.keys()}")
    for name, value in totals(before).items():
        expect(totals(after)[name] >= value, f"{name} went back from {value}")


def entries(store):
    """The entries of a store file by its own name; a damaged one fails the trial."""
    try:
        with contextlib.closing(sqlite3.connect(f"file:{store}?mode=ro", uri=True)) as connection:
            return dict(connection.execute("SELECT key, value FROM entries"))
    except sqlite3.Error as error:
        raise Failure(f"{store.name}: {error}")


def backup_of(profile):
    """An older copy of the store, as a backup tool keeps one: its pages are laid out otherwise than the store's."""
    backup = profile / "backup.db"
    shutil.copy(profile / "store.db", backup)
    with contextlib.closing(sqlite3.connect(backup, isolation_level=None)) as connection:
        connection.execute("INSERT INTO entries VALUES ('BackedUp', ?)", ("x" * 20000,))
    return backup


def same_ride(profile, store):
    """The totals of a ride with the first seed from a copy of that store, in a folder of its own."""
    folder = profile / "untroubled"
    folder.mkdir()
    shutil.copy(store, folder / "store.db")
    ride(folder, "--seed", "1")
    return totals(stored(folder))


def put_in_place(file, store):
    """As a sync tool or a restored backup does it."""
    shutil.copy(file, store.with_name("store.db.tmp"))
    os.rename(store.with_name("store.db.tmp"), store)


def shim(source, folder):
    """Builds one of the shims beside this file into the folder, for LD_PRELOAD."""
    library = folder / pathlib.Path(source).with_suffix(".so").name
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", library, pathlib.Path(__file__).with_name(source), "-ldl",
                    "-lpthread"], check=True)
    return library


def on_the_desktop(profile, env=None):
    """The game itself as a player starts it, drawing offscreen and playing its sound to nowhere."""
    return subprocess.Popen([options.build / "roadblade", "--profile", profile], text=True, errors="replace",
                            env={**os.environ, "SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "null", **(env or {})},
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def wait_until_playing(game, profile):
    """Until the first scene is up, whose log file is this run's: the profile held none before."""
    deadline = time.monotonic() + 120
    while not (profile / "MotivaLog.txt").exists() and game.poll() is None and time.monotonic() < deadline:
        time.sleep(0.1)
    expect(game.poll() is None and (profile / "MotivaLog.txt").exists(), "the game did not get going")
    time.sleep(1)


def quit_game(game, seconds=60):
    """Ends the session as a SIGTERM does, and gives what the game said."""
    game.send_signal(signal.SIGTERM)
    try:
        return game.communicate(timeout=seconds)[1]
    except subprocess.TimeoutExpired:
        game.kill()
        raise Failure(f"a SIGTERM did not end the game within {seconds} s")


class Arrivals:
    """Names that a folder gains, made or renamed there, told as soon as the system knows."""
    MADE, MOVED_IN = 0x100, 0x80

    def __init__(self, folder):
        libc = ctypes.CDLL(None, use_errno=True)
        self.descriptor = libc.inotify_init1(os.O_CLOEXEC)
        expect(self.descriptor >= 0 and libc.inotify_add_watch(self.descriptor, bytes(folder),
                                                               self.MADE | self.MOVED_IN) >= 0, "cannot watch")

    def wait_for(self, name, seconds):
        deadline = time.monotonic() + seconds
        while select.select([self.descriptor], [], [], max(0, deadline - time.monotonic()))[0]:
            events = os.read(self.descriptor, 65536)
            while events:
                length = struct.unpack_from("iIII", events)[3]
                if events[16:16 + length].rstrip(b"\0").decode() == name:
                    return True
                events = events[16 + length:]
        return False

    def close(self):
        os.close(self.descriptor)


def bad_values(value):
    yield "garbage", '\x01{"[~;:%s\u00ac'
    yield "wrong type", 7 if isinstance(value, str) else 0.5 if isinstance(value, int) else "7"
    for name, whole, real in ("highest", 2**31 - 1, 3e38), ("lowest", -2**31, -3e38):
        if isinstance(value, str):
            yield name, NUMBER.sub(str(whole), value) if value.startswith("{") else str(whole)
        else:
            yield name, whole if isinstance(value, int) else real


def key_trials(played):
    def trial(profile, key, bad):
        with open_store(profile) as store:
            store.execute("UPDATE entries SET value = ? WHERE key = ?", (bad, key))
        ride(profile, seconds=options.seconds, says="DeserializeKey(List|Value)")
        after = stored(profile)
        expect(played.keys() - {key} <= after.keys(), f"lost {played.keys() - after.keys()}")
        expect(key == "STUDS" or after["STUDS"] >= played["STUDS"], "lost studs")

    for key, value in played.items():
        for name, bad in bad_values(value):
            yield f"{key} {name}", lambda profile, key=key, bad=bad: trial(profile, key, bad)


def kill_trials(played):
    def trial(profile, seed):
        # The moment is counted in processor time, so that a busy machine gets as far into the game.
        ticks = random.Random(seed).uniform(0.05, 2) * os.sysconf("SC_CLK_TCK")
        flushed = played
        with subprocess.Popen(ride_command(profile, 3600, "--seed", str(seed), "--idle"),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as game:
            stat = pathlib.Path(f"/proc/{game.pid}/stat")
            while game.poll() is None and sum(map(int, stat.read_text().split()[13:15])) < ticks:
                time.sleep(0.02)
            with contextlib.suppress(sqlite3.OperationalError):
                flushed = stored(profile)
            game.kill()
        expect(game.returncode == -9, f"ended by itself with {game.returncode}")
        ride(profile)
        expect_kept(flushed, profile)
        expect(not list(profile.glob("*.unreadable-*")), "the store was damaged")

    def start_riding(profile, env=None):
        """Rides until the store holds some of the ride's progress."""
        game = subprocess.Popen(ride_command(profile, 3600, "--seed", "1"), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, env={**os.environ, **(env or {})})
        deadline = time.monotonic() + 120
        while game.poll() is None and time.monotonic() < deadline:
            time.sleep(0.1)
            with contextlib.suppress(sqlite3.OperationalError):
                if totals(stored(profile)) != totals(played):
                    return game
        game.kill()
        raise Failure(f"no progress was saved; the game ended with {game.wait()}")

    def killed_as_the_replacement_is_saved_over(profile):
        """The game notices a replaced store and saves afresh under its name: a kill the moment that name is taken
        must find all that had been saved before."""
        backup = backup_of(profile)
        backed_up = entries(backup)
        with start_riding(profile) as game:
            flushed = stored(profile)
            put_in_place(backup, profile / "store.db")
            arrivals = Arrivals(profile)
            seen = arrivals.wait_for("store.db", 10)
            game.kill()
            game.wait()
            arrivals.close()
        expect(seen, "the game did not save afresh")
        ride(profile)
        expect_kept(flushed, profile)
        expect(entries(profile / "store.db.replaced-1") == backed_up, "the copy put in its place was changed")

    def killed_as_the_store_is_replaced(profile):
        """A kill comes in the moment before the game notices an older copy put in the store's place: the journal
        left beside is not that copy's. The next start must read the copy as it was put there, and keep the journal."""
        backup = backup_of(profile)
        with start_riding(profile) as game:
            game.kill()
            game.wait()
        journal = (profile / "store.db-wal").read_bytes()
        expect(journal, "nothing was left in the journal")
        put_in_place(backup, profile / "store.db")
        ride(profile, "--seed", "1")
        expect(not list(profile.glob("*.unreadable-*")), "the store was damaged")
        after = stored(profile)
        expect(after.get("BackedUp") == "x" * 20000 and totals(after) == same_ride(profile, backup),
               f"the copy put there was not what the game went on from: {totals(after)}")
        stray = profile / "store.db.stray-1-wal"
        expect(stray.exists() and stray.read_bytes() == journal, "the journal left beside was not kept")

    def killed_while_a_replaced_store_is_saved_afresh(profile, seconds):
        """On a disk whose syncs take 1.5 s, another program replaces the store, and the game is killed that long
        after, as it saves afresh: what it had saved must have the store's name one sync after it noticed, and not
        only be in the file that was replaced. The next start tidies what the new file was built in."""
        backup = backup_of(profile)
        backed_up = entries(backup)
        with start_riding(profile, {"LD_PRELOAD": str(shim("slowdisk.c", profile)),
                                    "SLOWDISK_SYNC_MS": "1500"}) as game:
            flushed = stored(profile)
            put_in_place(backup, profile / "store.db")
            time.sleep(seconds)
            game.kill()
            game.wait()
        ride(profile)
        expect_kept(flushed, profile)
        expect(entries(profile / "store.db.replaced-1") == backed_up, "the copy put in its place was changed")
        left = sorted(path.name for path in profile.glob("store.db.new*"))
        expect(not left, f"left {left}")

    for seed in range(1, 101):
        yield f"kill {seed}", lambda profile, seed=seed: trial(profile, seed)
    yield "killed as the replacement is saved over", killed_as_the_replacement_is_saved_over
    for seconds in 3, 7:
        yield f"killed {seconds} s after the store was replaced, on a slow disk", lambda profile, seconds=seconds: (
            killed_while_a_replaced_store_is_saved_afresh(profile, seconds))
    yield "killed as the store is replaced", killed_as_the_store_is_replaced


def hangup_trials(played):
    """The terminal that started the game closes, on desktops in several languages: the session ends as on quitting."""
    def trial(profile, seed):
        chance = random.Random(seed)
        # Counted in processor time, as for kills; the least is past the setting up of the signals.
        ticks = chance.uniform(0.05, 3) * os.sysconf("SC_CLK_TCK")
        language = chance.choice(["C.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8", "tr_TR.UTF-8", "ja_JP.UTF-8"])
        with on_the_desktop(profile, {"LANG": language}) as game:
            stat = pathlib.Path(f"/proc/{game.pid}/stat")
            while game.poll() is None and sum(map(int, stat.read_text().split()[13:15])) < ticks:
                time.sleep(0.02)
            game.send_signal(signal.SIGHUP)
            said = game.communicate(timeout=60)[1]
        expect(game.returncode == 0, f"ended with {game.returncode} in {language}: {said[-400:]}")
        expect("Error" not in said, f"in {language}: {said[-400:]}")
        expect_kept(played, profile)
        expect(stored(profile)["AOCE_ACT"] != played["AOCE_ACT"], "the game's closing was not recorded")

    for seed in range(1, 11):
        yield f"hang-up {seed}", lambda profile, seed=seed: trial(profile, seed)


def machine_trials(played):
    def truncated(profile, size):
        os.truncate(profile / "store.db", size)
        remains = (profile / "store.db").read_bytes()
        said = ride(profile)
        aside = profile / "store.db.unreadable-1"
        if aside.exists():
            expect(aside.read_bytes() == remains and "could not be read" in said, "the remains were not kept")
        elif size:
            expect_kept(played, profile)

    def unwritable(profile, prefix):
        said = ride(profile, prefix=prefix, says="Cannot save")
        expect("Cannot save" in said, "did not say that it cannot save")
        expect(stored(profile) == played, "the store changed")

    def read_only(profile):
        for path in [*profile.iterdir(), profile]:
            path.chmod(0o555)
        try:
            unwritable(profile, NOBODY if os.geteuid() == 0 else ())
        finally:
            profile.chmod(0o755)

    def full(profile):
        # No file may grow, as on a full disk.
        unwritable(profile, ["sh", "-c", 'trap "" XFSZ; ulimit -f 0; exec "$@"', "sh"])

    def rides(profile, *arguments, **settings):
        ride(profile, *arguments, **settings)
        expect_kept(played, profile)

    def clock_set_back(profile):
        # The simulated clock starts at a fixed date, so move what was stored into its future.
        with open_store(profile) as store:
            store.execute("UPDATE entries SET value = replace(value, '/2026 ', '/2046 ') WHERE typeof(value) = 'text'")
        rides(profile)

    def decimal_comma(profile):
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", profile / "de_DE.UTF-8"], check=True)
        rides(profile, env={"LOCPATH": str(profile), "LC_ALL": "de_DE.UTF-8"})

    def no_sound_device(profile):
        env = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "oss"}
        run = subprocess.run(["timeout", "--preserve-status", "20", options.build / "roadblade", "--profile", profile],
                             env=env, capture_output=True, text=True)
        expect(run.returncode == 0 and "sound" in run.stderr, f"ended with {run.returncode}: {run.stderr[-400:]}")
        expect_kept(played, profile)

    def clock_set_back_mid_session(profile, steady):
        """The clock goes back an hour 3 s into the session, by a shim; with `steady`, the steady clock too, as a time
        shim makes it. A SIGTERM must still end the game as on quitting."""
        env = {"LD_PRELOAD": str(shim("clockback.c", profile)), "CLOCKBACK_AFTER": "3",
               **({"CLOCKBACK_ALL": "1"} if steady else {})}
        with on_the_desktop(profile, env) as game:
            time.sleep(6)
            said = quit_game(game, 20)
        expect(game.returncode == 0 and "Error" not in said, f"ended with {game.returncode}: {said[-400:]}")
        expect_kept(played, profile)
        expect(stored(profile)["AOCE_ACT"] != played["AOCE_ACT"], "the game's closing was not recorded")

    def quit_while_locked(profile):
        """Another program holds the store's lock as the player quits: the log file must say what the last save lost,
        as the standard error stream does."""
        with on_the_desktop(profile) as game:
            wait_until_playing(game, profile)
            with contextlib.closing(sqlite3.connect(profile / "store.db", timeout=5, isolation_level=None)) as other:
                other.execute("BEGIN IMMEDIATE")
                said = quit_game(game)
        expect(game.returncode == 0, f"ended with {game.returncode}: {said[-400:]}")
        lost = [line.split(": ", 1)[1] for line in said.splitlines() if "lost" in line]
        expect(lost, f"did not say that the last save was lost: {said[-400:]}")
        log = (profile / "MotivaLog.txt").read_bytes().decode(errors="replace")
        expect(all(line in log for line in lost), f"the log file did not say {lost}")
        expect(log.endswith("External Message Handler destroyed [OnAppQuit]\r\n\r\n"), "the log file was not ended")

    def slow_sound_close(profile, milliseconds):
        """The sound device takes longer to close than a quit waits for it (a shim in `slowclose.c`): the game must
        still end as on quitting, whether the driver finishes during the rest of the quit, or later, as the process
        ends."""
        env = {"LD_PRELOAD": str(shim("slowclose.c", profile)), "SLOWCLOSE_MS": str(milliseconds)}
        with on_the_desktop(profile, env) as game:
            wait_until_playing(game, profile)
            said = quit_game(game)
        expect(game.returncode == 0 and "Error" not in said, f"ended with {game.returncode}: {said[-400:]}")
        expect("sound device did not close" in said, f"the close was not slow: {said[-400:]}")
        expect_kept(played, profile)
        expect(stored(profile)["AOCE_ACT"] != played["AOCE_ACT"], "the game's closing was not recorded")

    def steady_clock_set_back_idle(profile):
        """The steady clock goes back an hour 3 s into the session, as a time shim makes it: no thread of the game's may
        spin on a wait timed by that clock, but for the one that draws and the software renderer's. Without a sound
        device, whose threads are not the store's to mend."""
        env = {"ALSOFT_DRIVERS": "oss", "CLOCKBACK_AFTER": "3", "CLOCKBACK_ALL": "1",
               "LD_PRELOAD": str(shim("clockback.c", profile))}

        def busy():
            """Each thread's processor time, in clock ticks."""
            times = {}
            for task in pathlib.Path(f"/proc/{game.pid}/task").iterdir():
                with contextlib.suppress(OSError):
                    fields = (task / "stat").read_text().rsplit(")", 1)[1].split()
                    name = (task / "comm").read_text().strip()
                    if int(task.name) != game.pid and not name.startswith("llvmpipe"):
                        times[task.name] = int(fields[11]) + int(fields[12])
            return times

        with on_the_desktop(profile, env) as game:
            time.sleep(5)
            before = busy()
            time.sleep(3)
            after = busy()
            said = quit_game(game, 20)
        shares = {task: (after[task] - before.get(task, 0)) / os.sysconf("SC_CLK_TCK") / 3 for task in after}
        expect(max(shares.values(), default=0) < 0.1, f"threads spun, in shares of a core: {shares}")
        expect(game.returncode == 0, f"ended with {game.returncode}: {said[-400:]}")
        expect_kept(played, profile)

    for size in 0, 50, 4096, 6000, 8192:
        yield f"store cut to {size} bytes", lambda profile, size=size: truncated(profile, size)
    for trial in read_only, full, clock_set_back, decimal_comma, no_sound_device:
        yield trial.__name__, trial
    yield "quit while another program holds the store", quit_while_locked
    for milliseconds in range(2100, 4001, 100):
        yield f"sound device {milliseconds} ms in closing", lambda profile, stall=milliseconds: slow_sound_close(
            profile, stall)
    yield "wall clock set back mid-session", lambda profile: clock_set_back_mid_session(profile, False)
    yield "all clocks set back mid-session", lambda profile: clock_set_back_mid_session(profile, True)
    yield "steady clock set back, no thread spins", steady_clock_set_back_idle
    for size in "64x48", "3840x240":
        yield f"window {size}", lambda profile, size=size: rides(
            profile, "--render", size, "--shots-only", "--shots", profile / "shots")


def launch_trials(played):
    """Troubles at the moment the game starts, which must cost no progress: neither what was saved nor this run's."""

    def start(profile, *prefix, seconds=8):
        return subprocess.Popen([*prefix, *ride_command(profile, seconds)], stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, errors="replace")

    def finish(game, says=None):
        """Waits for a ride started by `start`, and gives what it said."""
        out, err = game.communicate(timeout=600)
        expect(game.returncode in (0, 1) and out, f"ended with {game.returncode}: {err[-400:]}")
        summary = json.loads(out.splitlines()[-1])
        expect(summary["rides"] > 0, f"no ride: {err[-400:]}")
        explained = len(re.findall(says, err)) if says else 0
        expect(summary["errors"] <= explained, f"errors: {err[:400]}")
        return err

    def went_on(profile):
        expect(not list(profile.glob("*.unreadable-*")), "the save was set aside")
        expect_kept(played, profile)
        # Every run counts itself in the save as it ends.
        expect(stored(profile)["cadR"] > played["cadR"], "this run was not saved")

    def full_disk_freed(profile):
        # No file may grow for the first 5 s, as on a full disk; then there is room again.
        game = start(profile, "sh", "-c", 'trap "" XFSZ; ulimit -S -f 0; exec "$@"', "sh")
        time.sleep(5)
        subprocess.run(["prlimit", f"--pid={game.pid}", "--fsize=unlimited"], check=True)
        finish(game)
        went_on(profile)

    def lock_held(profile):
        # Another program holds the database's lock for the first second: nobody else may read or write.
        with open_store(profile) as other:
            other.execute("PRAGMA locking_mode = EXCLUSIVE")
            other.execute("BEGIN EXCLUSIVE")
            other.execute("SELECT count(*) FROM entries").fetchall()
            game = start(profile)
            time.sleep(1)
        finish(game)
        went_on(profile)

    def unreadable_then_readable(profile):
        store = profile / "store.db"
        store.chmod(0o000)
        # Root reads any file, whatever its permissions: play as a user who owns the folder, as a player does.
        player = NOBODY if os.geteuid() == 0 else []
        if player:
            os.chown(profile, 65534, 65534)
        try:
            said = finish(start(profile, *player), says="Cannot save")
            expect(re.search("Cannot save.*permissions", said), "did not say why it cannot save")
        finally:
            os.chown(profile, os.geteuid(), os.getegid())
        expect(store.exists() and not list(profile.glob("*.unreadable-*")), "the save was set aside")
        store.chmod(0o644)
        expect(stored(profile) == played, "the save changed")
        finish(start(profile))
        went_on(profile)

    def second_copy_refused(profile, change=lambda lock: None, player=()):
        """While a first copy rides, `change` is done to its lock file, and then a second copy must be turned away."""
        first = start(profile, *player, seconds=600)
        while not (profile / "store.db-wal").exists() and first.poll() is None:
            time.sleep(0.05)  # until the first copy has opened the save
        change(profile / "profile.lock")
        second = subprocess.run([*player, *ride_command(profile, 8)], capture_output=True, text=True, timeout=60)
        expect(second.returncode != 0 and "another copy of the game is running" in second.stdout + second.stderr,
               f"the second copy went on: {second.stderr[-400:]}")
        finish(first)
        went_on(profile)

    def two_copies(profile):
        second_copy_refused(profile)

    def lock_deleted(profile):
        second_copy_refused(profile, lambda lock: lock.unlink())

    def lock_unreadable(profile):
        def own(user, group):
            for path in [profile, *profile.iterdir()]:
                os.chown(path, user, group, follow_symlinks=False)

        # Root opens any file, whatever its permissions: both copies are a player who owns the folder.
        player = NOBODY if os.geteuid() == 0 else []
        if player:
            own(65534, 65534)
        try:
            second_copy_refused(profile, lambda lock: lock.chmod(0o000), player)
        finally:
            if player:
                own(os.geteuid(), os.getegid())

    def lock_dangling_link(profile):
        def replace(lock):
            lock.unlink()
            lock.symlink_to(profile / "gone" / "profile.lock")
        second_copy_refused(profile, replace)

    def moved_in(profile):
        """A folder of its own, holding the played store, which can be renamed and deleted."""
        home = profile / "home"
        home.mkdir()
        shutil.copy(profile / "store.db", home / "store.db")
        return home

    def riding_on(home):
        first = start(home, seconds=600)
        while not (home / "store.db-wal").exists() and first.poll() is None:
            time.sleep(0.05)
        return first

    def folder_renamed_and_made_again(profile):
        """The folder is renamed and a new one made under its name: the first copy moves its save into it, and so
        must hold it, and turn a second copy away."""
        home = moved_in(profile)
        first = riding_on(home)
        home.rename(profile / "renamed")
        home.mkdir()
        deadline = time.monotonic() + 10
        while not (home / "store.db").exists() and time.monotonic() < deadline:
            time.sleep(0.05)
        second = subprocess.run(ride_command(home, 8), capture_output=True, text=True, timeout=60)
        expect(second.returncode != 0 and "another copy of the game is running" in second.stdout + second.stderr,
               f"the second copy went on: {second.stderr[-400:]}")
        finish(first)
        went_on(home)

    def folder_deleted_and_a_second_copy(profile):
        """The folder is deleted, and a second copy starts on its path, making it again: the first may not write
        over that copy's save, and must say so; once it has closed, the first saves, keeping the other's save."""
        home = moved_in(profile)
        first = riding_on(home)
        shutil.rmtree(home)
        time.sleep(1)
        second = subprocess.run(ride_command(home, 8), capture_output=True, text=True, errors="replace", timeout=120)
        # Either copy may take the new folder first; then the other waits for it, or is turned away.
        is_refused = "another copy of the game is running" in second.stdout + second.stderr
        expect(is_refused or second.returncode in (0, 1), f"the second copy ended with {second.returncode}")
        said = finish(first)
        went_on(home)
        if not is_refused:
            expect("another copy of the game is running" in said, "the first copy did not say that another held it")
            kept = list(home.glob("store.db.replaced-*"))
            expect(len(kept) == 1 and "cadR" in entries(kept[0]), f"the second copy's save was not kept: {kept}")

    def damaged_beside_taken_names(profile, take):
        """A damaged save and its journal are set aside under names that nothing has, never over what has them."""
        damaged, journal = b"x" * 5000, b"the journal of a damaged save"
        (profile / "store.db").write_bytes(damaged)
        (profile / "store.db-wal").write_bytes(journal)
        taken = profile / "store.db.unreadable-1"
        take(taken)

        def found():
            return {path.name: os.readlink(path) if path.is_symlink() else path.read_bytes()
                    for path in profile.glob("store.db.unreadable-1*")}

        before = found()
        run = subprocess.run(ride_command(profile, 3), capture_output=True, text=True, errors="replace", timeout=120)
        expect(run.returncode in (0, 1) and "could not be read" in run.stderr, f"ended with {run.returncode}")
        expect(found() == before, f"what had the name was written over: {sorted(found())}")
        aside = profile / "store.db.unreadable-2"
        expect(aside.read_bytes() == damaged, "the damaged save was not kept")
        expect(pathlib.Path(f"{aside}-wal").read_bytes() == journal, "its journal was not kept")

    for trial in (full_disk_freed, lock_held, unreadable_then_readable, two_copies, lock_deleted, lock_unreadable,
                  lock_dangling_link, folder_renamed_and_made_again, folder_deleted_and_a_second_copy):
        yield trial.__name__.replace("_", " "), trial
    for name, take in (("a link that leads nowhere", lambda taken: taken.symlink_to(taken.parent / "gone" / "x")),
                       ("a link in a loop", lambda taken: taken.symlink_to(taken.name)),
                       ("its journal's name", lambda taken: pathlib.Path(f"{taken}-wal").write_bytes(b"older"))):
        yield f"damaged save, {name} taken", lambda profile, take=take: damaged_beside_taken_names(profile, take)


def riding_trials(played):
    """Troubles that come while the game runs, which must hold up no frame and cost no progress: a ride through them
    ends with the same totals as the same ride without them."""
    seconds = 1800
    # The longest frame of a ride, a scene's load, takes some 0.6 s (over 1 s under the sanitizers); a save that waited
    # for the lock would hold up its frame for as long as the lock is held.
    longest_frame_ms = 2500

    def play(profile, during=lambda game: None):
        """Rides with a fixed seed while `during` does its harm."""
        game = subprocess.Popen(ride_command(profile, seconds, "--seed", "1"), stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, errors="replace")
        try:
            during(game)
        finally:
            out, err = game.communicate(timeout=600)
        expect(game.returncode in (0, 1) and out, f"ended with {game.returncode}: {err[-400:]}")
        summary = json.loads(out.splitlines()[-1])
        expect(summary["rides"] > 0 and summary["errors"] == 0, f"errors: {err[:400]}")
        expect(summary["frame_ms_max"] < longest_frame_ms, f"a frame took {summary['frame_ms_max']} ms")
        return err

    def expect_as_untroubled(profile, troubled):
        """The same ride from the same save, without the trouble, gains what the troubled one kept."""
        untroubled = profile / "untroubled"
        untroubled.mkdir()
        shutil.copy(profile / "played.db", untroubled / "store.db")
        play(untroubled)
        try:
            kept = totals(entries(troubled / "store.db"))
        except ValueError as damage:
            raise Failure(f"a record was damaged: {damage}")
        expect(kept == totals(stored(untroubled)), f"kept {kept} against {totals(stored(untroubled))}")

    def lock_mid_ride(profile):
        def hold(game):
            # 1.5 s into the ride, another program begins to write, and takes 6 s over it.
            time.sleep(1.5)
            with contextlib.closing(sqlite3.connect(profile / "store.db", timeout=5, isolation_level=None)) as other:
                other.execute("BEGIN IMMEDIATE")
                time.sleep(6)
                other.execute("ROLLBACK")
            expect(game.poll() is None, "the ride was over before the lock went")

        play(profile, hold)
        expect_as_untroubled(profile, profile)

    def small_disk(profile, free):
        disk = profile / "disk"
        disk.mkdir()
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16m", "tmpfs", disk], check=True)
        try:
            shutil.copy(profile / "played.db", disk / "store.db")
            room = shutil.disk_usage(disk).free - free
            subprocess.run(["fallocate", "-l", str(room), disk / "filler"], check=True)
            play(disk)
            expect_as_untroubled(profile, disk)
        finally:
            subprocess.run(["umount", "--lazy", disk], check=True)

    def replaced_mid_ride(profile, taken=None):
        """`taken` names what another program left under the first name that the copy put there would be given."""
        backup = backup_of(profile)
        backed_up = entries(backup)
        if taken:
            (profile / "store.db.replaced-1").symlink_to(taken)

        def replace(game):
            # Two seconds into the ride.
            time.sleep(2)
            put_in_place(backup, profile / "store.db")
            expect(game.poll() is None, "the ride was over before the store was replaced")

        play(profile, replace)
        expect_as_untroubled(profile, profile)
        aside = profile / f"store.db.replaced-{2 if taken else 1}"
        expect(aside.exists() and entries(aside) == backed_up, "the copy put in its place was changed")
        if taken:
            expect(os.readlink(profile / "store.db.replaced-1") == taken, "the link there was written over")
        said = ride(profile)
        expect("could not be read" not in said and not list(profile.glob("*.unreadable-*")), "the store was damaged")

    def folder_deleted_mid_ride(profile, is_put_back):
        """The player deletes the whole folder, and may put back a copy of it with mv: it must not land inside a
        folder that the game made meanwhile, and the ride is saved as if nothing had happened."""
        home = profile / "home"
        home.mkdir()
        shutil.copy(profile / "played.db", home / "store.db")
        kept = profile / "kept"
        shutil.copytree(home, kept)

        def delete(game):
            time.sleep(2)
            shutil.rmtree(home)
            time.sleep(1)
            if is_put_back:
                subprocess.run(["mv", kept, home], check=True)
            expect(game.poll() is None, "the ride was over before the folder was deleted")

        said = play(home, delete)
        expect("starts without it" not in said, "the log said that the run went on without the save")
        expect(not (home / "kept").exists(), "the folder put back landed inside one that the game had made")
        expect_as_untroubled(profile, home)
        if is_put_back:
            expect(entries(home / "store.db.replaced-1") == entries(profile / "played.db"), "the copy was not kept")

    def prepared(trial):
        def run(profile, *arguments):
            shutil.copy(profile / "store.db", profile / "played.db")
            trial(profile, *arguments)
        return run

    def killed_on_the_results(profile, note):
        """Kills the game as soon as a ride that completed missions has paid for them, puts that note of paid missions
        in the store, as earlier builds wrote it, and starts again: no paid mission may be offered again."""
        def missions(values):
            return {slot["name"] for slot in json.loads(values.get("missionData", "{}")).get("missions", [])}

        # Drawn, however small, the results stay up long enough to be seen from here.
        game = subprocess.Popen(ride_command(profile, seconds, "--seed", "2", "--render", "320x180"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        paid, before = set(), stored(profile)
        try:
            while not paid and game.poll() is None:
                time.sleep(0.01)
                with contextlib.suppress(sqlite3.OperationalError):
                    now = stored(profile)
                    if now.get("ExpSave") != before.get("ExpSave"):  # the results have paid
                        named = json.loads(now.get(MISSIONS_PAID, '{"missions": []}'))["missions"]
                        paid = set(named) | (missions(before) - missions(now))
                    before = now
        finally:
            game.kill()
            game.wait()
        expect(paid, "no ride completed a mission")
        with open_store(profile) as store:
            store.execute("DELETE FROM entries WHERE key = ?", (MISSIONS_PAID,))
            if note is not None:
                store.execute("INSERT INTO entries VALUES (?, ?)", (MISSIONS_PAID, note))
        ride(profile, says="DeserializeKey|missionRewardsPaid")
        expect(not paid & missions(stored(profile)), f"{paid & missions(stored(profile))} offered again")

    yield "lock mid-ride", prepared(lock_mid_ride)
    for name, note in ("deleted", None), ("garbage", "\x01{[~"), ("a number", "7"), ("a bare array", '["x"]'):
        yield f"killed on the results, paid note {name}", lambda profile, note=note: killed_on_the_results(profile, note)
    if os.geteuid() == 0:  # mounting a disk of its own needs root
        for megabytes in 1, 3:
            yield f"{megabytes} MB free", lambda profile, free=megabytes << 20: prepared(small_disk)(profile, free)
    yield "store replaced mid-ride", prepared(replaced_mid_ride)
    for name, taken in ("a link that leads nowhere", "gone/store.db"), ("a link in a loop", "store.db.replaced-1"):
        yield f"store replaced mid-ride, its first name {name}", lambda profile, taken=taken: prepared(
            replaced_mid_ride)(profile, taken)
    for name, is_put_back in ("put back with mv", True), ("left deleted", False):
        yield f"folder deleted mid-ride, {name}", lambda profile, is_put_back=is_put_back: prepared(
            folder_deleted_mid_ride)(profile, is_put_back)


def slow_disk_trials(played):
    """A slow disk under the store, as an SD card, a sleeping USB disk or a busy network folder is: a drawn ride through
    it holds up no frame longer than the same ride on a free disk does, and keeps the same progress."""
    seconds = 300
    # What the same ride's frames vary by from one run to the next on a busy machine.
    leeway_ms = 100

    def play(profile, env):
        run = subprocess.run(ride_command(profile, seconds, "--seed", "1", "--render", "1280x720"), capture_output=True,
                             text=True, errors="replace", timeout=1800, env={**os.environ, **env})
        expect(run.returncode in (0, 1) and run.stdout, f"ended with {run.returncode}: {run.stderr[-400:]}")
        summary = json.loads(run.stdout.splitlines()[-1])
        expect(summary["rides"] > 0 and summary["errors"] == 0, f"errors: {run.stderr[:400]}")
        expect(summary["frames_timed"] == "drawn", "no frame was drawn")
        return summary

    def trial(profile, delays):
        free = profile / "free"
        free.mkdir()
        shutil.copy(profile / "store.db", free / "store.db")
        slow_env = {"LD_PRELOAD": str(shim("slowdisk.c", profile)), **delays}
        # Side by side, so that both meet the same load of the machine.
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            slow_ride = pool.submit(play, profile, slow_env)
            free_ride = pool.submit(play, free, {})
            slow, untroubled = slow_ride.result(), free_ride.result()
        figures = {name: (slow[name], untroubled[name]) for name in ("frame_ms_max", "frame_ms_p99")}
        print(f"{delays}: frames (slow, free) {figures}", flush=True)
        expect(slow["frame_ms_max"] <= untroubled["frame_ms_max"] + leeway_ms, f"frames (slow, free): {figures}")
        expect(slow["frame_ms_p99"] <= untroubled["frame_ms_p99"] * 1.1, f"frames (slow, free): {figures}")
        expect(totals(stored(profile)) == totals(stored(free)), f"kept {totals(stored(profile))} against "
                                                                f"{totals(stored(free))}")

    yield "syncs of 1 s", lambda profile: trial(profile, {"SLOWDISK_SYNC_MS": "1000"})
    yield "writes of 100 ms", lambda profile: trial(profile, {"SLOWDISK_WRITE_MS": "100"})


def main():
    groups = {"keys": key_trials, "machine": machine_trials, "kills": kill_trials, "hangups": hangup_trials,
              "launch": launch_trials, "riding": riding_trials, "slowdisk": slow_disk_trials}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("group", choices=groups)
    parser.add_argument("--only", default="", help="a pattern for the trials' names")
    parser.add_argument("--build", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parents[2] / "build")
    parser.add_argument("--profile", type=pathlib.Path, help="a played profile, instead of playing one")
    parser.add_argument("--seconds", type=int, default=60, help="keys: game time for each bad value")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.parse_args(namespace=options)

    with tempfile.TemporaryDirectory() as folder:
        os.chmod(folder, 0o755)
        original = options.profile or pathlib.Path(folder, "played")
        if not options.profile:
            subprocess.run([options.build / "playtest", "career", "--profile", original], check=True)

        def attempt(numbered):
            number, (name, trial) = numbered
            profile = pathlib.Path(folder, str(number))
            profile.mkdir()
            shutil.copy(original / "store.db", profile)
            try:
                trial(profile)
            except (Failure, subprocess.SubprocessError) as failure:
                print(f"FAILED {name}: {failure}", flush=True)
                return False
            print(f"ok {name}", flush=True)
            return True

        trials = [trial for trial in groups[options.group](stored(original)) if re.search(options.only, trial[0])]
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            results = list(pool.map(attempt, enumerate(trials)))
    print(f"{sum(results)} of {len(results)} trials passed")
    return 0 if all(results) else 1


options = argparse.Namespace()
if __name__ == "__main__":
    sys.exit(main())
