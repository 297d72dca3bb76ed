#!/usr/bin/python3
"""Builds the font files from Debian's fonts, cut down to what the firmware can show.

  build_fonts.py files FOLDER TEXT...   writes the three font files, with every character that the TEXT files use
  build_fonts.py built-in FILE          writes the built-in font as a list of C++ byte values

A label has one typeface and no fallback, so each file is one Latin and Cyrillic face with the missing symbols and the
Chinese, Japanese and Korean characters copied into it.
"""

import functools
import io
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from build_cache import cached, write_if_changed  # noqa: E402

try:
    from fontTools import subset
    from fontTools.pens.recordingPen import DecomposingRecordingPen
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("error: fontTools is missing: apt-get install python3-fonttools")

SYSTEM_FONTS = pathlib.Path("/usr/share/fonts/truetype")
FACES = {
    "regular.ttf": "roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
    "bold.ttf": "roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
    "condensed.ttf": "roboto/unhinted/RobotoCondensed-Regular.ttf",
}
SYMBOL_FACE = "dejavu/DejaVuSans.ttf"
EAST_ASIAN_FACE = "wqy/wqy-microhei.ttc"
FIRST_EAST_ASIAN = 0x2E80
PACKAGES = "fonts-roboto-unhinted fonts-dejavu-core fonts-wqy-microhei"


def characters_of(*ranges):
    return {code for first, last in ranges for code in range(first, last + 1)}


# Device names, file names and other drivers' strings can hold any of these: Latin, Cyrillic, punctuation, the euro,
# the numero, trade mark and ohm signs, arrows, comparisons, and the triangles, discs and squares of menus. The figure
# space lines up the sizes in a list of files.
BASIC_CHARACTERS = characters_of(
    (0x20, 0x7E), (0xA0, 0x17F), (0x400, 0x45F), (0x2007, 0x2007), (0x2010, 0x2026), (0x20AC, 0x20AC), (0x2103, 0x2103),
    (0x2116, 0x2116), (0x2122, 0x2122), (0x2126, 0x2126), (0x2190, 0x2195), (0x2264, 0x2265), (0x25A0, 0x25A1),
    (0x25B2, 0x25CF))

# In thousandths of the text size. They centre a capital letter in a line 4 pixels higher than the text size.
ASCENT, DESCENT = 970, 240


@functools.cache
def donor(name):
    return TTFont(SYSTEM_FONTS / name, fontNumber=0, lazy=True)


@functools.cache
def foreign_glyph(code):
    """(outline, advance, left bearing) from the first donor that has the character. All faces have 2048 units."""
    for name in (SYMBOL_FACE, EAST_ASIAN_FACE) if code < FIRST_EAST_ASIAN else (EAST_ASIAN_FACE, SYMBOL_FACE):
        glyph_name = donor(name).getBestCmap().get(code)
        if glyph_name:
            glyphs = donor(name).getGlyphSet()
            outline = DecomposingRecordingPen(glyphs)
            glyphs[glyph_name].draw(outline)
            pen = TTGlyphPen(None)
            outline.replay(pen)
            return pen.glyph(), *donor(name)["hmtx"][glyph_name]
    return None


def cut_down(face):
    options = subset.Options(layout_features=[], hinting=False, notdef_outline=True, name_IDs=[0, 1, 2, 13, 14])
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "kern", "gasp", "FFTM"]
    font = TTFont(SYSTEM_FONTS / face, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=BASIC_CHARACTERS)
    subsetter.subset(font)
    units = font["head"].unitsPerEm
    font["hhea"].ascent, font["hhea"].descent = ASCENT * units // 1000, -DESCENT * units // 1000
    font["hhea"].lineGap = 0
    return to_bytes(font)


def to_bytes(font):
    file = io.BytesIO()
    font.save(file)
    return file.getvalue()


def extend(base, characters):
    font = TTFont(base, recalcTimestamp=False)
    outlines, metrics = font["glyf"], font["hmtx"]
    for code in sorted(characters - font.getBestCmap().keys()):
        glyph = foreign_glyph(code)
        if not glyph:
            continue
        name = f"added{code:04X}"
        outlines[name], metrics[name] = glyph[0], glyph[1:]
        for table in font["cmap"].tables:
            table.cmap[code] = name
    font.setGlyphOrder(outlines.glyphOrder)
    return to_bytes(font)


def build(face, characters):
    """Both steps take seconds, so they run only for a face or a character set that is new."""
    try:
        sizes = [(SYSTEM_FONTS / name).stat().st_size for name in (face, SYMBOL_FACE, EAST_ASIAN_FACE)]
    except FileNotFoundError as error:
        sys.exit(f"error: {error.filename} is missing: apt-get install {PACKAGES}")
    recipe = f"{pathlib.Path(__file__).read_text()}{face}{sizes}"
    base = cached("fonts", recipe, lambda: cut_down(face))
    return cached("fonts", f"{recipe}{sorted(characters)}", lambda: extend(base, characters)).read_bytes()


def characters_in(texts):
    used = {ord(character) for text in texts for character in pathlib.Path(text).read_text(encoding="utf-8")}
    return {code for code in used if 0xA0 <= code <= 0xFFFF}


def write_files(folder, *texts):
    characters = BASIC_CHARACTERS | characters_in(texts)
    for file, face in FACES.items():
        write_if_changed(pathlib.Path(folder) / file, build(face, characters))


def write_built_in(file):
    font = build(FACES["regular.ttf"], BASIC_CHARACTERS)
    write_if_changed(pathlib.Path(file), "".join(f"{byte},\n" for byte in font).encode())


if __name__ == "__main__":
    if sys.argv[1:] in (["-h"], ["--help"]):
        print(__doc__)
        sys.exit()
    command = {"files": write_files, "built-in": write_built_in}.get(sys.argv[1]) if len(sys.argv) > 2 else None
    if not command:
        sys.exit(__doc__)
    command(*sys.argv[2:])
