#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every language has every text of the game, its help page, the score
server's pages and the desktop files, finished, with the same places for
values (%1, %n, {0}) as the English text, so no file name, number or reason
is lost in translation; and no word on a plate or a label is cut
short for room (the plates paint a long word smaller or narrower, the
labels are wide enough), so one English word reads the same wherever it is
painted and no whole English word becomes an abbreviation.

The texts are collected afresh from the sources into copies of the .ts
files, so a text added to the game and not yet translated counts as missing.

usage: check_translations.py SOURCE_DIR LUPDATE LRELEASE LANGUAGE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACES = re.compile(r"%(?:\d|n)|\{\d\}")
# The texts on the painted plates and pictures, and on the windows' labels.
SHOWN_IN_PLACE = {"Buttons", "Pictures", "frmTopList", "frmMain"}
# A word ending in a full stop inside a text or before its colon: "Ур.", "Máx.:".
ABBREVIATION = re.compile(r"\w\.(?=[\s:]|$)")
# English texts that are short forms themselves, which a language may shorten its own way.
ENGLISH_SHORT_FORMS = {"Max:", "Min"}
SOURCES = ["assets/ButtonTable.h", "assets/generator", "common", "dialogs", "mainwindow", "platform", "render",
           "scores", "server/languages/English.cpp"]
TEMPLATES = ["packaging/pomavert.desktop.in", "packaging/pomavert.metainfo.xml.in", "packaging/pomavert-replay.xml.in"]


def placeholder_faults(ts):
    faults = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            wanted = sorted(set(PLACES.findall(source)))
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for form in forms:
                if form and sorted(set(PLACES.findall(form))) != wanted:
                    faults.append(f"{ts.name}: {name}: {source!r} -> {form!r} has {PLACES.findall(form)}, "
                                  f"not {wanted}")
    return faults


def shortened_faults(ts):
    faults = []
    painted = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        if name not in SHOWN_IN_PLACE:
            continue
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.findtext("translation") or ""
            if name in ("Buttons", "Pictures"):
                painted.setdefault(source, set()).add(translation)
            if source not in ENGLISH_SHORT_FORMS and ABBREVIATION.search(translation) \
                    and not ABBREVIATION.search(source):
                faults.append(f"{ts.name}: {name}: {source!r} -> {translation!r} is shortened")
    for source, translations in sorted(painted.items()):
        if len(translations) > 1:
            faults.append(f"{ts.name}: {source!r} is painted as {sorted(translations)}, not as one word")
    return faults


def main(source_dir, lupdate, lrelease, languages):
    source_dir = Path(source_dir)
    faults = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for language in languages:
            original = source_dir / "translations" / f"pomavert_{language}.ts"
            if not original.exists():
                faults.append(f"{original.name} is missing")
                continue
            copy = Path(work) / original.name
            shutil.copy(original, copy)
            copies.append(copy)
        markers = Path(work) / "PackagingTexts.cpp"
        subprocess.run([sys.executable, str(source_dir / "translations" / "generate.py"), "markers", str(markers),
                        *TEMPLATES], cwd=source_dir, check=True)
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h", *SOURCES,
                        str(markers), "-ts", *map(str, copies)], cwd=source_dir, check=True)
        for copy in copies:
            report = subprocess.run([lrelease, str(copy), "-qm", str(copy.with_suffix(".qm"))], check=True,
                                    capture_output=True, text=True).stdout
            print(report.strip())
            unfinished = re.search(r"\((\d+) finished and (\d+) unfinished\)", report)
            if not unfinished or int(unfinished.group(2)) > 0:
                faults.append(f"{copy.name}: unfinished texts")
            if re.search(r"Ignored \d+ untranslated", report):
                faults.append(f"{copy.name}: untranslated texts")
            faults += placeholder_faults(copy)
            faults += shortened_faults(copy)
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]))
