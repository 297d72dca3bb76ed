"""Reads the text in a screenshot."""

import difflib
import io
import os
import re
import subprocess

from PIL import Image, ImageChops

_ZOOM = 2
# The reader mistakes a letter now and then, so short texts must match exactly and long ones nearly.
_LIKENESS = 0.86


def _letters(text):
    return re.sub(r"[^a-z0-9]", "", text.lower()).translate(str.maketrans("01i", "oll"))


class ScreenText:
    def __init__(self, picture, box=None):
        self.left, self.top = box[:2] if box else (0, 0)
        red, green, blue = (picture.crop(box) if box else picture).split()
        brightness = ImageChops.lighter(ImageChops.lighter(red, green), blue)
        zoomed = brightness.resize((brightness.width * _ZOOM, brightness.height * _ZOOM), Image.BICUBIC)
        # Dark letters on white, with the dark theme's panels and lines flattened into the white.
        page = io.BytesIO()
        zoomed.point(lambda value: 255 - min(255, max(0, value - 70) * 2)).save(page, "PPM")
        table = subprocess.run(
            ["tesseract", "stdin", "stdout", "--psm", "11", "--dpi", "200", "tsv"],
            input=page.getvalue(),
            capture_output=True,
            check=True,
            env={**os.environ, "OMP_THREAD_LIMIT": "1"},
        ).stdout.decode()
        rows = (line.split("\t") for line in table.splitlines()[1:])
        self.words = [(row[11], [int(n) for n in row[6:10]]) for row in rows if len(row) > 11 and _letters(row[11])]

    def find(self, text):
        """The middle of the first word of the best match, or None."""
        wanted, best, place = _letters(text), _LIKENESS, None
        for first, (_, (x, y, width, height)) in enumerate(self.words):
            run = ""
            for word, _ in self.words[first : first + len(text.split()) + 2]:
                run += _letters(word)
                if (likeness := difflib.SequenceMatcher(None, run, wanted).ratio()) > best:
                    best = likeness
                    place = self.left + (x + width // 2) // _ZOOM, self.top + (y + height // 2) // _ZOOM
        return place

    def __str__(self):
        return " ".join(word for word, _ in self.words)
