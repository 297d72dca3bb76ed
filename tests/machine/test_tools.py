"""Every tool answers --help with its usage, and refuses what it does not take before it starts any work."""

import subprocess

import pytest
from virtual_board import ROOT

SCRIPTS = [
    "bench",
    "build",
    "compile",
    "fetch_kernel",
    "fetch_sources",
    "format",
    "fuzz",
    "install_packages",
    "lint",
    "make_capsule",
    "serve_update",
]
PROGRAMS = ["make_setup_data", "pack_capsule", "pack_images", "pack_volume", "png_to_bmp"]
PYTHON = [
    "check_layers.py",
    "fonts/build_console_font.py",
    "fonts/build_fonts.py",
    "images/compile_images.py",
    "strings/compile_strings.py",
]
COMMANDS = (
    [[ROOT / "tools" / name] for name in SCRIPTS]
    + [[ROOT / "build/host/bin" / name] for name in PROGRAMS]
    + [["/usr/bin/python3", ROOT / "tools" / name] for name in PYTHON]
)


def run(command, *arguments):
    return subprocess.run([*command, *arguments], cwd=ROOT, capture_output=True, text=True, timeout=60)


@pytest.mark.parametrize("command", COMMANDS, ids=lambda command: command[-1].name)
def test_help_and_refusal(command):
    answer = run(command, "--help")
    assert answer.returncode == 0 and answer.stdout.strip(), answer.stderr
    refusal = run(command, "--no-such-option", "1")
    assert refusal.returncode != 0
    assert refusal.stderr.strip()
