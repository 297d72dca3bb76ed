#!/usr/bin/python3
"""Builds the glyphs that the emulator's text console lacks.

  build_console_font.py FILE TEXT...   writes an HII simple font package as a list of C++ byte values, with Cyrillic
                                       and with every character beyond Latin-1 that the TEXT files use
"""

import pathlib
import struct
import sys

sys.dont_write_bytecode = True
from build_fonts import EAST_ASIAN_FACE, FIRST_EAST_ASIAN, SYSTEM_FONTS, characters_in, characters_of  # noqa: E402
from build_cache import write_if_changed  # noqa: E402
from PIL import Image, ImageDraw, ImageFont  # noqa: E402

NARROW_FACE = "dejavu/DejaVuSansMono.ttf"
NARROW_SIZE, WIDE_SIZE = 13, 16
CELL_WIDTH, CELL_HEIGHT, BASELINE = 8, 19, 15

LAST_LATIN_1 = 0xFF
CYRILLIC = characters_of((0x400, 0x45F))
SIMPLE_FONT_PACKAGE = 0x07
WIDE_GLYPH = 0x02


def draw(code, font, cells):
    """A byte for each row of the first cell, then those of the second."""
    image = Image.new("1", (cells * CELL_WIDTH, CELL_HEIGHT))
    ImageDraw.Draw(image).text((0, BASELINE), chr(code), fill=1, font=font, anchor="ls")
    rows = image.tobytes()
    return b"".join(rows[cell::cells] for cell in range(cells))


def package(characters):
    narrow_font = ImageFont.truetype(str(SYSTEM_FONTS / NARROW_FACE), NARROW_SIZE)
    wide_font = ImageFont.truetype(str(SYSTEM_FONTS / EAST_ASIAN_FACE), WIDE_SIZE)
    narrow, wide = [], []
    for code in sorted(characters):
        if code < FIRST_EAST_ASIAN:
            narrow.append(struct.pack("<HB19s", code, 0, draw(code, narrow_font, 1)))
        else:
            wide.append(struct.pack("<HB38s3x", code, WIDE_GLYPH, draw(code, wide_font, 2)))
    body = struct.pack("<HH", len(narrow), len(wide)) + b"".join(narrow + wide)
    return struct.pack("<I", SIMPLE_FONT_PACKAGE << 24 | struct.calcsize("<I") + len(body)) + body


if __name__ == "__main__":
    if sys.argv[1:] in (["-h"], ["--help"]):
        print(__doc__)
        sys.exit()
    if len(sys.argv) < 3 or any(argument.startswith("-") for argument in sys.argv[1:]):
        sys.exit(__doc__)
    wanted = CYRILLIC | {code for code in characters_in(sys.argv[2:]) if code > LAST_LATIN_1}
    write_if_changed(pathlib.Path(sys.argv[1]), "".join(f"{byte},\n" for byte in package(wanted)).encode())
