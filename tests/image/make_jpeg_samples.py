"""Makes JPEG files with cjpeg, and decodes each with djpeg, as the decoders' tests compare them: NAME.jpg and NAME.ppm
in the folder given. The picture has saturated colours side by side, whose edges ring past the ends of the range."""

import subprocess
import sys
from pathlib import Path

WIDTH, HEIGHT = 100, 60
COLOURS = [(255, 0, 0), (0, 0, 255), (0, 255, 0), (255, 255, 0), (255, 255, 255), (0, 0, 0), (255, 0, 255)]
LINE_STEP = 7

# By name: cjpeg's options. Quality 5 needs -baseline, or its tables are too wide for a baseline file.
FILES = {
    "4_2_0": [],
    "4_4_4": ["-sample", "1x1"],
    "restarts": ["-restart", "3B"],
    "quality_5": ["-baseline", "-quality", "5"],
    "quality_95_4_4_4": ["-quality", "95", "-sample", "1x1"],
    "rgb": ["-rgb"],
}


def pixel(x, y):
    third = HEIGHT // 3
    if y < third:
        return COLOURS[(x // 3 + y // 3) % len(COLOURS)]
    if y < 2 * third:
        return (255, 255, 255) if (x + y) % LINE_STEP == 0 else COLOURS[(x // 5 * 3 + y // 5) % len(COLOURS)]
    return (x * 255 // (WIDTH - 1), (y - 2 * third) * 255 // (third - 1), 255 - x * 255 // (WIDTH - 1))


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    picture = b"".join(bytes(pixel(x, y)) for y in range(HEIGHT) for x in range(WIDTH))
    source = b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT) + picture
    for name, options in FILES.items():
        jpeg = subprocess.run(["cjpeg", *options], input=source, capture_output=True, check=True).stdout
        (folder / f"{name}.jpg").write_bytes(jpeg)
        decoded = subprocess.run(["djpeg", "-nosmooth", "-dct", "int", "-ppm"], input=jpeg, capture_output=True,
                                 check=True).stdout
        (folder / f"{name}.ppm").write_bytes(decoded)


if __name__ == "__main__":
    main()
