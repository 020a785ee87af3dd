#!/usr/bin/env python3
"""Checks that no include runs uphill: every #include "..." in src/ names a
file of its own folder or of a folder that docs/ARCHITECTURE.md's floor table
lets that folder use, and that the table itself only points downstairs.

The table sits between the lines <!-- floors --> and <!-- /floors --> of
docs/ARCHITECTURE.md; each row reads
    | floor | `src/folder` | what it holds | `src/other`, `src/third` |
with "-" in the last column for a folder that uses none. A folder missing
from the table, an include of a file in two folders, or an include of a folder
not listed in its row's last column fails the check.

usage: check-floors.py [--help]
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "docs", "ARCHITECTURE.md")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
FOLDER = re.compile(r"`(src(?:/[\w.-]+)+)`")


def read_table():
    text = open(TABLE, encoding="utf-8").read()
    match = re.search(r"<!-- floors -->(.*?)<!-- /floors -->", text, re.S)
    if not match:
        sys.exit("check-floors: %s has no <!-- floors --> table" % TABLE)
    floors, uses = {}, {}
    for line in match.group(1).splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) < 4 or not cells[0].isdigit():
            continue
        folder = FOLDER.search(cells[1])
        if not folder:
            sys.exit("check-floors: a row of the floor table names no folder: " + line)
        floors[folder.group(1)] = int(cells[0])
        uses[folder.group(1)] = set(FOLDER.findall(cells[-1]))
    return floors, uses


def source_folders():
    """Every folder of src/ holding C++ files, and which folders hold each file name."""
    holders = {}
    for folder, _, names in os.walk(os.path.join(ROOT, "src")):
        for name in names:
            if name.endswith((".h", ".cpp")):
                holders.setdefault(name, set()).add(os.path.relpath(folder, ROOT))
    return holders


def main():
    if len(sys.argv) > 1:
        print(__doc__.strip())
        return 0 if sys.argv[1] in ("--help", "-h") else 2
    floors, uses = read_table()
    holders = source_folders()
    problems = []
    for folder, used in sorted(uses.items()):
        for other in sorted(used):
            if other not in floors:
                problems.append("the table lets %s use %s, which it does not list" % (folder, other))
            elif floors[other] >= floors[folder]:
                problems.append("the table lets %s (floor %d) use %s (floor %d): uphill or level"
                                % (folder, floors[folder], other, floors[other]))
    folders = sorted({folder for places in holders.values() for folder in places})
    for folder in folders:
        if folder not in floors:
            problems.append("%s holds sources but has no row in the floor table" % folder)
            continue
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            path = os.path.join(ROOT, folder, name)
            if not name.endswith((".h", ".cpp")) or not os.path.isfile(path):
                continue
            for number, line in enumerate(open(path, encoding="utf-8", errors="replace"), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = os.path.basename(match.group(1))
                places = holders.get(included)
                if not places:
                    continue  # generated or from outside src/
                if len(places) > 1:
                    problems.append("%s/%s:%d: %s is in %s" % (folder, name, number, included, ", ".join(sorted(places))))
                    continue
                home = next(iter(places))
                if home != folder and home not in uses[folder]:
                    problems.append("%s/%s:%d: includes %s from %s, which %s may not use"
                                    % (folder, name, number, included, home, folder))
    for problem in problems:
        print("check-floors: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
