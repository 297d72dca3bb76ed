"""Compiles one text file per language into an HII package list, and one header of names per section.

Usage: compile_strings.py SOURCE_FOLDER OUTPUT HEADER_FOLDER NAMESPACE

An OUTPUT named *.inc gets the string packages alone, as a C++ string literal.

A line is `[section]`, a `# comment`, or `id Name "text"`, and within a section the ids ascend. A text may hold \\n, \\r,
\\t, \\e, \\", \\\\ and \\uXXXX.
"""

import re
import struct
import sys
import uuid
from dataclasses import dataclass
from pathlib import Path

LANGUAGES = ["en-US", "fr-FR", "zh-cht", "chs", "ja-JP", "de-DE", "es-ES", "ru-RU", "ko-KR"]
LIST_GUID = uuid.UUID("5b0e7a52-93c4-4d1f-8a6e-2f41c7d90b13")
LANGUAGE_NAME_ID = 1

STRING_PACKAGE, END_PACKAGE = 0x04, 0xDF
END_BLOCK, UCS2_BLOCK = b"\x00", b"\x14"

ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "e": "\x1b", '"': '"', "\\": "\\"}
PLACEHOLDER = re.compile(r"%[-+0-9.l]*[a-zA-Z%]")


@dataclass
class String:
    section: str
    name: str
    text: str


def unescape(text):
    def character(match):
        escape = match[1]
        return chr(int(escape[1:], 16)) if len(escape) > 1 else ESCAPES[escape]

    return re.sub(r"\\(u[0-9a-fA-F]{4}|.)", character, text)


def read_language(path):
    """Returns the sections in their order, and the strings by id. Within a section, the ids ascend."""
    sections, strings, lines = [], {}, {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if match := re.fullmatch(r"\[([a-z_]+)\]", line):
            sections.append(match[1])
            last_id = 0
            continue
        match = re.fullmatch(r'\s*(\d+)\s+(\w+)\s+"((?:[^"\\]|\\[nrte"\\]|\\u[0-9a-fA-F]{4})*)"', line)
        if not match or not sections:
            sys.exit(f'{path}:{number}: expected [section] or: id Name "text"')
        string_id, name = int(match[1]), match[2]
        for taken in (("id", string_id), ("name", name)):
            if taken in lines:
                sys.exit(f"{path}:{number}: the {taken[0]} {taken[1]} is already taken, at line {lines[taken]}")
            lines[taken] = number
        if string_id < last_id:
            sys.exit(f"{path}:{number}: the id {string_id} stands after {last_id}, but the ids of a section ascend")
        last_id = string_id
        strings[string_id] = String(sections[-1], name, unescape(match[3]))
    return sections, strings


def check_translation(path, strings, english):
    for string_id in sorted(strings.keys() | english.keys()):
        ours, theirs = strings.get(string_id), english.get(string_id)
        if not ours or not theirs or ours.name != theirs.name:
            sys.exit(f"{path}: string {string_id} is missing, or named differently, here or in English")
        if PLACEHOLDER.findall(ours.text) != PLACEHOLDER.findall(theirs.text):
            sys.exit(f"{path}: the placeholders of {ours.name} differ from the English ones")


def package(kind, body):
    return struct.pack("<I", (4 + len(body)) | kind << 24) + body


def string_package(language, strings):
    # Unused ids hold empty strings rather than skip blocks, so that every id below the last can be set at run time.
    texts = (strings[i].text if i in strings else "" for i in range(1, max(strings) + 1))
    blocks = b"".join(UCS2_BLOCK + (text + "\0").encode("utf-16-le") for text in texts) + END_BLOCK
    header = struct.Struct("<II32xH")
    code = language.encode() + b"\0"
    header_size = 4 + header.size + len(code)
    return package(STRING_PACKAGE, header.pack(header_size, header_size, LANGUAGE_NAME_ID) + code + blocks)


def header_text(source, namespace, section, english):
    names = "".join(
        f"inline constexpr StringToken {string.name} = {string_id};\n"
        for string_id, string in sorted(english.items())
        if string.section == section
    )
    return (
        f'// Generated from resources/{source.name}/.\n#pragma once\n\n#include "platform/string_token.h"\n\n'
        f"namespace {namespace} {{\n{names}}}  // namespace {namespace}\n"
    )


def write_output(output, packages):
    if output.suffix == ".inc":
        output.write_text('"' + "".join(f"\\x{byte:x}" for byte in packages) + '"\n')
    else:
        packages += package(END_PACKAGE, b"")
        output.write_bytes(LIST_GUID.bytes_le + struct.pack("<I", 20 + len(packages)) + packages)


def main(source, output, headers, namespace):
    sections, english = read_language(source / f"{LANGUAGES[0]}.txt")
    packages = b""
    for language in LANGUAGES:
        path = source / f"{language}.txt"
        _, strings = read_language(path)
        check_translation(path, strings, english)
        packages += string_package(language, strings)

    headers.mkdir(parents=True, exist_ok=True)
    for section in sections:
        path, text = headers / f"{section}.h", header_text(source, namespace, section, english)
        if not path.exists() or path.read_text() != text:
            path.write_text(text)
    write_output(output, packages)


if __name__ == "__main__":
    if sys.argv[1:] in (["-h"], ["--help"]):
        print(__doc__)
        sys.exit()
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:4]), sys.argv[4])
