"""The flash utility and the screen capture, on real USB and FAT drivers and the firmware's own loader."""

import io
import random
import re

from flash_utility import (
    FILES,
    MESSAGE_BOX,
    NEXT_VERSION,
    RUNNING_FIRMWARE,
    VERSION,
    open_utility,
    pack_capsule,
    part_after_flashing,
)
from PIL import Image
from virtual_board import MIB

BAR_ROW = 723
BAR = (0xF0, 0x80, 0x40)


def read_file(machine, name):
    machine.click_text(name, FILES)
    machine.wait(lambda: (box := machine.screen_text(MESSAGE_BOX)).find("read this file") or box.find("Notice"), "a box")
    if machine.screen_text(MESSAGE_BOX).find("Notice"):
        machine.press("ret")
    machine.press("ret")


def bar_length(machine):
    screen = machine.screenshot()
    return sum(screen.getpixel((x, BAR_ROW)) == BAR for x in range(screen.width))


def test_a_capsule_from_a_usb_folder_is_what_boots_next(machine):
    capsule = pack_capsule(machine)
    usb = machine.plug_usb({"FIRMWARE/RELEASE.CAP": capsule})
    open_utility(machine)
    machine.wait_text(f"Version: {VERSION}", RUNNING_FIRMWARE)
    machine.click_text("FIRMWARE", FILES)
    read_file(machine, "RELEASE.CAP")
    machine.wait_text(f"Ver. {NEXT_VERSION}", MESSAGE_BOX)
    machine.save_screenshot("flash_question")

    machine.press("ret", wait=False)
    first = machine.wait(lambda: bar_length(machine), "the bar")
    machine.press("esc", "ret", "f12", "ret", wait=False)
    machine.wait(lambda: bar_length(machine) > first, "the bar to move")
    machine.save_screenshot("flash_progress")
    machine.wait_for_boot(2)
    assert machine.board.flash_part.read_bytes() == part_after_flashing(capsule)
    assert list(machine.usb_files(usb)) == ["FIRMWARE/RELEASE.CAP"]

    machine.power_off()
    open_utility(machine)
    assert NEXT_VERSION in str(machine.screen_text(RUNNING_FIRMWARE))


def test_bad_capsules_change_nothing_and_a_good_one_recovers_the_board(machine):
    good = pack_capsule(machine, "--flash-driver", "standard")
    bad = {
        "EMPTY.CAP": (b"", "Reading failed"),
        "RANDOM.CAP": (random.Random(1).randbytes(MIB), "a UEFI BIOS"),
        "TRUNCATED.CAP": (good[: len(good) // 2], "a UEFI BIOS"),
        "FOREIGN.CAP": (pack_capsule(machine, "--model", "K100X-HAWK", "--flash-driver", "plain"), "a proper BIOS"),
    }
    machine.plug_usb({name: contents for name, (contents, _) in bad.items()} | {"WHOLESOME.CAP": good})
    before = machine.board.flash_part.read_bytes()
    open_utility(machine, recovery=True)

    for name, (_, message) in bad.items():
        read_file(machine, name)
        machine.wait_text(message, MESSAGE_BOX)
        machine.press("ret")
        assert machine.board.flash_part.read_bytes() == before, name

    read_file(machine, "WHOLESOME.CAP")
    machine.wait_text("really want to update", MESSAGE_BOX)
    machine.press("ret", wait=False)
    machine.wait_for_boot(2)
    assert machine.board.flash_part.read_bytes() == part_after_flashing(good)


def test_a_pending_update_resumes_at_boot(machine):
    capsule = machine.folder / "pending.cap"
    capsule.write_bytes(pack_capsule(machine, "--flash-driver", "plain"))
    machine.board.jumpers.update({"boot-mode": "flash-update", "capsule": capsule})
    machine.power_on()
    machine.wait_for_boot(2)
    assert machine.board.flash_part.read_bytes() == part_after_flashing(capsule.read_bytes())
    machine.wait_serial("Booted from the system drive")


def test_f12_saves_the_screen_unless_the_drive_is_full(machine):
    machine.plug_usb({"FILLER.BIN": bytes(6 * MIB)}, size=8 * MIB)
    machine.plug_usb()
    open_utility(machine)
    screen = machine.screenshot()

    # The firmware decides which drive comes first.
    reports = []
    for keys in (["ret"], ["down", "ret"]):
        machine.wait(lambda: machine.screenshot() == screen, "the page as it was")
        machine.press("f12", *keys)
        machine.wait_text("Screen Capture", MESSAGE_BOX)
        reports.append(machine.screen_text(MESSAGE_BOX))
        machine.press("ret")
    assert sum(bool(report.find("out of resources")) for report in reports) == 1
    assert sum(bool(report.find("Image saved in")) for report in reports) == 1

    full, empty = map(machine.usb_files, machine.board.usb_drives)
    assert list(full) == ["FILLER.BIN"]
    ((name, contents),) = empty.items()
    assert re.fullmatch(r"\d{12}\.BMP", name)
    saved = Image.open(io.BytesIO(contents)).convert("RGB")
    assert (saved.size, saved.tobytes()) == (screen.size, screen.tobytes())
