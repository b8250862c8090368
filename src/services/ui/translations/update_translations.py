#!/usr/bin/python3
"""Brings the translation sources up to date with the program's texts.

The texts are those lupdate finds in src/ and qml/ plus those the option
pages, the display model and the colour names translate at run time; the
translation test collects both and writes them out when ZELVORA_WRITE_TEXTS
names a file. Each zelvora_<Language>.ts keeps its translations, gets new
texts as unfinished and loses texts the program no longer has.

  update_translations.py BUILD_DIR [--fill LANGUAGE TABLE.tsv ...]

A table holds "context<TAB>source<TAB>translation" lines; its translations
replace those of the language's file (a way to enter many at once).
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
LANGUAGES = {"French": "fr_FR", "Russian": "ru_RU"}


def program_texts(build_dir):
    with tempfile.TemporaryDirectory() as tmp:
        dump = os.path.join(tmp, "texts.tsv")
        env = dict(os.environ, ZELVORA_WRITE_TEXTS=dump, QT_QPA_PLATFORM="offscreen")
        test = os.path.join(build_dir, "tests", "services", "ui", "test_services_ui")
        subprocess.run([test, "--gtest_filter=TranslationsTest.EveryTextOfTheProgramIsTranslated"],
                       env=env, stdout=subprocess.DEVNULL)
        with open(dump, encoding="utf-8") as lines:
            return {(c, unescape(t)) for c, t in (line.rstrip("\n").split("\t", 1) for line in lines if "\t" in line)}


def unescape(text):
    """Undoes the dump's escapes of backslash, tab and line feed."""
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "t": "\t"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def read_ts(path):
    """(context, source) -> translation, finished ones only."""
    found = {}
    if not os.path.exists(path):
        return found
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                continue
            found[(name, message.findtext("source"))] = translation.text
    return found


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3 and parts[2]:
                table[(parts[0], unescape(parts[1]))] = unescape(parts[2])
    return table


def write_ts(path, locale, texts, translations):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", '<TS version="2.1" language="%s">' % locale]
    for context in sorted({c for c, _ in texts}):
        out += ["<context>", "    <name>%s</name>" % escape(context)]
        for source in sorted(s for c, s in texts if c == context):
            out.append("    <message>")
            out.append("        <source>%s</source>" % escape(source))
            done = translations.get((context, source))
            if done:
                out.append("        <translation>%s</translation>" % escape(done))
            else:
                out.append('        <translation type="unfinished"></translation>')
            out.append("    </message>")
        out.append("</context>")
    out += ["</TS>", ""]
    with open(path, "w", encoding="utf-8") as result:
        result.write("\n".join(out))


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    texts = program_texts(argv[1])
    fills = {}
    rest = argv[2:]
    while rest[:1] == ["--fill"] and len(rest) >= 3:
        fills.setdefault(rest[1], {}).update(read_table(rest[2]))
        rest = rest[3:]
    for language, locale in LANGUAGES.items():
        path = os.path.join(HERE, "zelvora_%s.ts" % language)
        translations = read_ts(path)
        translations.update(fills.get(language, {}))
        write_ts(path, locale, texts, translations)
        missing = sum(1 for text in texts if text not in translations)
        print("%s: %d texts, %d without translation" % (language, len(texts), missing))


if __name__ == "__main__":
    main(sys.argv)
