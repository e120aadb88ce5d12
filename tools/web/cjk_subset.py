#!/usr/bin/python3
"""Cuts a Noto Sans CJK collection down to the characters the game can show: every character of
its texts (languages, level packs, app info) and the kana, CJK punctuation and full-width forms
that names and numbers use. The faces keep their order, so a face index means the same region.
cjk_subset.py SOURCE.ttc ASSETS_DIR OUT.ttc"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

# Hiragana, Katakana, CJK symbols and punctuation, half- and full-width forms, Hangul Jamo
# compatibility letters, and the printable ASCII and Latin-1 range.
ALWAYS = [(0x20, 0x7E), (0xA0, 0xFF), (0x3000, 0x30FF), (0x3130, 0x318F), (0xFF00, 0xFFEF)]
# The region faces the game opens (JP, KR, SC, TC, HK); the Mono faces after them are left out.
REGION_FACES = 5


def game_characters(assets):
    found = set()
    for folder, _, names in os.walk(assets):
        for name in names:
            if name.endswith(".json"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    found.update(ord(c) for c in f.read())
    for first, last in ALWAYS:
        found.update(range(first, last + 1))
    return found


def main():
    source, assets, out = sys.argv[1:4]
    characters = game_characters(assets)
    collection = TTCollection(source)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    fonts = collection.fonts[:REGION_FACES]
    for font in fonts:
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=characters)
        subsetter.subset(font)
    collection.fonts = fonts
    collection.save(out + ".part")
    os.replace(out + ".part", out)


if __name__ == "__main__":
    main()
