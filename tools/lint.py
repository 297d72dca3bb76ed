"""Runs clang-tidy over the given sources of the host build, several at once, skipping those it has found clean before.

Usage: lint.py ROOT JOBS SOURCE...

A source is clean for as long as its compile command, every header that the build found it to include, the checks and
clang-tidy itself stay as they were; where the build has not compiled a source yet, it is linted every time.
"""

import hashlib
import json
import re
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from build_cache import cache_folder

BUILD = Path("build/host")
NOISE = re.compile(r"^\d+ warnings? generated\.$|^Suppressed \d+ warnings|^Use -header-filter|^Use -system-headers")


def compile_commands(root):
    entries = json.loads((root / BUILD / "compile_commands.json").read_text())
    return {Path(entry["file"]).resolve(): entry["command"] for entry in entries}


def included_files(root):
    """Each object's inputs, by the object's path, as the build last recorded them."""
    listing = subprocess.run(["ninja", "-C", root / BUILD, "-t", "deps"], capture_output=True, text=True).stdout
    inputs, current = {}, None
    for line in listing.splitlines():
        if line and not line.startswith(" "):
            current = inputs.setdefault(line.split(":")[0], [])
        elif line.strip() and current is not None:
            current.append((root / BUILD / line.strip()).resolve())
    return inputs


class Fingerprints:
    def __init__(self, root):
        self.root = f"{root}/"
        self.contents = {}
        version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True).stdout
        self.common = version + (root / ".clang-tidy").read_text()

    def of_file(self, path):
        if path not in self.contents:
            self.contents[path] = hashlib.sha256(path.read_bytes()).hexdigest() if path.is_file() else "missing"
        return self.contents[path]

    def of_source(self, command, inputs):
        """One text for all that the result depends on, alike in every clone of the tree."""
        lines = [self.common, command] + [f"{path} {self.of_file(path)}" for path in sorted(inputs)]
        text = "\n".join(lines).replace(self.root, "")
        return hashlib.sha256(text.encode()).hexdigest()


def lint(root, source):
    result = subprocess.run(["clang-tidy", "-p", root / BUILD, "--quiet", source], capture_output=True, text=True)
    noise = [line for line in result.stderr.splitlines() if not NOISE.match(line)]
    return result.returncode == 0, result.stdout + "".join(f"{line}\n" for line in noise)


def object_of(command):
    words = shlex.split(command)
    return words[words.index("-o") + 1]


def main(root, jobs, *sources):
    root = Path(root).resolve()
    commands, inputs, fingerprints = compile_commands(root), included_files(root), Fingerprints(root)
    stamps = cache_folder() / "lint"
    stamps.mkdir(parents=True, exist_ok=True)

    def stamp_of(source):
        command = commands.get(source)
        built = inputs.get(object_of(command)) if command else None
        return stamps / fingerprints.of_source(command, [*built, source]) if built else None

    started, paths = time.monotonic(), [(root / source).resolve() for source in sources]
    work = [(source, stamp_of(source)) for source in paths]
    work = [(source, stamp) for source, stamp in work if not (stamp and stamp.exists())]
    faults = 0
    with ThreadPoolExecutor(int(jobs)) as pool:
        for (source, stamp), (clean, report) in zip(work, pool.map(lambda item: lint(root, item[0]), work)):
            sys.stdout.write(report)
            faults += not clean
            if clean and stamp:
                stamp.touch()
    print(f"lint: {len(work)} of {len(paths)} files linted, {faults} with faults, in {time.monotonic() - started:.0f} s")
    sys.exit(1 if faults else 0)

if __name__ == "__main__":
    main(*sys.argv[1:])
