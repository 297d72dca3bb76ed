"""The start menu, the three boot menus and My Favorite, with real drives and a real restart."""

import struct

import pytest
from advanced_page import FORM, TABS, enter_setup, open_tab, save_and_reset
from nvram import GLOBAL

FAVORITES_VENDOR = "4034591C-48EA-4CDC-864F-E7CB61CFD0F2"
STORED_BOOT_ONLY = 3
POPUP = (200, 140, 830, 630)
DEVICE_LIST = (330, 90, 1024, 680)
TILE_ROW, TILE_COLUMNS = 380, (112, 312, 512, 712, 912)


def numbers(variable):
    return list(struct.unpack(f"<{len(variable) // 2}H", variable))


def go_to_start_menu(machine):
    open_tab(machine, "Exit", "Discard Changes")
    machine.click_text("Go to the Start Menu", FORM)
    machine.wait_text("Quit without saving", POPUP)
    machine.press("ret")
    machine.wait_text("What would you like to do")


@pytest.fixture
def shuffled(machine):
    """A board with three drives, switched on, whose BootOrder (system, WEST, NORTH) is the reverse of their numbering."""
    for name in ("NORTH", "WEST"):
        machine.plug_usb(grub=f"the {name} stick", label=name)
    machine.power_on()
    enter_setup(machine)
    machine.power_off()
    order = sorted(numbers(machine.nvram.get("BootOrder", GLOBAL)), reverse=True)
    machine.nvram.set("BootOrder", GLOBAL, struct.pack(f"<{len(order)}H", *order))
    machine.power_on()
    return machine


def test_f8_at_post_boots_the_entry_chosen(shuffled):
    shuffled.press("f8")
    place = shuffled.wait_text("UEFI: WEST", POPUP)
    shuffled.save_screenshot("post_boot_menu")
    shuffled.click(*place, wait=False)
    shuffled.wait_serial("Booted from the WEST stick")


def test_the_graphical_boot_menu_boots_the_entry_chosen_and_comes_back(shuffled):
    enter_setup(shuffled)
    shuffled.press("f7", "f8")
    shuffled.wait_text("Cancel", POPUP)
    shuffled.save_screenshot("boot_menu")
    shuffled.press("ret", wait=False)
    shuffled.wait_serial("Booted from the system drive")
    shuffled.press("down", "ret", wait=False)
    shuffled.wait_text("Boot Priority")
    shuffled.press("f8")
    shuffled.click_text("UEFI: NORTH", POPUP, wait=False)
    shuffled.wait_serial("Booted from the NORTH stick")


def test_the_bbs_popup_boots_the_entry_chosen_and_the_boot_popup_changes_what_boots(shuffled):
    enter_setup(shuffled)
    go_to_start_menu(shuffled)
    shuffled.click(TILE_COLUMNS[4], TILE_ROW)
    place = shuffled.wait_text("UEFI: NORTH", DEVICE_LIST)
    shuffled.save_screenshot("bbs_popup")
    shuffled.click(*place, wait=False)
    shuffled.wait_serial("Booted from the NORTH stick")
    shuffled.press("down", "ret", wait=False)
    shuffled.wait_text("What would you like to do")

    shuffled.click(TILE_COLUMNS[3], TILE_ROW)
    start = shuffled.wait_text("UEFI: WEST", DEVICE_LIST)
    shuffled.drag(start, (start[0], 120))
    shuffled.save_screenshot("boot_popup")
    shuffled.press("esc", "ret")
    shuffled.click(TILE_COLUMNS[1], TILE_ROW, wait=False)
    shuffled.wait_serial("Booted from the WEST stick")


def test_the_start_menu_runs_the_shell_and_keeps_its_dragged_order(machine):
    machine.power_on()
    enter_setup(machine)
    go_to_start_menu(machine)
    machine.drag((TILE_COLUMNS[2], TILE_ROW), (TILE_COLUMNS[0], TILE_ROW))
    machine.click(TILE_COLUMNS[1], TILE_ROW)
    machine.wait_text("Overclocking", TABS)
    save_and_reset(machine)
    assert numbers(machine.nvram.get("FPLayoutOrder")) == [7, 5, 6, 8, 9]

    enter_setup(machine)
    go_to_start_menu(machine)
    machine.save_screenshot("start_menu")
    machine.click(TILE_COLUMNS[0], TILE_ROW, wait=False)
    machine.wait_serial("Shell>")
    machine.press(*"exit", "ret", wait=False)
    machine.wait_text("What would you like to do")


def test_a_favorite_can_be_edited_in_its_tab_and_is_there_after_a_restart(machine):
    machine.nvram.set("CheckFavDelAll", FAVORITES_VENDOR, b"\1", STORED_BOOT_ONLY)
    machine.power_on()
    enter_setup(machine)
    machine.press("f3")
    machine.click_text("Advanced", (0, 110, 200, 600))
    machine.press("down", "down", "right", "down", "down", "ret")
    machine.wait_text("SATA Mode", (644, 110, 1024, 550))
    machine.save_screenshot("favorites")
    machine.press("esc")
    machine.wait_text("System Language", FORM)
    open_tab(machine, "My Favorites", "SATA Mode")
    machine.press("ret", "down", "ret")
    save_and_reset(machine)

    enter_setup(machine)
    open_tab(machine, "My Favorites", "SATA Mode")
    machine.wait_text("RAID", FORM)
