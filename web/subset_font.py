#!/usr/bin/python3
"""Subsets one of Debian's Lato faces to what the page can show and renames it.

The page writes ASCII, the euro and the copyright signs; the subset keeps Latin-1 and the
general punctuation besides, every kept glyph, metric, kerning pair and hint unchanged. The
font's licence reserves the name "Lato" for the original fonts, so the subset is named
"Vilkara Sans" in every name record that carried it.

usage: subset_font.py IN.ttf OUT.ttf
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

KEPT = [*range(0x20, 0x7F), *range(0xA0, 0x100), *range(0x2010, 0x2028), *range(0x2030, 0x203B),
        0x20AC, 0x2122, 0x2212]
NAME = 'Vilkara Sans'
# Family, unique, full and PostScript names, typographic family, and the variations' names.
FONT_NAMES = (1, 3, 4, 6, 16, 18, 21, 22)


def main(source, target):
    options = subset.Options()
    options.layout_features = ['*']  # kerning and ligatures as the original has them
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.notdef_outline = True
    options.hinting = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=KEPT)
    subsetter.subset(font)
    for record in font['name'].names:
        # Only the names the font goes by; the copyright, trademark and licence records speak of
        # the original and stay as they are.
        if record.nameID not in FONT_NAMES:
            continue
        text = record.toUnicode()
        if 'Lato' in text:
            # A PostScript name has no spaces.
            record.string = text.replace('Lato', NAME if record.nameID not in (3, 6) else
                                         NAME.replace(' ', ''))
    font.save(target)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
