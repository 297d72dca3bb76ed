"""O.C. profiles on real USB and FAT drivers, and the on-screen keyboard under a real tablet."""

import re
import subprocess

from test_save import SETUP, TABS, open_tab, save_and_reset
from virtual_board import MIB, partition_of

FILES = (300, 280, 1000, 660)
MESSAGE_BOX = (200, 229, 850, 520)
CORE_RATIO = 75
FRAME = (0xF0, 0x80, 0x40)


def open_profile_page(machine):
    open_tab(machine, "Tool")
    machine.click_text("Tarv O.C. Profile")
    machine.wait_text("Select or Load")


def answer(machine, message):
    machine.wait_text(message, MESSAGE_BOX)
    machine.press("ret")


def save_as(machine, name, message, key="f2"):
    machine.press(key)
    machine.type(name)
    machine.press("ret")
    answer(machine, message)


def load(machine, name, message):
    machine.click_text(name, FILES)
    answer(machine, "Do you want to load")
    answer(machine, message)


def leave_and_save(machine, boot):
    machine.press("esc")
    answer(machine, "Do you want to exit")
    save_and_reset(machine, boot)


def click_ratio_field(machine):
    open_tab(machine, "Overclocking")
    _, y = machine.wait_text("CPU Core Ratio")
    machine.click(700, y)


def frame_corner(machine):
    """The top left corner of the panel's frame, or None."""
    screen = machine.screenshot()
    at = screen.tobytes().find(bytes(FRAME) * 20)
    return divmod(at // 3, screen.width)[::-1] if at >= 0 else None


def test_a_profile_restores_the_settings_unless_it_is_damaged(machine):
    usb = machine.plug_usb({"TUNED.CMO": b"an older and longer profile" * 100})
    machine.power_on()
    click_ratio_field(machine)
    factory = machine.nvram.get(*SETUP)
    assert not frame_corner(machine)
    machine.type("41")
    machine.press("ret")
    machine.click_text("Tool", TABS)
    machine.click_text("Tarv O.C. Profile")
    save_as(machine, "TUNED", "saved successfully")
    save_as(machine, "tuned", "saved successfully", key="ctrl-f2")
    machine.save_screenshot("profile_page")
    machine.power_off()

    files = machine.usb_files(usb)
    assert sorted(files) == ["TUNED.CMO", "tuned_setting.txt"]
    stamp, *lines, end = files["tuned_setting.txt"].decode("utf-16").split("\r\n")
    assert re.fullmatch(r"\[\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\]", stamp) and end == ""
    assert "CPU Core Ratio [41]" in lines
    assert all(re.fullmatch(r"\S.* \[.*\]", line) and line.isprintable() for line in lines), lines

    damaged = machine.folder / "DAMAGED.CMO"
    damaged.write_bytes(files["TUNED.CMO"][:-1] + b"\x77")
    subprocess.run(["mcopy", "-i", partition_of(usb), damaged, "::/"], check=True)
    machine.power_on()
    open_profile_page(machine)
    load(machine, "DAMAGED.CMO", "File has been damaged")
    leave_and_save(machine, 2)
    assert machine.nvram.get(*SETUP) == factory

    open_profile_page(machine)
    load(machine, "TUNED.CMO", "loaded successfully")
    leave_and_save(machine, 3)
    assert machine.nvram.get(*SETUP) == factory[:CORE_RATIO] + bytes([41]) + factory[CORE_RATIO + 1 :]


def test_a_save_to_a_full_drive_keeps_the_old_file(machine):
    old = {"TUNED.CMO": b"the old profile"}
    usb = machine.plug_usb(old, size=8 * MIB)
    listing = subprocess.run(["mdir", "-i", partition_of(usb)], check=True, capture_output=True, text=True).stdout
    filler = machine.folder / "FILLER.BIN"
    filler.write_bytes(bytes(int(re.search(r"([\d ]+) bytes free", listing)[1].replace(" ", ""))))
    subprocess.run(["mcopy", "-i", partition_of(usb), filler, "::/"], check=True)

    machine.power_on()
    open_profile_page(machine)
    save_as(machine, "TUNED", "failed to save")
    machine.power_off()
    assert machine.usb_files(usb) == old | {"FILLER.BIN": filler.read_bytes()}


def test_the_input_panel_opens_moves_and_types(machine):
    machine.power_on()
    open_tab(machine, "Tool")
    _, y = machine.wait_text("On-Screen Keyboard")
    machine.click(700, y)
    machine.press("down", "ret")
    save_and_reset(machine, 2)

    click_ratio_field(machine)
    x, y = machine.wait(lambda: frame_corner(machine), "the panel")
    machine.drag((x + 50, y + 10), (250, 310))
    machine.move(20, 20)
    machine.wait(lambda: frame_corner(machine) == (200, 300), "the panel to follow")

    def click_key(column, row):
        machine.click(222 + 40 * column, 342 + 32 * row)

    click_key(0, 1)
    click_key(1, 2)
    machine.save_screenshot("input_panel")
    click_key(2, 3)
    machine.wait(lambda: not frame_corner(machine), "the panel to close")
    save_and_reset(machine, 3)
    assert machine.nvram.get(*SETUP)[CORE_RATIO] == 42
