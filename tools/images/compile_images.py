#!/usr/bin/python3
"""Compiles resources/images (see its README.md).

  compile_images.py headers FOLDER    writes FOLDER/<area>.h with the names of each area's images
  compile_images.py render FOLDER     writes FOLDER/<id>.png for every image
  compile_images.py sheet AREA FILE   draws an area's images side by side
"""

import base64
import concurrent.futures
import dataclasses
import io
import math
import pathlib
import re
import struct
import subprocess
import sys
import zlib

from PIL import Image

TOOLS = pathlib.Path(__file__).resolve().parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(TOOLS))
from build_cache import cached, write_if_changed  # noqa: E402

IMAGES = TOOLS.parent / "resources" / "images"
FUNCTIONS = {f.__name__: f for f in (math.sin, math.cos, min, max, abs, round, range)} | {"pi": math.pi}
MAX_ID = 0xFFFF
# PNG's colour types.
RGB, PALETTE, RGBA = 2, 3, 6
# A palette image's indices are at most a byte; its colours are RGBA samples, and 255 is an opaque alpha.
MAX_PALETTE = 256
RGBA_SAMPLES = 4
OPAQUE = 255


class ImageError(Exception):
    pass


@dataclasses.dataclass
class Entry:
    """One line of an images.txt."""

    where: str
    first_id: int
    name: str
    source: pathlib.Path
    variables: dict

    @property
    def ids(self):
        return range(self.first_id, self.first_id + self.variables.get("frames", 1))


def significant_lines(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        words = re.sub(r"^\s*#.*|\s#\s.*", "", line).split()
        if words:
            yield f"{path}:{number}", words


def parse_value(text, palette):
    for number_type in (int, float):
        try:
            return number_type(text)
        except ValueError:
            pass
    return palette.get(text, text)


def parse_options(words, palette):
    options = {key: parse_value(value, palette) for key, value in (word.split("=", 1) for word in words)}
    if "size" in options:
        options["width"], options["height"] = map(int, str(options["size"]).split("x"))
    return options


def read_area(manifest, palette):
    entries, defaults = [], {}
    for where, words in significant_lines(manifest):
        try:
            if words[0] == "defaults":
                defaults = parse_options(words[1:], palette)
                continue
            number, name, source, *options = words
            first_id = entries[-1].ids.stop if number == "+" else int(number, 0)
            variables = palette | defaults | parse_options(options, palette)
        except (ValueError, IndexError):
            raise ImageError(f"{where}: expected 'id Name source.svg [key=value ...]'") from None
        entries.append(Entry(where, first_id, name, manifest.parent / source, variables))
    return entries


def read_areas():
    palette = {words[0]: words[1] for _, words in significant_lines(IMAGES / "palette.txt")}
    areas = {manifest.parent.name: read_area(manifest, palette) for manifest in sorted(IMAGES.glob("*/images.txt"))}
    taken = {}
    for entry in (entry for entries in areas.values() for entry in entries):
        if entry.first_id < 1 or entry.ids.stop > MAX_ID + 1:
            raise ImageError(f"{entry.where}: ids run from 1 to {MAX_ID}")
        for key in (entry.name, *entry.ids):
            if taken.setdefault(key, entry.where) != entry.where:
                raise ImageError(f"{entry.where}: {key} is already taken by {taken[key]}")
    return areas


def expand(entry, frame):
    """The SVG of one frame, with its expressions filled in."""
    frames = len(entry.ids)
    scope = FUNCTIONS | entry.variables | {"frame": frame, "frames": frames, "t": frame / frames, "__builtins__": {}}

    def evaluate(match):
        value = eval(f"({match[1]})", scope)
        return f"{value:.5g}" if isinstance(value, float) else str(value)

    svg = re.sub(r"\{\{(.*?)\}\}", evaluate, entry.source.read_text(encoding="utf-8"), flags=re.DOTALL)
    if "color" in scope:
        svg = re.sub(r"<svg\b[^>]*>", lambda tag: f"{tag[0]}<style>svg{{color:{scope['color']}}}</style>", svg, count=1)
    return svg


def rasterize(svg, options=()):
    result = subprocess.run(["rsvg-convert", *options], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise ImageError(result.stderr.decode().strip())
    return result.stdout


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_header(width, height, depth, color_type):
    """IHDR's fields, with deflate, the adaptive filters and no interlacing."""
    return png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, color_type, 0, 0, 0))


def palette_rows(pixels, width, height, palette):
    """A picture's rows of indices into its palette, at the fewest bits a pixel that hold the largest index."""
    index = {color: number for number, color in enumerate(palette)}
    depth = next(bits for bits in (1, 2, 4, 8) if len(palette) <= 1 << bits)
    per_byte = 8 // depth
    rows = []
    for row in range(height):
        line = bytearray((width * depth + 7) // 8)
        start = row * width * RGBA_SAMPLES
        for x in range(width):
            sample = start + RGBA_SAMPLES * x
            number = index[tuple(pixels[sample:sample + RGBA_SAMPLES])]
            line[x // per_byte] |= number << (8 - depth - depth * (x % per_byte))
        rows.append(bytes(line))
    return depth, rows


def packed(png):
    """The same picture in the form that the driver decodes fastest: rows stored as they are, since undoing the
    renderer's filters took longer than inflating the rows, and a drawing of at most 256 colours as indices into a
    palette of them, which leaves far fewer bytes to inflate."""
    bit_depth = png[24]
    with Image.open(io.BytesIO(png)) as picture:
        if picture.mode not in ("RGB", "RGBA") or bit_depth != 8:
            return png
        width, height = picture.size
        opaque = picture.mode == "RGB"
        rgba = picture.convert("RGBA")
        colors = rgba.getcolors(MAX_PALETTE)
        pixels = rgba.tobytes() if colors else picture.tobytes()
    if colors:
        # The translucent entries first, so that the table of their alphas can end at the last of them.
        palette = sorted((color for _, color in colors), key=lambda color: (color[3] == OPAQUE, color))
        depth, rows = palette_rows(pixels, width, height, palette)
        header = png_header(width, height, depth, PALETTE)
        chunks = png_chunk(b"PLTE", b"".join(bytes(color[:3]) for color in palette))
        alphas = bytes(color[3] for color in palette if color[3] != OPAQUE)
        if alphas and not opaque:
            chunks += png_chunk(b"tRNS", alphas)
    else:
        stride = len(pixels) // height
        rows = [pixels[row * stride:(row + 1) * stride] for row in range(height)]
        header = png_header(width, height, 8, RGB if opaque else RGBA)
        chunks = b""
    # Each row under filter type 0, none.
    stored = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + header + chunks
            + png_chunk(b"IDAT", zlib.compress(stored, 9)) + png_chunk(b"IEND", b""))


def render(entry, image_id):
    try:
        svg = expand(entry, image_id - entry.first_id)
        size = [f"--{side}={entry.variables[side]}" for side in ("width", "height") if "size" in entry.variables]
        return cached("images", f"packed{size}{svg}", lambda: packed(rasterize(svg, size))).read_bytes()
    except Exception as error:
        raise ImageError(f"{entry.where}: {entry.source.name}: {error}") from None


def render_all(entries):
    """(entry, id, PNG) for every image."""
    jobs = [(entry, image_id) for entry in entries for image_id in entry.ids]
    with concurrent.futures.ThreadPoolExecutor() as pool:
        return list(pool.map(lambda job: (*job, render(*job)), jobs))


def write_headers(folder):
    for area, entries in read_areas().items():
        lines = [f"// Generated from resources/images/{area}/images.txt.", "#pragma once", "", "#include <cstdint>", ""]
        lines += ["namespace ovi::ImageId {", ""]
        for entry in entries:
            lines.append(f"inline constexpr uint16_t {entry.name} = {entry.first_id};")
            if "frames" in entry.variables:
                lines.append(f"inline constexpr uint16_t {entry.name}Frames = {len(entry.ids)};")
        lines += ["", "}  // namespace ovi::ImageId", ""]
        write_if_changed(pathlib.Path(folder) / f"{area}.h", "\n".join(lines).encode())


def write_images(folder):
    entries = [entry for entries in read_areas().values() for entry in entries]
    files = {pathlib.Path(folder) / f"{image_id}.png": png for _, image_id, png in render_all(entries)}
    for stale in set(pathlib.Path(folder).glob("*.png")) - files.keys():
        stale.unlink()
    for path, png in files.items():
        write_if_changed(path, png)


def write_sheet(area, file):
    sheet_width, gap, caption_height, letter_width = 1280, 12, 16, 6
    areas = read_areas()
    if area not in areas:
        raise ImageError(f"there is no {IMAGES / area / 'images.txt'}")
    x, y, bottom, shapes = gap, gap, gap, []
    for entry, image_id, png in render_all(areas[area]):
        width, height = struct.unpack_from(">II", png, png.index(b"IHDR") + 4)
        caption = entry.name if image_id == entry.first_id else f"+{image_id - entry.first_id}"
        cell_width = max(width, letter_width * len(caption))
        if x + cell_width > sheet_width:
            x, y = gap, bottom
        shapes.append(f'<text x="{x}" y="{y + 10}" font-size="11" font-family="Roboto" fill="#888">{caption}</text>')
        shapes.append(f'<image x="{x}" y="{y + caption_height}" width="{width}" height="{height}" '
                      f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>')
        x, bottom = x + cell_width + gap, max(bottom, y + caption_height + height + gap)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_width}" height="{bottom}">{"".join(shapes)}</svg>'
    pathlib.Path(file).write_bytes(rasterize(svg, ["--unlimited", "--background-color=#202327"]))


def main(command="", *arguments):
    action = {"headers": write_headers, "render": write_images, "sheet": write_sheet}.get(command)
    if not action or len(arguments) != action.__code__.co_argcount:
        sys.exit(__doc__)
    try:
        action(*arguments)
    except ImageError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    if sys.argv[1:] in (["-h"], ["--help"]):
        print(__doc__)
        sys.exit()
    main(*sys.argv[1:])
