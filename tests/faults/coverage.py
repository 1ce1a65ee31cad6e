"""Which test reaches which function of the game's code, so that the sweep runs only the tests that can see a fault.

A build of its own (the `coverage` preset, with gcov's counters) runs each ctest test alone, and each bot, each with
its counters written to a folder of its own; the counters then say which functions it ran (their first and last
lines, from the notes that gcc writes beside each object). A fault inside a function that a test never ran cannot
change what that test sees. Reading the counters for whole functions takes a fraction of a second a test, where gcov's
line by line account takes some fifteen seconds. A line that no function holds is left to the full run, as is
everything once the sources have moved on from the map.

    tests/faults/coverage.py                 builds the coverage tree and the map (build/sweep/coverage.json)
"""
import argparse
import collections
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import mutants  # noqa: E402

ROOT = mutants.ROOT
TREE = ROOT / "build" / "sweep" / "coverage"
MAP = ROOT / "build" / "sweep" / "coverage.json"


def sources_stamp(root=ROOT):
    """A digest of src/: the map's lines hold only for the sources it was made from."""
    digest = hashlib.sha1()
    for path in sorted((root / "src").rglob("*")):
        if path.is_file():
            digest.update(path.relative_to(root).as_posix().encode() + path.read_bytes())
    return digest.hexdigest()


def spans_text(spans):
    return ";".join(f"{first}-{last}" for first, last in sorted(spans))


def text_spans(text):
    return [tuple(map(int, span.split("-"))) for span in text.split(";") if span]


FUNCTION, ARCS = 0x01000000, 0x01A10000


def records(data, offset):
    """(tag, offset of its data, length) of each record of a .gcno or .gcda file from the offset on. Counters that
    are all 0 are written with a negative length and no data."""
    while offset + 8 <= len(data):
        tag, length = struct.unpack_from("<Ii", data, offset)
        yield tag, offset + 8, length
        offset += 8 + max(length, 0)


def string(data, offset):
    """A string of a .gcno file and the offset after it: its length with the NUL, then the bytes."""
    length = struct.unpack_from("<I", data, offset)[0]
    return data[offset + 4:offset + 4 + length].rstrip(b"\0").decode(errors="replace"), offset + 4 + length


def functions_of(note, root=ROOT):
    """{ident: (file of src/, first line, last line)} of the functions of a .cpp of src/ that a .gcno describes."""
    data = note.read_bytes()
    cwd, offset = string(data, 16)  # after the magic, the version, the stamp and the checksum
    found = {}
    for tag, at, _ in records(data, offset + 4):  # after the flag for blocks that never ran
        if tag != FUNCTION:
            continue
        ident = struct.unpack_from("<I", data, at)[0]
        _, at = string(data, at + 12)  # the checksums, then the name
        source, at = string(data, at + 4)  # whether it is artificial, then its file
        first, _, last = struct.unpack_from("<3I", data, at)
        try:
            name = (pathlib.Path(cwd) / source).resolve().relative_to(root).as_posix()
        except ValueError:
            continue
        if name.startswith("src/") and name.endswith(".cpp"):
            found[ident] = (name, first, last)
    return found


def ran(counts):
    """The idents of the functions that a .gcda file counts as run."""
    data = counts.read_bytes()
    out, ident = set(), None
    for tag, at, length in records(data, 16):  # after the magic, the version, the stamp and the checksum
        if tag == FUNCTION and length >= 4:
            ident = struct.unpack_from("<I", data, at)[0]
        elif tag == ARCS and length > 0 and any(data[at:at + length]):
            out.add(ident)
    return out


class Notes:
    """What each object's .gcno says of its functions, read once."""

    def __init__(self, root=ROOT):
        self.root = root
        self.known = {}

    def of(self, note):
        if note not in self.known:
            self.known[note] = functions_of(note, self.root) if note.exists() else {}
        return self.known[note]


def read_counts(folder, notes):
    """{file of src/: {(first, last) of each function run}} from the counters that one run left under `folder`."""
    found = collections.defaultdict(set)
    for counts in folder.rglob("*.gcda"):
        # The counters lie under the folder as they would in the tree, beside their notes.
        functions = notes.of(pathlib.Path("/" + counts.relative_to(folder).as_posix()).with_suffix(".gcno"))
        for ident in ran(counts) if functions else ():
            if ident in functions:
                file, first, last = functions[ident]
                found[file].add((first, last))
    return found


def checks(tree):
    """(name, argv, cwd, env) of each ctest test of the tree, and of each bot."""
    listed = subprocess.run(["ctest", "--test-dir", str(tree), "--show-only=json-v1"], capture_output=True, text=True,
                            check=True).stdout
    out = []
    for test in json.loads(listed)["tests"]:
        if "command" not in test:
            continue
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        env = dict(item.split("=", 1) for item in properties.get("ENVIRONMENT", []))
        out.append((test["name"], test["command"], properties.get("WORKING_DIRECTORY", str(tree)), env))
    for name, arguments in mutants.BOTS.items():
        profile = tree / "bot-profiles" / name
        out.append(("bot " + name, [str(tree / "playtest"), *arguments, "--profile", str(profile)], str(ROOT), {}))
    return out


def build_map(jobs, out=MAP):
    started = time.monotonic()
    if subprocess.run(["cmake", "--preset", "coverage", "--log-level=WARNING"], cwd=ROOT).returncode != 0:
        raise SystemExit("the coverage tree does not configure")
    listed = subprocess.run(["ninja", "-C", str(TREE), "-t", "targets", "all"], capture_output=True, text=True).stdout
    # What the tests and the bots run; the benchmarks are left unbuilt.
    programs = {m.group(1) for m in re.finditer(r"^(\w+_tests): CXX_EXECUTABLE_LINKER", listed, re.M)}
    targets = sorted(programs) + ["roadblade", "playtest"]
    command = ["cmake", "--build", str(TREE), "--parallel", str(jobs), "--target", *targets]
    if subprocess.run(command, cwd=ROOT).returncode != 0:
        raise SystemExit("the coverage tree does not build")
    built = time.monotonic()
    stamp = sources_stamp()
    runs = TREE / "runs"
    shutil.rmtree(runs, ignore_errors=True)
    listed = checks(TREE)

    def one(index):
        name, argv, cwd, env = listed[index]
        folder = runs / str(index)
        folder.mkdir(parents=True)
        if name.startswith("bot "):
            shutil.rmtree(TREE / "bot-profiles" / name[4:], ignore_errors=True)
        environment = dict(os.environ, **env, GCOV_PREFIX=str(folder), GCOV_PREFIX_STRIP="0")
        try:
            done = subprocess.run(argv, cwd=cwd, env=environment, capture_output=True, timeout=1800)
            passed = done.returncode in (0, 77)
        except subprocess.TimeoutExpired:
            passed = False
        found = read_counts(folder, notes)
        shutil.rmtree(folder, ignore_errors=True)
        return name, passed, found

    entries, failing, notes = {}, [], Notes()
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for done, (name, passed, found) in enumerate(pool.map(one, range(len(listed))), 1):
            if not passed:
                failing.append(name)
            entries[name] = {file: spans_text(spans) for file, spans in sorted(found.items())}
            if done % 50 == 0 or done == len(listed):
                print(f"[{done}/{len(listed)}] {time.monotonic() - built:.0f} s", flush=True)
    every = collections.defaultdict(set)
    for note in TREE.rglob("*.gcno"):
        for file, first, last in notes.of(note).values():
            every[file].add((first, last))
    result = {"sources": stamp, "functions": {file: spans_text(spans) for file, spans in sorted(every.items())},
              "checks": entries}
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(result, separators=(",", ":")))
    print(f"{len(listed)} checks; built in {built - started:.0f} s, run and read in {time.monotonic() - built:.0f} s; "
          f"{out} is {out.stat().st_size / 1e6:.1f} MB", flush=True)
    if failing:
        print("these failed in the coverage build, and are in the map all the same: " + ", ".join(failing))


class Coverage:
    """The map, read: which checks reach a line."""

    def __init__(self, data):
        self.functions = {file: text_spans(text) for file, text in data["functions"].items()}
        self.reach = collections.defaultdict(dict)  # file -> check -> the functions of the file that it ran
        for check, files in data["checks"].items():
            for file, spans in files.items():
                self.reach[file][check] = set(text_spans(spans))

    @classmethod
    def load(cls, path=MAP, root=ROOT):
        """The map, or None with the reason when there is none or it was made from other sources."""
        if not path.exists():
            return None, f"no coverage map at {path}: tests/faults/coverage.py makes it"
        data = json.loads(path.read_text())
        if data["sources"] != sources_stamp(root):
            return None, "src/ has changed since the coverage map was made: tests/faults/coverage.py makes it again"
        return cls(data), None

    def checks(self, file, line):
        """The names of the tests and bots that ran a function holding the line (a lambda and the function around it
        both), or None when no function holds it, such as a constant of the file: the map cannot say."""
        around = {span for span in self.functions.get(file, ()) if span[0] <= line <= span[1]}
        if not around:
            return None
        return {check for check, spans in self.reach[file].items() if spans & around}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--jobs", type=int, default=3, help="builds and runs at once (default: 3)")
    options = parser.parse_args()
    build_map(options.jobs)


if __name__ == "__main__":
    main()
