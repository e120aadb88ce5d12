#!/usr/bin/python3
"""Cuts a font (a .ttf, or a .ttc collection such as Noto Sans CJK) down to the characters the game
can show: every character of its texts (languages, level packs, app info) and the Latin,
Cyrillic, Vietnamese, kana, Hangul letters, punctuation and full-width forms that names and
numbers use. A collection keeps its first faces in order, so a face index means the same region.
font_subset.py SOURCE ASSETS_DIR OUT"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Latin with its extensions and combining marks, Cyrillic, Vietnamese, punctuation, currency,
# letter-like symbols, arrows and shapes; CJK symbols, kana, Hangul letters and full-width forms.
ALWAYS = [(0x20, 0x24F), (0x300, 0x36F), (0x400, 0x52F), (0x1E00, 0x1EFF), (0x2000, 0x206F),
          (0x20A0, 0x20CF), (0x2100, 0x214F), (0x2190, 0x21FF), (0x25A0, 0x25FF),
          (0x3000, 0x30FF), (0x3130, 0x318F), (0xFF00, 0xFFEF)]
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


def cut(font, characters):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    options.drop_tables += ["FFTM"]  # a font editor's time stamps
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters)
    subsetter.subset(font)


def main():
    source, assets, out = sys.argv[1:4]
    characters = game_characters(assets)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    if source.endswith(".ttc"):
        font = TTCollection(source)
        font.fonts = font.fonts[:REGION_FACES]
        for face in font.fonts:
            cut(face, characters)
    else:
        font = TTFont(source)
        cut(font, characters)
    font.save(out + ".part")
    os.replace(out + ".part", out)


if __name__ == "__main__":
    main()
