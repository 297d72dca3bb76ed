"""Fails when a source file includes a header of a folder that its own may not use.

Usage: check_layers.py ROOT FOLDER:USED,USED... ...   with each folder after those that it uses.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
# Generated from resources/: names of strings and images, which hold no code.
ALWAYS = "resources/"


def main(root, *declarations):
    allowed, faults = {}, []
    for declaration in declarations:
        folder, used = declaration.split(":")
        lower = [name for name in allowed if name.replace("/", "_") in used.split(",")]
        allowed[folder] = {folder}.union(*(allowed[name] for name in lower))
        prefixes = (ALWAYS, *(f"{name}/" for name in allowed[folder]))
        for path in sorted(Path(root, folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                headers = INCLUDE.findall(path.read_text(encoding="utf-8"))
                faults += [f"{path}: {folder}/ may not include {name}" for name in headers if not name.startswith(prefixes)]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    if sys.argv[1:] in (["-h"], ["--help"]):
        print(__doc__)
        sys.exit()
    if len(sys.argv) < 3 or any(argument.startswith("-") for argument in sys.argv[1:]):
        sys.exit(__doc__)
    main(*sys.argv[1:])
