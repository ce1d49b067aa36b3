#!/usr/bin/env python3
"""Moves rows of the old single text table (header Key,FontType,Time,Voice,en,zh-TW, optionally
followed by ja and zh-CN columns) into the demo pack's per-language tables:
languages/<Language>_<FontType>.csv for English, Japanese, ChineseTraditional and
ChineseSimplified, and the display times into languages/TextTime.csv. A font type without tables
yet gets its four files, their catalog entries and its Message in the four type settings. Keys the
tables already hold are left alone. A row without a Japanese or Simplified Chinese text takes the
English or the Traditional one and is listed, to be translated.

Usage: tools/move_text_rows.py OLD_TABLE.csv [--pack DIR]
Afterwards run tools/make_cjk_font.py so that the new characters are in the label font."""
import argparse
import csv
import io
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGUAGES = {"English": "en", "Japanese": "ja", "ChineseTraditional": "zh-TW", "ChineseSimplified": "zh-CN"}
FALLBACK = {"ja": "en", "zh-CN": "zh-TW"}


def known_keys(pack):
    keys = set()
    folder = os.path.join(pack, "languages")
    for name in os.listdir(folder):
        if name.startswith("English_") and name.endswith(".csv"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                keys.update(row[0] for row in csv.reader(f) if row)
    return keys


def append_row(path, fields):
    buf = io.StringIO()
    csv.writer(buf, lineterminator="\n").writerow(fields)
    text = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
    if text and not text.endswith("\n"):
        text += "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + buf.getvalue())


def add_font_type(pack, font_type):
    catalog = os.path.join(pack, "catalog.json")
    text = open(catalog, encoding="utf-8").read()
    anchor = '    {"address": "Languages/TextTime.csv"'
    entries = "".join(
        f'    {{"address": "Languages/{lang}_{font_type}.csv", "path": "languages/{lang}_{font_type}.csv"}},\n'
        for lang in LANGUAGES)
    if f"Languages/English_{font_type}.csv" not in text:
        with open(catalog, "w", encoding="utf-8") as f:
            f.write(text.replace(anchor, entries + anchor, 1))
    for lang in LANGUAGES:
        path = os.path.join(pack, "resources", "Languages", "TypeSettings", lang + ".json")
        setting = open(path, encoding="utf-8").read()
        line = re.compile(r'(\{"Type": "%s", "Message": )null' % re.escape(font_type))
        setting = line.sub(r'\1{"$ref": "Languages/%s_%s.csv"}' % (lang, font_type), setting, count=1)
        with open(path, "w", encoding="utf-8") as f:
            f.write(setting)
        json.loads(setting)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("table")
    parser.add_argument("--pack", default=os.path.join(ROOT, "content", "demo"))
    args = parser.parse_args()
    with open(args.table, encoding="utf-8") as f:
        rows = list(csv.reader(f))
    header = rows[0]
    if header[:6] != ["Key", "FontType", "Time", "Voice", "en", "zh-TW"]:
        sys.exit("move_text_rows: the header is not Key,FontType,Time,Voice,en,zh-TW[,ja,zh-CN]")
    column = {name: i for i, name in enumerate(header)}
    have = known_keys(args.pack)
    untranslated = []
    for row in rows[1:]:
        if not row or not row[0] or row[0] in have:
            continue
        row += [""] * (len(header) - len(row))
        key, font_type = row[0], row[1] or "Default"
        if not os.path.exists(os.path.join(args.pack, "languages", f"English_{font_type}.csv")):
            add_font_type(args.pack, font_type)
        for lang, code in LANGUAGES.items():
            text = row[column[code]] if code in column else ""
            if not text and code in FALLBACK:
                text = row[column[FALLBACK[code]]]
                untranslated.append(f"{key} ({lang})")
            append_row(os.path.join(args.pack, "languages", f"{lang}_{font_type}.csv"), [key, text])
        if row[2] and float(row[2]) > 0:
            append_row(os.path.join(args.pack, "languages", "TextTime.csv"), [key, row[2]])
        have.add(key)
        print(f"move_text_rows: {key} ({font_type})")
    for item in untranslated:
        print(f"move_text_rows: to translate: {item}", file=sys.stderr)


if __name__ == "__main__":
    main()
