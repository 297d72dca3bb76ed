"""The settings form of a network card's own option ROM: iPXE, as Debian ships it for QEMU."""

from pathlib import Path

import pytest
from advanced_page import FORM, POPUP, enter_setup, open_tab, save_and_reset

ROMS = Path("/usr/lib/ipxe/qemu")
CARD = "iPXE (52:54:00:ab:cd:ef)"
ROWS = (0, 140, 840, 577)  # below the row that leads back, which repeats the title
VALUE_COLUMN = 700
OUT_OF_THE_WAY = (5, 700)  # The cursor would hide letters from the reader.
MTU = "1400"


def plug_card(machine, model, rom):
    machine.qemu_arguments += ["-netdev", "user,id=card,restrict=on"]
    machine.qemu_arguments += ["-device", f"{model},netdev=card,mac=52:54:00:AB:CD:EF,romfile={ROMS / rom}"]


def open_card(machine):
    enter_setup(machine)
    open_tab(machine, "Advanced", "Trusted Computing")
    machine.press("end")
    machine.click_text(CARD, FORM)
    machine.move(*OUT_OF_THE_WAY)
    return machine.wait_text("MTU", ROWS)[1]


def mtu_shown(machine, row):
    return machine.screen_text((VALUE_COLUMN - 150, row - 15, 840, row + 15)).find(MTU)


def set_mtu(machine):
    row = open_card(machine)
    machine.click(VALUE_COLUMN, row)
    machine.type(MTU)
    machine.press("ret")
    machine.move(*OUT_OF_THE_WAY)
    machine.wait(lambda: mtu_shown(machine, row), "the new MTU in its row", pause=0.2)
    return row


# The virtio card has no memory for settings; the rtl8139 card's driver takes a value into memory and then reports
# that it could not store it, and the value is gone after the reset.
@pytest.mark.parametrize("model, rom", [("virtio-net-pci", "efi-virtio.rom"), ("rtl8139", "efi-rtl8139.rom")])
def test_a_save_that_the_card_refuses_says_so_and_keeps_the_edit(machine, model, rom):
    plug_card(machine, model, rom)
    machine.power_on()
    enter_setup(machine)
    # Its stores that nothing changed do not stand in the way.
    save_and_reset(machine)

    row = set_mtu(machine)
    machine.press("f10")
    machine.wait_text("Save configuration and reset", POPUP)
    machine.press("ret")
    machine.wait_text(f"The settings of {CARD} could not be stored")
    machine.save_screenshot(f"card_settings_refused_{model}")
    machine.press("ret")
    machine.wait_text_gone("could not be stored")
    assert mtu_shown(machine, row), "the edit was lost"
    assert machine.debug_log().count("dispatch\n") == 2, "the board was reset"
