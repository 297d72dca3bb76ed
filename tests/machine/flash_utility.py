"""What the tests of the flash utility and of the online update share."""

import re
import struct
import subprocess

from virtual_board import FLASH_PART_SIZE, ROOT

ENTER_UTILITY = ("EnterOviUpdate", "96569704-FCF8-4D11-9972-95C0E1FF65B7", b"\1", 3)
VERSION = int(re.search(r"set\(OVI_VERSION (\d+)\)", (ROOT / "cmake/options.cmake").read_text())[1])
NEXT_VERSION = str(VERSION + 1)

RUNNING_FIRMWARE = (24, 80, 504, 204)
MESSAGE_BOX = (200, 229, 850, 520)
FOOTER = (24, 676, 1000, 744)
FILES = (300, 280, 1000, 500)


def pack_capsule(machine, *options):
    """A capsule of the next version, whose driver every firmware build makes."""
    path = machine.folder / "packed.cap"
    inputs = [ROOT / "resources/setup_volume.txt", ROOT / "build", NEXT_VERSION]
    subprocess.run([ROOT / "build/host/bin/pack_capsule", *inputs, path, *options], check=True)
    return path.read_bytes()


def part_after_flashing(capsule):
    (image_offset,) = struct.unpack_from("<H", capsule, 28)
    return capsule[image_offset:].ljust(FLASH_PART_SIZE, b"\xff")


def open_utility(machine, recovery=False):
    """With the USB drive as the only one."""
    machine.board.system_drive = None
    if recovery:
        machine.board.jumpers["boot-mode"] = "recovery"
    else:
        machine.nvram.set(*ENTER_UTILITY)
    machine.power_on()
    if not recovery:
        machine.wait_text("update method", MESSAGE_BOX)
        machine.press("ret", "ret")
    machine.wait_text("Select or Load", FOOTER)
