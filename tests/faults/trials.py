#!/usr/bin/env python3
"""Puts the built game through hostile conditions. Too slow for the default tests.

Each trial starts from a copy of a played profile, and passes when the game rides and loses nothing.
"""
import argparse
import concurrent.futures
import contextlib
import json
import os
import pathlib
import random
import re
import shutil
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

    for seed in range(1, 101):
        yield f"kill {seed}", lambda profile, seed=seed: trial(profile, seed)


def hangup_trials(played):
    """The terminal that started the game closes, on desktops in several languages: the session ends as on quitting."""
    def trial(profile, seed):
        chance = random.Random(seed)
        # Counted in processor time, as for kills; the least is past the setting up of the signals.
        ticks = chance.uniform(0.05, 3) * os.sysconf("SC_CLK_TCK")
        language = chance.choice(["C.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8", "tr_TR.UTF-8", "ja_JP.UTF-8"])
        env = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "null", "LANG": language}
        with subprocess.Popen([options.build / "roadblade", "--profile", profile], env=env, text=True,
                              errors="replace", stdout=subprocess.DEVNULL, stderr=subprocess.PIPE) as game:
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
        shim = profile / "clockback.so"
        subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", shim, pathlib.Path(__file__).with_name("clockback.c"),
                        "-ldl"], check=True)
        env = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "null", "LD_PRELOAD": str(shim),
               "CLOCKBACK_AFTER": "3", **({"CLOCKBACK_ALL": "1"} if steady else {})}
        with subprocess.Popen([options.build / "roadblade", "--profile", profile], env=env, text=True,
                              errors="replace", stdout=subprocess.DEVNULL, stderr=subprocess.PIPE) as game:
            time.sleep(6)
            game.send_signal(signal.SIGTERM)
            try:
                said = game.communicate(timeout=20)[1]
            except subprocess.TimeoutExpired:
                game.kill()
                raise Failure("a SIGTERM did not end the game within 20 s")
        expect(game.returncode == 0 and "Error" not in said, f"ended with {game.returncode}: {said[-400:]}")
        expect_kept(played, profile)
        expect(stored(profile)["AOCE_ACT"] != played["AOCE_ACT"], "the game's closing was not recorded")

    for size in 0, 50, 4096, 6000, 8192:
        yield f"store cut to {size} bytes", lambda profile, size=size: truncated(profile, size)
    for trial in read_only, full, clock_set_back, decimal_comma, no_sound_device:
        yield trial.__name__, trial
    yield "wall clock set back mid-session", lambda profile: clock_set_back_mid_session(profile, False)
    yield "all clocks set back mid-session", lambda profile: clock_set_back_mid_session(profile, True)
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

    for trial in (full_disk_freed, lock_held, unreadable_then_readable, two_copies, lock_deleted, lock_unreadable,
                  lock_dangling_link):
        yield trial.__name__.replace("_", " "), trial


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

    def entries(store):
        try:
            with contextlib.closing(sqlite3.connect(f"file:{store}?mode=ro", uri=True)) as connection:
                return dict(connection.execute("SELECT key, value FROM entries"))
        except sqlite3.Error as error:
            raise Failure(f"{store.name}: {error}")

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

    def replaced_mid_ride(profile):
        # An older copy, as a backup tool keeps one: its pages are laid out otherwise than the store's.
        backup = profile / "backup.db"
        shutil.copy(profile / "played.db", backup)
        with contextlib.closing(sqlite3.connect(backup, isolation_level=None)) as connection:
            connection.execute("INSERT INTO entries VALUES ('BackedUp', ?)", ("x" * 20000,))
        backed_up = entries(backup)

        def replace(game):
            # As a sync tool or a restored backup does it, two seconds into the ride.
            time.sleep(2)
            shutil.copy(backup, profile / "store.db.tmp")
            os.rename(profile / "store.db.tmp", profile / "store.db")
            expect(game.poll() is None, "the ride was over before the store was replaced")

        play(profile, replace)
        expect_as_untroubled(profile, profile)
        expect(entries(profile / "store.db.replaced-1") == backed_up, "the copy put in its place was changed")
        said = ride(profile)
        expect("could not be read" not in said and not list(profile.glob("*.unreadable-*")), "the store was damaged")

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


def slow_disk_trials(played):
    """A slow disk under the store, as an SD card, a sleeping USB disk or a busy network folder is: a drawn ride through
    it holds up no frame longer than the same ride on a free disk does, and keeps the same progress."""
    seconds = 300
    # What the same ride's frames vary by from one run to the next on a busy machine.
    leeway_ms = 100

    def shim(folder):
        library = folder / "slowdisk.so"
        subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", library, pathlib.Path(__file__).with_name("slowdisk.c"),
                        "-ldl"], check=True)
        return library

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
        slow_env = {"LD_PRELOAD": str(shim(profile)), **delays}
        # Side by side, so that both meet the same load of the machine.
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            slow_ride = pool.submit(play, profile, slow_env)
            free_ride = pool.submit(play, free, {})
            slow, untroubled = slow_ride.result(), free_ride.result()
        figures = {name: (slow[name], untroubled[name]) for name in ("frame_ms_max", "frame_ms_p99")}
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
