"""The figures of tools/bench that are taken on the emulator, without KVM.

These are no tests, so pytest takes this file only by name."""

import random
import re
import time

from advanced_page import FIRST_ROW_START, FORM, PAGE_COLOR, POPUP, TABS
from connection_popup import DHCP, answer, choose_type, dismiss
from flash_utility import FILES, NEXT_VERSION, open_utility
from nvram import BOARD
from update_network import archive_path, release_files
from virtual_board import MIB

BOOT_GOAL_MS = 500
ENTRY_GOAL_MS = 400
TAB_CHANGE_GOAL_MS = 50
OVI_PAGE_GOAL_MS = 80
FOLDER_GOAL_MS = 1000
PATH_LINE = (24, 220, 600, 240)
BOOTS = 3
READY_TO_BOOT = "code 03051001"
WAIT_FOREVER = b"\xff\xff"


def report(figure, value, unit, goal=""):
    print("\nfigure", figure, value, unit, goal, sep="\t")


def milliseconds_until(machine, condition, what):
    began = time.monotonic()
    machine.wait(condition, what)
    return 1000 * (time.monotonic() - began)


def reaction_time(machine, key, box):
    """Until that part of the screen begins to change, give or take the time that a screenshot takes."""
    time.sleep(1)  # for the animations of the step before
    before = machine.screenshot().crop(box)
    machine.press(key, wait=False)
    return milliseconds_until(machine, lambda: machine.screenshot().crop(box) != before, f"the answer to {key}")


def test_boot(machine):
    machine.pause = 0.002
    machine.nvram.set("Timeout", BOARD, bytes(2))
    times = []
    for _ in range(BOOTS):
        machine.power_on()
        times.append(milliseconds_until(machine, lambda: READY_TO_BOOT in machine.debug_log(), "the boot loader"))
        machine.power_off()
        (machine.folder / "debug.log").write_text("")
    report("Loading the driver to starting the boot loader", min(times), "ms", BOOT_GOAL_MS)


def test_setup(machine):
    machine.pause = 0.002
    machine.nvram.set("Timeout", BOARD, WAIT_FOREVER)
    machine.power_on()
    machine.wait_text("Please press DEL")
    machine.press("delete", wait=False)
    entry = milliseconds_until(machine, lambda: machine.screenshot().getpixel(FIRST_ROW_START) == PAGE_COLOR, "a page")
    machine.wait_text("System Language", FORM)
    report("Del to the drawn page", entry, "ms", ENTRY_GOAL_MS)
    report("Key to picture: tab change", reaction_time(machine, "right", TABS), "ms", TAB_CHANGE_GOAL_MS)
    report("Key to picture: focus move", reaction_time(machine, "down", FORM), "ms")
    report("Key to picture: popup over a blurred page", reaction_time(machine, "f10", POPUP), "ms")
    machine.press("esc")
    report("Key to picture: the Ovi page", reaction_time(machine, "f7", TABS), "ms", OVI_PAGE_GOAL_MS)


def test_download(machine, network):
    size = 16 * MIB
    # Random bytes hardly shrink, so the archive is as large as the image. Zeroes keep `zip` from merely storing it.
    release = release_files(NEXT_VERSION, random.Random(size).randbytes(size - size // 256).ljust(size, b"\0"))
    network.publish(release)
    machine.enable_network()
    machine.plug_card("memory_probe_driver")
    open_utility(machine)
    choose_type(machine, DHCP)
    start = len(machine.debug_log())
    answer(machine, "Latest BIOS file")
    took = milliseconds_until(machine, lambda: "Check CRC32 ok" in machine.debug_log()[start:], "the image")
    dismiss(machine, "not a UEFI BIOS")

    free = [[int(n) for n in pair] for pair in re.findall(r"free (\d+) (\d+)", machine.debug_log()[start:])]
    peak = free[0][0] - min(after for _, after in free)
    report("Download of 16 MiB, time", took, "ms")
    report("Download of 16 MiB, memory", peak / MIB, "MiB", (3 * len(release[archive_path(NEXT_VERSION)]) + size) / MIB)


def test_large_folder(machine):
    """From the release of the button on the folder to the first picture of its files."""
    machine.pause = 0.002
    files = 5000
    machine.plug_usb({f"MANY/F{number:04d}.CAP": b"" for number in range(files)})
    open_utility(machine)
    machine.move(*machine.wait_text("MANY", FILES))
    machine.hold(True)
    time.sleep(1)  # for the press to be drawn
    before = machine.screenshot().crop(FILES)
    machine.hold(False, wait=False)
    took = milliseconds_until(machine, lambda: machine.screenshot().crop(FILES) != before, "the folder's files")
    machine.wait(lambda: "MANY" in str(machine.screen_text(PATH_LINE)), "the folder's path")
    report(f"Opening a folder of {files:,} files", took, "ms", FOLDER_GOAL_MS)
