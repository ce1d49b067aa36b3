#!/usr/bin/python3
"""Cuts Debian's WenQuanYi Micro Hei (fonts-wqy-microhei) down to the characters the demo pack's
text tables use, plus printable ASCII, for the Chinese and Japanese label fonts.

Usage: /usr/bin/python3 tools/make_cjk_font.py [--font FILE] [--pack DIR]
Needs python3-fonttools (tools/install-deps.sh --tools). Run again after the tables change."""
import argparse
import glob
import os
import re
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_NAME = "WenQuanYiMicroHei.ttf"


def pack_characters(pack):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for path in sorted(glob.glob(os.path.join(pack, "languages", "*.csv"))):
        with open(path, encoding="utf-8") as f:
            chars.update(f.read())
    chars.update("…“”‘’")
    # The language pickers show each language's display name from the language settings and
    # the settings page's template.
    for rel in ("settings/Game/LanguageSetting.json", "templates/UI/SystemSetting.json"):
        path = os.path.join(pack, rel)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                chars.update("".join(re.findall(r'"DisplayName": "([^"]*)"', f.read())))
    return "".join(sorted(c for c in chars if c >= " "))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", default="/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
    parser.add_argument("--pack", default=os.path.join(ROOT, "content", "demo"))
    args = parser.parse_args()
    if not os.path.exists(args.font):
        sys.exit(f"make_cjk_font: {args.font} is missing; install fonts-wqy-microhei")
    text = pack_characters(args.pack)
    out_dir = os.path.join(args.pack, "fonts")
    os.makedirs(out_dir, exist_ok=True)
    source = os.path.join(out_dir, ".wqy-microhei-0.ttf")
    # The collection's first face (Micro Hei; the second is its monospaced twin).
    TTCollection(args.font).fonts[0].save(source)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    missing = [c for c in text if ord(c) not in font.getBestCmap()]
    out = os.path.join(out_dir, OUT_NAME)
    subset.save_font(font, out, options)
    os.remove(source)
    licence = "/usr/share/doc/fonts-wqy-microhei/copyright"
    if os.path.exists(licence):
        shutil.copyfile(licence, os.path.join(out_dir, "WenQuanYiMicroHei-LICENSE.txt"))
    print(f"make_cjk_font: {out}: {len(text)} characters, {os.path.getsize(out)} bytes")
    if missing:
        print("make_cjk_font: not in the font: " + "".join(missing), file=sys.stderr)


if __name__ == "__main__":
    main()
