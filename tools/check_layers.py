"""Fails when a source file includes a header of a folder that its own may not use.

Usage: check_layers.py ROOT FOLDER:USED,USED... ...   with each folder after those that it uses.

A header of resources/ belongs to no folder: what it includes counts as included by each file that includes it.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
RESOURCES = "resources/"


def includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8"))


def reached(root, name, seen):
    """The headers that including `name` brings in: itself, and through a header of resources/, what that includes.
    The names of strings and images are generated into the build folder, and hold no code."""
    if name in seen:
        return
    seen.add(name)
    yield name, None
    source = Path(root, name)
    if name.startswith(RESOURCES) and source.is_file():
        for inner in includes(source):
            for header, through in reached(root, inner, seen):
                yield header, through or name


def faults_of(root, folder, path, prefixes):
    seen = set()
    for name in includes(path):
        for header, through in reached(root, name, seen):
            if not header.startswith((RESOURCES, *prefixes)):
                yield f"{path}: {folder}/ may not include {header}" + (f" (through {through})" if through else "")


def main(root, *declarations):
    allowed, faults = {}, []
    for declaration in declarations:
        folder, used = declaration.split(":")
        lower = [name for name in allowed if name.replace("/", "_") in used.split(",")]
        allowed[folder] = {folder}.union(*(allowed[name] for name in lower))
        prefixes = tuple(f"{name}/" for name in allowed[folder])
        for path in sorted(Path(root, folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                faults += faults_of(root, folder, path, prefixes)
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    if sys.argv[1:] in (["-h"], ["--help"]):
        print(__doc__)
        sys.exit()
    if len(sys.argv) < 3 or any(argument.startswith("-") for argument in sys.argv[1:]):
        sys.exit(__doc__)
    main(*sys.argv[1:])
