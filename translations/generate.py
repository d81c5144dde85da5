#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the files that carry the game's words outside the game itself, each
language's words taken from its pomavert_<language>.ts:

  generate.py server-pages <out.cpp> <ts>...
      the score server's pages (the ScorePages context) as C++ tables, so
      that the server needs neither Qt nor the .ts files at run time;
  generate.py desktop <pomavert.desktop.in> <out> <ts>...
  generate.py metainfo <pomavert.metainfo.xml.in> <out> <ts>...
  generate.py mime <pomavert-replay.xml.in> <out> <ts>...
      the menu entry (DesktopEntry), the software centre's description
      (AppStream) and the replay files' type (ReplayFileType), English from
      the template and every translated line after it;
  generate.py markers <out.cpp> <template>...
      the English texts of those templates as QT_TRANSLATE_NOOP markers, for
      lupdate to find them, so that updating the .ts files keeps them.

A translation that is missing or unfinished is left out, and the English
text stands in its place.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

# The plural categories browsers know (Intl.PluralRules) in the order of the
# forms Qt gives a language: most languages have one and other; these differ.
# A language with plural forms other than these two needs its line here.
PLURAL_CATEGORIES = {
    "ja": ["other"],
    "zh": ["other"],
    "ko": ["other"],
    "pl": ["one", "few", "many"],
    "ru": ["one", "few", "many"],
    "uk": ["one", "few", "many"],
}


def language_of(ts_path):
    """ "pt_BR" for translations/pomavert_pt_BR.ts."""
    name = os.path.basename(ts_path)
    match = re.fullmatch(r"pomavert_(.+)\.ts", name)
    if not match:
        sys.exit(f"{ts_path}: not a pomavert_<language>.ts file")
    return match.group(1)


def read_context(ts_path, context):
    """The finished translations of one context: {source: text or [forms]}."""
    translations = {}
    for ctx in ET.parse(ts_path).getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.findall("numerusform")]
                if all(forms):
                    translations[source] = forms
            elif translation.text:
                translations[source] = translation.text
    return translations


def c_string(text):
    out = ['"']
    for char in text:
        if char in '"\\':
            out.append("\\" + char)
        elif char == "\n":
            out.append("\\n")
        elif ord(char) < 0x20:
            out.append("\\%03o" % ord(char))
        else:
            out.append(char)
    out.append('"')
    return "".join(out)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def server_pages(out_path, ts_paths):
    lines = [
        "// Written by translations/generate.py from translations/pomavert_*.ts; edit those.",
        '#include "server/languages/Languages.h"',
        "",
        "namespace pomavert::server {",
        "namespace {",
    ]
    entries = []
    for index, ts_path in enumerate(ts_paths):
        language = language_of(ts_path)
        texts = read_context(ts_path, "ScorePages")
        points = ["", "", "", ""]
        for source, translation in list(texts.items()):
            if isinstance(translation, list):
                del texts[source]
                categories = PLURAL_CATEGORIES.get(language.split("_")[0], ["one", "other"])
                if len(translation) != len(categories):
                    sys.exit(f"{ts_path}: {len(translation)} plural forms of {source!r}, but the plural categories "
                             f"of {language} in generate.py are {categories}")
                by_category = dict(zip(categories, translation))
                by_category.setdefault("other", translation[-1])
                points = [by_category.get(c, "") for c in ("one", "few", "many", "other")]
        lines.append(f"// {language}")
        lines.append(f"constexpr TranslatedText kTexts{index}[] = {{")
        for source, translation in sorted(texts.items()):
            lines.append(f"    {{{c_string(source)}, {c_string(translation)}}},")
        if not texts:
            lines.append('    {"", ""},')
        lines.append("};")
        points_c = ", ".join(c_string(p) for p in points)
        entries.append(f"    PageTranslation{{{c_string(language)}, {c_string(language.replace('_', '-'))}, "
                       f"kTexts{index}, {{{points_c}}}}},")
    lines += ["}  // namespace", "",
              "const std::array<PageTranslation, kGameLanguages.size()> kPageTranslations = {"]
    lines += entries
    lines += ["};", "", "}  // namespace pomavert::server", ""]
    write_if_changed(out_path, "\n".join(lines))


# --- The desktop files --------------------------------------------------------

def translations_of(ts_paths, context):
    return [(language_of(path), read_context(path, context)) for path in ts_paths]


# A line of a template that is translated: "Name=Pomavert" in the desktop
# entry. The keys whose values are read by people.
DESKTOP_KEYS = ("GenericName", "Comment", "Keywords", "X-GNOME-FullName")


def desktop_texts(template):
    """The English texts of the desktop entry's translatable keys."""
    texts = []
    group = None
    for line in template.splitlines():
        if line.startswith("["):
            group = line
        key, sep, value = line.partition("=")
        if sep and key in DESKTOP_KEYS:
            texts.append((group, key, value))
    return texts


def desktop(template_path, out_path, ts_paths):
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    languages = translations_of(ts_paths, "DesktopEntry")
    out = []
    for line in template.splitlines():
        out.append(line)
        key, sep, value = line.partition("=")
        if not sep or key not in DESKTOP_KEYS:
            continue
        for language, texts in languages:
            if value in texts:
                text = texts[value]
                if "\n" in text:
                    sys.exit(f"pomavert_{language}.ts: a line break in the desktop entry's {key}")
                out.append(f"{key}[{language}]={text}")
    write_if_changed(out_path, "\n".join(out) + "\n")


# In the AppStream and MIME templates, the elements a person reads; each is
# followed by its translations with xml:lang.
XML_TRANSLATED = re.compile(r"^(\s*)<(summary|comment|p|li|caption)>(.*)</\2>\s*$")


def translated_lines(template):
    """The lines of a template, each with its match if it is read by people."""
    for line in template.splitlines():
        yield line, XML_TRANSLATED.match(line)


def xml_texts(template):
    texts = []
    for line, match in translated_lines(template):
        if match:
            texts.append(unescape_xml(match.group(3)))
    return texts


def unescape_xml(text):
    return ET.fromstring(f"<x>{text}</x>").text or ""


def xml_file(template_path, out_path, ts_paths, context):
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    languages = translations_of(ts_paths, context)
    out = []
    for line, match in translated_lines(template):
        out.append(line)
        if not match:
            continue
        indent, element, english = match.group(1), match.group(2), unescape_xml(match.group(3))
        for language, texts in languages:
            if english in texts:
                text = texts[english]
                if "\n" in text:
                    # A line break inside a sentence shows as a stray space
                    # in Chinese and Japanese software centres.
                    sys.exit(f"pomavert_{language}.ts: a line break in the {context} text {english!r}")
                out.append(f'{indent}<{element} xml:lang="{language}">{escape(text)}</{element}>')
    write_if_changed(out_path, "\n".join(out) + "\n")


def markers(out_path, templates):
    lines = ["// Written by translations/generate.py from the packaging templates; edit those.",
             "// Only read by lupdate, which keeps these texts in every .ts.", ""]
    for template_path in templates:
        with open(template_path, encoding="utf-8") as f:
            template = f.read()
        name = os.path.basename(template_path)
        if name.endswith(".desktop.in"):
            context, texts = "DesktopEntry", [value for _, _, value in desktop_texts(template)]
        elif "metainfo" in name:
            context, texts = "AppStream", xml_texts(template)
        else:
            context, texts = "ReplayFileType", xml_texts(template)
        for text in texts:
            lines.append(f'QT_TRANSLATE_NOOP("{context}", {c_string(text)});')
    write_if_changed(out_path, "\n".join(lines) + "\n")


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    command = argv[1]
    if command == "server-pages":
        server_pages(argv[2], argv[3:])
    elif command == "desktop":
        desktop(argv[2], argv[3], argv[4:])
    elif command == "metainfo":
        xml_file(argv[2], argv[3], argv[4:], "AppStream")
    elif command == "mime":
        xml_file(argv[2], argv[3], argv[4:], "ReplayFileType")
    elif command == "markers":
        markers(argv[2], argv[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
