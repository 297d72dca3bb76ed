"""The string compiler refuses a file that names an id twice or lists it out of order, and says where."""

import subprocess
import sys
from pathlib import Path

import pytest

COMPILER = Path(__file__).parents[2] / "tools/strings/compile_strings.py"
FIRST = '[one]\n 1 LanguageName "English"\n'
LANGUAGES = ["en-US", "fr-FR", "zh-cht", "chs", "ja-JP", "de-DE", "es-ES", "ru-RU", "ko-KR"]


def compile_strings(tmp_path, text):
    source = tmp_path / "strings"
    source.mkdir()
    for language in LANGUAGES:
        (source / f"{language}.txt").write_text(text, encoding="utf-8")
    return subprocess.run([sys.executable, "-B", COMPILER, source, tmp_path / "out.hii", tmp_path / "include", "Id"],
                          capture_output=True, text=True)


def test_a_sorted_file_compiles(tmp_path):
    result = compile_strings(tmp_path, FIRST + ' 7 Seven "7"\n[two]\n 3 Three "3"\n')
    assert result.returncode == 0, result.stderr
    assert "Three = 3;" in (tmp_path / "include/two.h").read_text()


@pytest.mark.parametrize("text, fault", [
    (FIRST + ' 2 Two "2"\n\n 2 Again "2"\n', "en-US.txt:5: the id 2 is already taken, at line 3"),
    (FIRST + '[two]\n 1 Again "1"\n', "en-US.txt:4: the id 1 is already taken, at line 2"),
    (FIRST + ' 2 Two "2"\n 3 Two "3"\n', "en-US.txt:4: the name Two is already taken, at line 3"),
    (FIRST + ' 3 Three "3"\n 2 Two "2"\n', "en-US.txt:4: the id 2 stands after 3"),
])
def test_a_taken_or_misplaced_id_is_refused_with_its_line(tmp_path, text, fault):
    result = compile_strings(tmp_path, text)
    assert result.returncode != 0 and fault in result.stderr
    assert not (tmp_path / "out.hii").exists()
