#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pseudo-language: every text of the game in accented letters,
40 % longer and in brackets, so that a text cut short by its box, one that
runs out of it, or one the program never looks up, shows at a glance.

usage: pseudo.py <any pomavert_xx.ts> <pomavert_en_XA.ts to write>
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTS = str.maketrans(
    "abcdefghijklmnoprstuwyzABCDEFGHIJKLMNOPRSTUWYZ",
    "åƀçđéƒĝĥíĵķĺɱñöþŕšţüŵýžÅƁÇĐÉƑĜĤÍĴĶĹṀÑÖÞŔŠŢÜŴÝŽ")
# What the program or the player's system must still read as it is: the
# place of a value, a file pattern, an option, a setting's name, the markup
# of a help paragraph.
KEEP = re.compile(r"%\w|\{\d\}|<[^>]*>|&#?\w+;|\(\*\.[^)]*\)|(?<![\w-])--?[\w-]+|\b(?:pomavert\.ini|ScoreServer|https?|HTTP|Pomavert|DIR|FILE)\b")
GROWTH = 1.4


def pseudo(text):
    out, last = [], 0
    for kept in KEEP.finditer(text):
        out.append(text[last:kept.start()].translate(ACCENTS))
        out.append(kept.group())
        last = kept.end()
    out.append(text[last:].translate(ACCENTS))
    body = "".join(out)
    trailing = body[len(body.rstrip("\n")):]
    body = body.rstrip("\n")
    padding = max(1, math.ceil(len(body) * GROWTH) - len(body))
    return "[" + body + " " + "~" * (padding - 1) + "]" + trailing


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_XA")
    root.set("sourcelanguage", "en")
    for message in root.iter("message"):
        text = message.find("source").text or ""
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    with open(target, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(root, encoding="unicode"))
        out.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
