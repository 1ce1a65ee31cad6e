"""Runs one generator script, and tells the build which library modules it used."""
import argparse
import runpy
import sys
from pathlib import Path

from lib import output

ART = Path(__file__).resolve().parent


def write_stamp(stamp):
    files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    used = sorted(file for file in files if file and ART in Path(file).resolve().parents)
    rule = [f"{stamp}:", *used]
    stamp.parent.mkdir(parents=True, exist_ok=True)
    Path(f"{stamp}.d").write_text(" ".join(word.replace(" ", "\\ ") for word in rule) + "\n")
    stamp.touch()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("script")
    parser.add_argument("--out", type=Path, default=output.root, help="the folder that receives the art")
    parser.add_argument("--stamp", type=Path, help="a file to touch on success, with its dependencies beside it")
    arguments = parser.parse_args()
    output.root = arguments.out
    runpy.run_path(arguments.script, run_name="__main__")
    if arguments.stamp:
        write_stamp(arguments.stamp)


main()
