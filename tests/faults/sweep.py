#!/usr/bin/env python3
"""Makes faults mechanically in the game's sources, one at a time, and writes down what catches each.

The faults are those of faultmaker.py (a comparison flipped, && and || swapped, a condition negated, a call dropped,
a return taken early, a number off by one or made 0, a function's body emptied), in the .cpp files of the given
folders of src/. Each is made in a scratch copy of the tree that has its own build, one copy a worker; the working
tree is never touched. A fault is built; then the tests of its own folder run (stopping at the first failure), then
the rest of ctest, then the bots. Where coverage.py's map says which tests and bots reach the fault's line, only those
run.

The table is a journal: a row is added as each fault ends, and a run that is started again with the same arguments
goes on where it stopped. tests/faults/triage.md lists the surviving faults that change nothing a player, a save or
a data file could see; the summary counts them apart.

    tests/faults/sweep.py src/ride                      every fault of a folder
    tests/faults/sweep.py --sample 600 --seed 1         600 faults spread over src/ in proportion to its code
    tests/faults/sweep.py --again survived              the survivors of the table again, after new tests
    tests/faults/sweep.py --summary                     per folder: made, caught, survived, unobservable
    tests/faults/sweep.py --changed main                only the lines changed since main
"""
import argparse
import collections
import concurrent.futures
import hashlib
import json
import os
import pathlib
import queue
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import coverage  # noqa: E402
import faultmaker  # noqa: E402
import mutants  # noqa: E402

ROOT = mutants.ROOT
TRIAGE = pathlib.Path(__file__).resolve().parent / "triage.md"
COLUMNS = ["file", "line", "col", "fault", "old", "new", "outcome", "earlier", "seconds", "context", "nth"]
NOT_BUILT = "does not build"
SURVIVED = "survived"
# Quickest first: the first that fails is the one named.
BOTS = ["tour", "tutorial-resume", "ride", "ride-card", "monkey", "first-launch", "career"]


def escape(value):
    return str(value).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def unescape(value):
    return re.sub(r"\\(.)", lambda m: {"t": "\t", "n": "\n"}.get(m.group(1), m.group(1)), value)


class Table:
    """The journal: one tab-separated row for each fault that has been tried."""

    def __init__(self, path):
        self.path = path
        self.lock = threading.Lock()
        self.rows = {}  # by the fault's key
        if path.exists():
            lines = path.read_text().splitlines()
            for line in lines[1:]:
                fields = [unescape(field) for field in line.split("\t")]
                if len(fields) != len(COLUMNS):
                    continue  # a row cut short when a run was killed
                row = dict(zip(COLUMNS, fields))
                self.rows[self.fault(row).key()] = row

    @staticmethod
    def fault(row):
        return faultmaker.Fault(row["file"], int(row["line"]), int(row["col"]), row["fault"], row["old"], row["new"],
                                row["context"], int(row["nth"]))

    def add(self, fault, outcome, seconds, earlier=""):
        row = {"file": fault.file, "line": fault.line, "col": fault.col, "fault": fault.kind, "old": fault.old,
               "new": fault.new, "outcome": outcome, "earlier": earlier, "seconds": f"{seconds:.0f}",
               "context": fault.context, "nth": fault.nth}
        with self.lock:
            replaced = fault.key() in self.rows
            self.rows[fault.key()] = {name: str(value) for name, value in row.items()}
            if replaced or not self.path.exists():
                self.rewrite()
            else:
                with self.path.open("a") as out:
                    out.write("\t".join(escape(row[name]) for name in COLUMNS) + "\n")

    def rewrite(self):
        self.path.parent.mkdir(parents=True, exist_ok=True)
        temporary = self.path.with_suffix(".new")
        with temporary.open("w") as out:
            out.write("\t".join(COLUMNS) + "\n")
            for row in self.rows.values():
                out.write("\t".join(escape(row[name]) for name in COLUMNS) + "\n")
        temporary.replace(self.path)


def triaged():
    """The faults judged to change nothing that can be seen, with the reason; a line of the file judges the same edit
    wherever it falls on that line of code."""
    entries = {}
    if not TRIAGE.exists():
        return entries
    pattern = re.compile(r"^- `([^`]+)` ([\w+-]+) `([^`]*)` → `([^`]*)` in `([^`]+)`: (.+)$")
    for line in TRIAGE.read_text().splitlines():
        match = pattern.match(line)
        if match:
            file, kind, old, new, context, why = match.groups()
            entries[(file, kind, unescape(old), unescape(new), context)] = why
    return entries


WHOLE_BODY = "{…}"  # how triage.md writes an emptied body, which would not fit on its line


def judged_key(row):
    """What triage.md's lines are matched on: the file, the kind, the edit and the line of code."""
    old = WHOLE_BODY if row["fault"] == "empty-body" else escape(row["old"])
    return row["file"], row["fault"], unescape(old), row["new"], row["context"]


def folder(file):
    return file.split("/")[1]


def code_lines(path):
    return sum(1 for line in path.read_text().splitlines() if line.strip() and not line.strip().startswith("//"))


def choose(paths, sample, seed):
    """All faults of the .cpp files under the paths, or a sample spread over src/'s folders by their code."""
    by_folder = collections.defaultdict(list)
    weight = collections.Counter()
    for path in paths:
        path = (ROOT / path).resolve()
        files = [path] if path.is_file() else sorted(path.rglob("*.cpp"))
        for file in files:
            name = file.relative_to(ROOT).as_posix()
            if not name.startswith("src/") or not name.endswith(".cpp"):
                continue
            by_folder[folder(name)] += faultmaker.faults(name, file.read_text())
            weight[folder(name)] += code_lines(file)
    if sample is None:
        return [fault for faults in by_folder.values() for fault in faults]
    total = sum(weight.values())
    shares = {name: sample * lines / total for name, lines in weight.items()}
    counts = {name: int(share) for name, share in shares.items()}
    for name in sorted(shares, key=lambda n: counts[n] - shares[n])[:sample - sum(counts.values())]:
        counts[name] += 1  # the largest remainders

    def rank(fault):  # stable while the rest of the file changes
        return hashlib.sha1(repr((seed, fault.key())).encode()).hexdigest()

    chosen = []
    for name, faults in sorted(by_folder.items()):
        kinds = collections.defaultdict(list)
        for fault in faults:
            kinds[fault.kind].append(fault)
        order = sorted(faultmaker.KINDS, key=lambda kind: hashlib.sha1(repr((seed, name, kind)).encode()).digest())
        lists = [sorted(kinds[kind], key=rank) for kind in order if kinds[kind]]
        picked = []
        while len(picked) < counts[name] and any(lists):
            for faults_of_kind in lists:  # each kind in turn, so that all are tried
                if faults_of_kind and len(picked) < counts[name]:
                    picked.append(faults_of_kind.pop(0))
        chosen += picked
    return sorted(chosen, key=rank)


def run(command, cwd, timeout, env=None):
    """(True, output) when the command ends well; else (False, output). A command that hangs is killed whole."""
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                               errors="replace", start_new_session=True, env=env)
    try:
        output, _ = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        return False, f"no end within {timeout} s"
    return process.returncode == 0, output


def last_line(output):
    lines = [line.strip() for line in output.splitlines() if line.strip() and not line.startswith("{")]
    return lines[-1][:120] if lines else "no output"


class Programs:
    """Runs commands a few at a time; the first that fails stops the others."""

    def __init__(self, jobs, logs):
        self.jobs = jobs
        self.logs = logs

    def first_failure(self, commands, timeout):
        """(name, output) of the first command that fails, or None. `commands` is a list of (name, argv, cwd)."""
        self.logs.mkdir(parents=True, exist_ok=True)
        pending, running, failure = list(commands), {}, None
        try:
            while (pending or running) and not failure:
                while pending and len(running) < self.jobs:
                    name, argv, cwd = pending.pop(0)
                    log = (self.logs / re.sub(r"\W", "_", name)).with_suffix(".log")
                    with log.open("w") as out:
                        process = subprocess.Popen(argv, cwd=cwd, stdout=out, stderr=subprocess.STDOUT,
                                                   start_new_session=True)
                    running[name] = (process, log, time.monotonic())
                time.sleep(0.1)
                for name, (process, log, began) in list(running.items()):
                    late = time.monotonic() - began > timeout
                    if process.poll() is None and not late:
                        continue
                    del running[name]
                    if late:
                        os.killpg(process.pid, signal.SIGKILL)
                        process.wait()
                        failure = (name, f"no end within {timeout} s")
                    elif process.returncode != 0:
                        failure = (name, log.read_text(errors="replace"))
                    if failure:
                        break
        finally:
            for process, _, _ in running.values():
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        return failure


class Worker:
    def __init__(self, tree, jobs, skip, reach=None):
        self.tree = tree
        self.jobs = jobs
        self.skip = ["-E", skip] if skip else []
        self.reach = reach  # the coverage map, or None for every test and bot
        self.programs = Programs(jobs, tree / "build" / "sweep-logs")
        # A fault's object file would only crowd the cache that the checkouts share.
        self.env = dict(os.environ, CCACHE_READONLY="1")

    def build(self, targets=()):
        command = ["cmake", "--build", str(self.tree / "build"), "--parallel", str(self.jobs)]
        ok, output = run(command + (["--target", *targets] if targets else []), self.tree, 1200, self.env)
        return ok, output

    def sources_stamp(self):
        digest = hashlib.sha1()
        for path in sorted(p for p in self.tree.rglob("*") if "build" not in p.relative_to(self.tree).parts[:1]):
            name = path.relative_to(self.tree).as_posix()
            # The sweep's own files and the docs have no say in whether the game passes.
            if path.is_file() and not name.startswith(("build/", "tests/faults/", "docs/")):
                digest.update(name.encode() + path.read_bytes())
        return digest.hexdigest()

    def prepare(self):
        mutants.copy_tree(self.tree)
        ok, output = run(["cmake", "--preset", "release", "--log-level=WARNING"], self.tree, 600)
        if ok:
            ok, output = self.build()
        if not ok:
            raise SystemExit(f"{self.tree} does not build unbroken:\n{output[-3000:]}")
        ok, output = run(["ctest", "--test-dir", "build", "--show-only=json-v1"], self.tree, 600)
        self.tests = json.loads(output)["tests"]
        # What the tests and bots run; the benchmarks are left unbuilt.
        programs = {pathlib.Path(test["command"][0]).name for test in self.tests}
        self.targets = sorted(name for name in programs if name.endswith("_tests")) + ["playtest"]
        stamp = self.tree / "build" / "sweep-unbroken.stamp"
        sources = self.sources_stamp()
        if not stamp.exists() or stamp.read_text() != sources:
            outcome = self.ctest() or self.bots()
            if outcome:
                raise SystemExit(f"{self.tree}: the unbroken game already fails ({outcome}), so nothing can be learnt")
            stamp.write_text(sources)

    def ctest(self, *selection):
        command = ["ctest", "--test-dir", "build", "--parallel", str(self.jobs), "--stop-on-failure", *self.skip,
                   *selection]
        for _ in range(2):
            ok, output = run(command, self.tree, 900)
            if ok:
                return None
            failed = re.findall(r"^\s*\d+ - (.+?) \(\w[^)]*\)\s*$", output, re.M)
            if not failed:
                return "ctest: " + last_line(output)
            name = failed[0].strip()
            # A test that fails once and then passes is the busy machine's doing, not the fault's: all again.
            again, _ = run(["ctest", "--test-dir", "build", "-R", "^" + re.escape(name) + "$"], self.tree, 900)
            if not again:
                return f"ctest: {name}"
        return f"ctest: {name} (flaky)"

    def rest(self, label):
        """The tests of the other folders. Each test program runs whole, which is quicker than ctest's one process
        a test; a failure is then tried again alone, as ctest runs it. The engine's tests link only the engine."""
        programs, others = {}, []
        for test in self.tests:
            labels = next((p["value"] for p in test["properties"] if p["name"] == "LABELS"), [])
            if label in labels or ("engine" in labels and label != "engine"):
                continue
            command = test["command"]
            cwd = next((p["value"] for p in test["properties"] if p["name"] == "WORKING_DIRECTORY"), self.tree)
            if command[0].endswith("_tests") and command[1].startswith("--gtest_filter="):
                programs[command[0]] = (pathlib.Path(command[0]).name,
                                        [command[0], "--gtest_brief=1", "--gtest_fail_fast", *command[2:]], cwd)
            elif not (self.skip and re.search(self.skip[1], test["name"])):
                others.append(test["name"])
        order = sorted(programs.values(), key=lambda c: -pathlib.Path(c[1][0]).stat().st_size)
        failure = self.programs.first_failure(order, 600)
        if failure:
            name, output = failure
            failed = re.findall(r"^\[  FAILED  \] (\S+)", output, re.M)
            command = programs[next(p for p in programs if pathlib.Path(p).name == name)]
            if failed:
                again, _ = run([command[1][0], f"--gtest_filter={failed[0]}", *command[1][3:]], command[2], 600)
                if not again:
                    return f"ctest: {failed[0]}"
            # Not the same alone: let ctest judge, one process a test.
            return self.ctest("-LE", f"^{label}$")
        if others:
            return self.ctest("-R", "^(" + "|".join(re.escape(name) for name in others) + ")$")
        return None

    def bots(self, names=BOTS):
        commands = []
        for name in [name for name in BOTS if name in names]:
            profile = self.tree / "build" / "sweep-profiles" / name
            shutil.rmtree(profile, ignore_errors=True)
            commands.append((name, [str(self.tree / "build" / "playtest"), *mutants.BOTS[name], "--profile",
                                    str(profile)], self.tree))
        failure = self.programs.first_failure(commands, 600)
        return f"bot {failure[0]}: {last_line(failure[1])}" if failure else None

    def selected(self, names, label):
        """The tests of these names, each program run once over those of its own; a failure is tried again alone."""
        programs, others = collections.defaultdict(list), []
        for test in self.tests:
            if test["name"] not in names or (self.skip and re.search(self.skip[1], test["name"])):
                continue
            command = test["command"]
            if command[0].endswith("_tests") and command[1].startswith("--gtest_filter="):
                programs[command[0]].append(test)
            else:
                others.append(test["name"])
        commands = []
        for program, tests in sorted(programs.items(), key=lambda item: -len(item[1])):
            cases = ":".join(test["command"][1].split("=", 1)[1] for test in tests)
            cwd = next((p["value"] for p in tests[0]["properties"] if p["name"] == "WORKING_DIRECTORY"), self.tree)
            commands.append((pathlib.Path(program).name, [program, "--gtest_brief=1", "--gtest_fail_fast",
                                                          "--gtest_filter=" + cases, *tests[0]["command"][2:]], cwd))
        failure = self.programs.first_failure(commands, 600)
        if failure:
            name, output = failure
            failed = re.findall(r"^\[  FAILED  \] (\S+)", output, re.M)
            argv, cwd = next((argv, cwd) for program, argv, cwd in commands if program == name)
            if failed:
                again, _ = run([argv[0], f"--gtest_filter={failed[0]}", *argv[4:]], cwd, 600)
                if not again:
                    return f"ctest: {failed[0]}"
            # Not the same alone: let ctest judge the same tests, one process a test.
            everything = [test["name"] for tests in programs.values() for test in tests] + others
            return self.ctest("-R", "^(" + "|".join(re.escape(name) for name in everything) + ")$")
        if others:
            return self.ctest("-R", "^(" + "|".join(re.escape(name) for name in others) + ")$")
        return None

    def checks(self, fault):
        """What catches the fault in the built tree, or None."""
        reached = self.reach.checks(fault.file, fault.line) if self.reach else None
        if reached is not None:
            return self.reached_checks(fault, reached)
        label = folder(fault.file)
        target = "roadblade" if fault.file == "src/app/main.cpp" else f"{label}_tests"
        ok, _ = self.build([target])
        if not ok:
            return NOT_BUILT
        outcome = self.ctest("-L", f"^{label}$")
        if outcome:
            return outcome
        ok, _ = self.build(self.targets)
        if not ok:
            return NOT_BUILT
        return self.rest(label) or self.bots()

    def reached_checks(self, fault, reached):
        """Only the tests whose coverage reaches the fault's line, then only the bots that reach it."""
        label = folder(fault.file)
        tests = {name for name in reached if not name.startswith("bot ")}
        bots = {name[4:] for name in reached if name.startswith("bot ")}
        programs = {pathlib.Path(test["command"][0]).name for test in self.tests if test["name"] in tests}
        targets = sorted(name for name in programs if name.endswith("_tests"))
        if bots:
            targets.append("playtest")
        elif not targets:  # the folder's tests build the file even when they never run it
            targets.append("roadblade" if fault.file == "src/app/main.cpp" else f"{label}_tests")
        if any(not name.endswith("_tests") for name in programs):
            targets += ["roadblade"]
        ok, _ = self.build(sorted(set(targets)))
        if not ok:
            return NOT_BUILT
        return (self.selected(tests, label) if tests else None) or (self.bots(bots) if bots else None)

    def tryout(self, fault):
        path = self.tree / fault.file
        original = path.read_text()
        changed = faultmaker.apply(original, fault)
        if changed is None:
            return "gone: the file no longer has this place"
        path.write_text(changed)
        try:
            return self.checks(fault) or SURVIVED
        finally:
            path.write_text(original)


def changed_lines(revision):
    """{file: lines} of the .cpp files of src/ as they stand, for each line that differs from the revision; where
    lines were only taken out, the lines on either side."""
    diff = subprocess.run(["git", "diff", "-U0", revision, "--", "src"], cwd=ROOT, capture_output=True, text=True,
                          check=True).stdout
    lines, file = collections.defaultdict(set), None
    for line in diff.splitlines():
        if line.startswith("+++ "):
            file = line[6:] if line.startswith("+++ b/") and line.endswith(".cpp") else None
        elif line.startswith("@@") and file:
            start, _, count = re.match(r"@@ -\S+ \+(\d+)(,(\d+))? @@", line).groups()
            start, count = int(start), int(count if count is not None else 1)
            lines[file].update(range(start, start + count) if count else (start, start + 1))
    return dict(lines)


def touches(fault, changed):
    """Whether the change touches the fault's text: its line, or for a whole body any line of it."""
    lines = changed.get(fault.file, set())
    return any(line in lines for line in range(fault.line, fault.line + fault.old.count("\n") + 1))


def summary(table, out=sys.stdout):
    judged = triaged()
    counts = collections.defaultdict(collections.Counter)
    for row in table.rows.values():
        name = folder(row["file"])
        for when, outcome in (("before", row["earlier"] or row["outcome"]), ("after", row["outcome"])):
            if outcome == NOT_BUILT or outcome.startswith("gone"):
                counts[name][when + " not built"] += 1
                continue
            counts[name][when + " made"] += 1
            if outcome == SURVIVED:
                unobservable = judged_key(row) in judged
                counts[name][when + (" unobservable" if unobservable else " survived")] += 1
            else:
                counts[name][when + " caught"] += 1
    heads = ["made", "caught", "survived", "unobservable"]
    print(f"{'folder':<14}{'not built':>10}  " + "  ".join(f"{h:>12}" for h in heads) + "   (before -> after)",
          file=out)
    total = collections.Counter()
    for name in sorted(counts):
        total.update(counts[name])
        cells = [f"{counts[name]['before ' + h]:>5} ->{counts[name]['after ' + h]:>4}" for h in heads]
        print(f"{name:<14}{counts[name]['after not built']:>10}  " + "  ".join(cells), file=out)
    cells = [f"{total['before ' + h]:>5} ->{total['after ' + h]:>4}" for h in heads]
    print(f"{'all':<14}{total['after not built']:>10}  " + "  ".join(cells), file=out)


def survivors(table, marked):
    """The survivors that no one has judged yet, grouped by folder; the marks added to the lines of `marked` kept."""
    kept = marked.read_text().splitlines() if marked.exists() else []
    judged = triaged()
    groups = collections.defaultdict(list)
    for row in table.rows.values():
        if row["outcome"] == SURVIVED and judged_key(row) not in judged:
            groups[folder(row["file"])].append(row)
    lines = ["# Survivors of the fault sweep still to be judged, by folder",
             "",
             "Whoever takes a group adds a mark to the end of its lines (such as `  << NAME`); the sweep keeps marks",
             "when it writes this file again. A survivor is judged when a test catches it or triage.md explains it.",
             ""]
    for name in sorted(groups):
        lines.append(f"## {name} ({len(groups[name])})")
        for row in sorted(groups[name], key=lambda r: (r["file"], int(r["line"]))):
            line = (f"- {row['file']}:{row['line']} {row['fault']} `{escape(judged_key(row)[2])[:80]}` → "
                    f"`{escape(row['new'])[:80]}` in `{row['context'][:100]}`")
            lines.append(next((mark for mark in kept if mark.startswith(line)), line))
        lines.append("")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("paths", nargs="*", default=["src"], help="folders or .cpp files under src/ (default: src)")
    parser.add_argument("--sample", type=int, help="this many faults, spread over the folders by their code")
    parser.add_argument("--seed", type=int, default=1, help="which sample (default: 1)")
    parser.add_argument("--workers", type=int, default=max(1, (os.cpu_count() or 2) // 3),
                        help="scratch copies that run at once (default: a third of the cores)")
    parser.add_argument("--jobs", type=int, default=2, help="build and test jobs in each copy (default: 2)")
    parser.add_argument("--scratch", type=pathlib.Path, default=ROOT / "build" / "sweep",
                        help="where the copies are built (default: build/sweep)")
    parser.add_argument("--table", type=pathlib.Path, help="the journal (default: table.tsv in the scratch folder)")
    parser.add_argument("--skip", metavar="REGEX", help="ctest's tests of these names are not run (ctest -E)")
    parser.add_argument("--again", metavar="OUTCOME", help="try again the rows of the table whose outcome starts so")
    parser.add_argument("--summary", action="store_true", help="print the counts of the table, run nothing")
    parser.add_argument("--survivors", type=pathlib.Path, help="also write the untriaged survivors to this file")
    parser.add_argument("--kinds", help="only faults of these kinds, separated by commas (such as empty-body)")
    parser.add_argument("--changed", metavar="REV", help="only faults in the lines changed since this revision")
    parser.add_argument("--every-check", action="store_true",
                        help="every test and bot for each fault, even where the coverage map says what reaches it")
    parser.add_argument("--list", action="store_true", help="print the faults that would be tried, run nothing")
    parser.add_argument("--coverage", type=pathlib.Path, default=coverage.MAP,
                        help="the map of what each test reaches (default: build/sweep/coverage.json)")
    options = parser.parse_args()

    table = Table((options.table or options.scratch / "table.tsv").resolve())
    if options.summary:
        summary(table)
        if options.survivors:
            options.survivors.write_text(survivors(table, options.survivors))
        return

    if options.again:
        judged = triaged()  # nothing that can be seen changes there, so no new test can catch them
        todo = [Table.fault(row) for row in table.rows.values()
                if row["outcome"].startswith(options.again) and judged_key(row) not in judged]
        earlier = {Table.fault(row).key(): row["earlier"] or row["outcome"] for row in table.rows.values()}
    else:
        changed = changed_lines(options.changed) if options.changed else None
        paths = options.paths if changed is None or options.paths != ["src"] else sorted(changed)
        todo = [fault for fault in choose(paths, options.sample, options.seed) if fault.key() not in table.rows
                and (not options.kinds or fault.kind in options.kinds.split(","))
                and (changed is None or touches(fault, changed))]
        earlier = {}
    if options.list:
        for fault in todo:
            print(f"{fault.file}:{fault.line} {fault.kind} {escape(fault.old)[:60]!r} -> {escape(fault.new)[:60]!r}")
        return
    print(f"{len(todo)} faults to try, {len(table.rows)} in the table already", flush=True)
    if not todo:
        summary(table)
        return

    reach = None
    if not options.every_check:
        reach, why = coverage.Coverage.load(options.coverage.resolve())
        if not reach:
            print(f"every test and bot for each fault: {why}", flush=True)

    pending = queue.Queue()
    for fault in todo:
        pending.put(fault)
    started = time.monotonic()
    done = [0]
    progress = threading.Lock()

    def work(index):
        worker = Worker(options.scratch.resolve() / f"copy{index}", options.jobs, options.skip, reach)
        worker.prepare()
        while True:
            try:
                fault = pending.get_nowait()
            except queue.Empty:
                return
            began = time.monotonic()
            outcome = worker.tryout(fault)
            table.add(fault, outcome, time.monotonic() - began, earlier.get(fault.key(), ""))
            with progress:
                done[0] += 1
                rate = done[0] / (time.monotonic() - started) * 60
                print(f"[{done[0]}/{len(todo)} {rate:.1f}/min] {fault.file}:{fault.line} {fault.kind} "
                      f"{escape(fault.old)[:40]!r} -> {escape(fault.new)[:40]!r}: {outcome}", flush=True)
            if options.survivors:
                with table.lock:
                    options.survivors.write_text(survivors(table, options.survivors))

    with concurrent.futures.ThreadPoolExecutor(max_workers=options.workers) as pool:
        for future in [pool.submit(work, index) for index in range(options.workers)]:
            future.result()
    minutes = (time.monotonic() - started) / 60
    print(f"{done[0]} faults in {minutes:.1f} min at {options.workers} workers", flush=True)
    summary(table)


if __name__ == "__main__":
    main()
