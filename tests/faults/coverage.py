"""Which test reaches which line of the game's code, so that the sweep runs only the tests that can see a fault.

A build of its own (the `coverage` preset, with gcov's counters) runs each ctest test alone, and each bot, each with
its counters written to a folder of its own; gcov then reads out the lines and functions that it ran. The map keeps,
for each .cpp of src/, the lines that anything can run and, for each test and bot, the lines and the functions that
it ran. A fault on a line that a test never ran cannot change what that test sees; a line that no test and no bot
reaches is left to the full run, as is everything once the sources have moved on from the map.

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


def ranges(numbers):
    """Sorted numbers as a short text: 3-7,9,12-13."""
    out, numbers = [], sorted(set(numbers))
    k = 0
    while k < len(numbers):
        end = k
        while end + 1 < len(numbers) and numbers[end + 1] == numbers[end] + 1:
            end += 1
        out.append(str(numbers[k]) if end == k else f"{numbers[k]}-{numbers[end]}")
        k = end + 1
    return ",".join(out)


def unranges(text):
    numbers = set()
    for part in filter(None, text.split(",")):
        low, _, high = part.partition("-")
        numbers.update(range(int(low), int(high or low) + 1))
    return numbers


def spans_text(spans):
    return ";".join(f"{first}-{last}" for first, last in sorted(spans))


def text_spans(text):
    return [tuple(map(int, span.split("-"))) for span in text.split(";") if span]


ARCS = 0x01A10000


def touched(counts):
    """Whether a .gcda file counts any run at all. Its records are (tag, length, data); gcc writes a record of
    counters that are all 0 with a negative length and no data, so an object that never ran is quickly told."""
    data = counts.read_bytes()
    offset = 16  # magic, version, stamp, checksum
    while offset + 8 <= len(data):
        tag, length = struct.unpack_from("<Ii", data, offset)
        offset += 8
        if length > 0:
            if tag == ARCS and any(data[offset:offset + length]):
                return True
            offset += length
    return False


def gcov(names, cwd, root=ROOT):
    """{file of src/: ({line: count}, {(first, last): count})} of what gcov reads from these notes or counters."""
    found = collections.defaultdict(lambda: (collections.Counter(), collections.Counter()))
    for start in range(0, len(names), 200):
        done = subprocess.run(["gcov", "--json-format", "--stdout", *names[start:start + 200]], cwd=cwd,
                              capture_output=True, text=True, errors="replace")
        for line in done.stdout.splitlines():
            if not line.startswith("{"):
                continue
            for entry in json.loads(line)["files"]:
                try:
                    name = pathlib.Path(entry["file"]).resolve().relative_to(root).as_posix()
                except ValueError:
                    continue
                if not (name.startswith("src/") and name.endswith(".cpp")):
                    continue
                lines, functions = found[name]
                for item in entry["lines"]:
                    lines[item["line_number"]] += item["count"]
                for function in entry["functions"]:
                    functions[(function["start_line"], function["end_line"])] += function["execution_count"]
    return found


def read_counts(folder, root=ROOT):
    """{file: (lines run, {(first, last) of each function run})} from the counters that one run left under
    `folder`."""
    names = []
    for counts in folder.rglob("*.gcda"):
        if not touched(counts):
            continue
        # The counters lie under the folder as they would in the tree; gcov wants its notes beside them.
        note = pathlib.Path("/" + counts.relative_to(folder).as_posix()).with_suffix(".gcno")
        beside = counts.with_suffix(".gcno")
        if note.exists() and not beside.exists():
            beside.symlink_to(note)
        names.append(str(counts))
    return {file: ({line for line, count in lines.items() if count},
                   {span for span, count in functions.items() if count})
            for file, (lines, functions) in gcov(sorted(names), folder, root).items()}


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
        found = read_counts(folder)
        shutil.rmtree(folder, ignore_errors=True)
        return name, passed, found

    entries, failing = {}, []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for done, (name, passed, found) in enumerate(pool.map(one, range(len(listed))), 1):
            if not passed:
                failing.append(name)
            entries[name] = {file: [ranges(run), spans_text(functions)] for file, (run, functions) in found.items()
                             if run}
            if done % 50 == 0 or done == len(listed):
                print(f"[{done}/{len(listed)}] {time.monotonic() - built:.0f} s", flush=True)
    # What can run at all, from the notes alone.
    every = gcov(sorted(str(note) for note in TREE.rglob("*.gcno")), TREE)
    result = {"sources": stamp, "lines": {file: ranges(lines) for file, (lines, _) in sorted(every.items())},
              "functions": {file: spans_text(spans) for file, (_, spans) in sorted(every.items())}, "checks": entries}
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(result, separators=(",", ":")))
    print(f"{len(listed)} checks; built in {built - started:.0f} s, run and read in {time.monotonic() - built:.0f} s; "
          f"{out} is {out.stat().st_size / 1e6:.1f} MB", flush=True)
    if failing:
        print("these failed in the coverage build, and are in the map all the same: " + ", ".join(failing))


class Coverage:
    """The map, read: which checks reach a line."""

    def __init__(self, data):
        self.lines = {file: unranges(text) for file, text in data["lines"].items()}
        self.functions = {file: text_spans(text) for file, text in data["functions"].items()}
        self.reach = collections.defaultdict(dict)  # file -> check -> (lines, functions)
        for check, files in data["checks"].items():
            for file, (run, functions) in files.items():
                self.reach[file][check] = (unranges(run), text_spans(functions))

    @classmethod
    def load(cls, path=MAP, root=ROOT):
        """The map, or None with the reason when there is none or it was made from other sources."""
        if not path.exists():
            return None, f"no coverage map at {path}: tests/faults/coverage.py makes it"
        data = json.loads(path.read_text())
        if data["sources"] != sources_stamp(root):
            return None, "src/ has changed since the coverage map was made: tests/faults/coverage.py makes it again"
        return cls(data), None

    def checks(self, file, line, whole_function=False):
        """The names of the tests and bots that reach the line, or None when the map cannot say: outside every
        function, such as a constant of the file. A line that gcov does not count (the rest of a statement begun
        above, a declaration) goes by the functions around it, as does a function's whole body."""
        if line in self.lines.get(file, ()) and not whole_function:
            return {check for check, (run, _) in self.reach[file].items() if line in run}
        if not any(first <= line <= last for first, last in self.functions.get(file, ())):
            return None
        return {check for check, (_, spans) in self.reach[file].items()
                if any(first <= line <= last for first, last in spans)}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--jobs", type=int, default=3, help="builds and runs at once (default: 3)")
    options = parser.parse_args()
    build_map(options.jobs)


if __name__ == "__main__":
    main()
