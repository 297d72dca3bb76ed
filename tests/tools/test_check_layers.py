"""The layer check refuses an include of a folder that is not below, also when it comes through resources/."""

import subprocess
import sys
from pathlib import Path

import pytest

CHECK = Path(__file__).parents[2] / "tools/check_layers.py"
LAYERS = ["base:", "board:base", "gui:base"]


def check(tmp_path, files):
    for name, text in files.items():
        (tmp_path / name).parent.mkdir(parents=True, exist_ok=True)
        (tmp_path / name).write_text(text)
    return subprocess.run([sys.executable, "-B", CHECK, tmp_path, *LAYERS], capture_output=True, text=True)


@pytest.mark.parametrize("files", [
    {"gui/page.cpp": '#include "base/bytes.h"\n#include "resources/strings/boxes.h"\n'},
    {"gui/page.cpp": '#include "resources/data/tables.h"\n', "resources/data/tables.h": '#include "base/bytes.h"\n'},
])
def test_what_a_folder_uses_passes(tmp_path, files):
    assert check(tmp_path, files).returncode == 0


@pytest.mark.parametrize("files, fault", [
    ({"gui/page.cpp": '#include "board/forms.h"\n'}, "gui/ may not include board/forms.h"),
    ({"gui/page.h": '#include "resources/data/tables.h"\n', "resources/data/tables.h": '#include "board/forms.h"\n'},
     "gui/ may not include board/forms.h (through resources/data/tables.h)"),
    ({"gui/page.cpp": '#include "resources/a.h"\n', "resources/a.h": '#include "resources/b.h"\n',
      "resources/b.h": '#include "board/forms.h"\n'}, "gui/ may not include board/forms.h (through resources/b.h)"),
])
def test_an_include_from_above_or_aside_fails(tmp_path, files, fault):
    result = check(tmp_path, files)
    assert result.returncode != 0 and fault in result.stderr
