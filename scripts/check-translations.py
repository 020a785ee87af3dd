#!/usr/bin/env python3
"""Checks the game's catalogues (resources/translations/quarnelsolo_*.ts).

Every catalogue must hold exactly the texts the sources have today: lupdate
is run over the sources into a temporary copy of each, with the options the
build's update_translations target uses, and the messages of the copy and of
the kept file are compared. A language named in
resources/translations/complete-languages must moreover have every message
translated: none unfinished, vanished or obsolete.

  check-translations.py --lupdate PATH --sources LIST [--root DIR]

LIST is a file of source paths, one a line, as the build writes it
(BUILD/src/app/translated-sources.txt). Exit status 0 when all is well, 1
with one line on standard error per problem, 2 when the check cannot run.
"""

import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

LUPDATE_OPTIONS = ["-no-obsolete", "-locations", "none", "-silent"]


def messages(ts_file):
    """The catalogue's messages: (context, source, comment, plural) to the
    state of its translation ("", "unfinished", "vanished", "obsolete")."""
    found = {}
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            key = (name, message.findtext("source", default=""), message.findtext("comment", default=""),
                   message.get("numerus") == "yes")
            translation = message.find("translation")
            state = translation.get("type", "") if translation is not None else "unfinished"
            if not state and translation is not None:
                forms = translation.findall("numerusform")
                texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
                if any(not text.strip() for text in texts):
                    state = "unfinished"
            found[key] = state
    return found


def describe(key):
    context, source, comment, _ = key
    shown = source.replace("\n", "\\n")
    return f"{context}: \"{shown}\"" + (f" ({comment})" if comment else "")


def main():
    parser = argparse.ArgumentParser(description="Checks that the game's catalogues are up to date and complete.")
    parser.add_argument("--lupdate", required=True, help="the lupdate program")
    parser.add_argument("--sources", required=True, help="a file listing the translated sources, one a line")
    parser.add_argument("--root", default=str(pathlib.Path(__file__).resolve().parent.parent),
                        help="the source tree (default: this script's)")
    options = parser.parse_args()

    root = pathlib.Path(options.root)
    folder = root / "resources" / "translations"
    catalogues = sorted(folder.glob("quarnelsolo_*.ts"))
    try:
        sources = [line.strip() for line in pathlib.Path(options.sources).read_text().splitlines() if line.strip()]
    except OSError as error:
        print(f"check-translations: cannot read the source list: {error}", file=sys.stderr)
        return 2
    if not catalogues or not sources:
        print("check-translations: no catalogues or no sources to check", file=sys.stderr)
        return 2
    complete_file = folder / "complete-languages"
    complete = set()
    if complete_file.exists():
        complete = {line.split("#")[0].strip() for line in complete_file.read_text().splitlines()} - {""}

    problems = []
    known = {ts.stem.removeprefix("quarnelsolo_") for ts in catalogues}
    for language in sorted(complete - known):
        problems.append(f"{complete_file.name}: no catalogue for {language}")

    with tempfile.TemporaryDirectory() as scratch:
        for kept in catalogues:
            fresh = pathlib.Path(scratch) / kept.name
            shutil.copyfile(kept, fresh)
            run = subprocess.run([options.lupdate, *LUPDATE_OPTIONS, *sources, "-ts", str(fresh)],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print(f"check-translations: lupdate failed on {kept.name}:\n{run.stderr}", file=sys.stderr)
                return 2
            before, after = messages(kept), messages(fresh)
            for key in sorted(after.keys() - before.keys()):
                problems.append(f"{kept.name}: not yet in the catalogue: {describe(key)}")
            for key in sorted(before.keys() - after.keys()):
                problems.append(f"{kept.name}: no longer in the sources: {describe(key)}")
            language = kept.stem.removeprefix("quarnelsolo_")
            if language in complete:
                for key, state in sorted(before.items()):
                    if state:
                        problems.append(f"{kept.name}: {state}: {describe(key)}")

    for problem in problems:
        print(problem, file=sys.stderr)
    if problems and any("catalogue:" in p or "sources:" in p for p in problems):
        print("check-translations: run `cmake --build BUILD --target update_translations` and commit the .ts files",
              file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
