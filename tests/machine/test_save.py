"""What the user saved is stored, and what they did not touch is unchanged."""

from advanced_page import SETUP, TABS, enter_setup, save_and_reset

FAST_BOOT = 4
# The firmware's IPv4 driver names its variable after the network card's address.
IPV4_SETTINGS = ("525400123456", "5B446ED1-E30B-4FAA-871A-3654ECA36080")
STATIC, DHCP = 0, 1
# Written by every save, or by the firmware underneath at every start.
BOOKKEEPING = {"SetUpdateCountVar", "BiosEventLog", "MTC"}


def open_tab(machine, tab):
    enter_setup(machine)
    machine.click_text(tab, TABS)


def settings(machine):
    return {key: value for key, value in machine.nvram.contents().items() if key[0] not in BOOKKEEPING}


def test_an_edit_survives_the_restart_and_a_save_without_edits_changes_nothing(machine):
    machine.power_on()
    open_tab(machine, "Boot")
    machine.wait_text("Boot Override")
    expected = bytearray(machine.nvram.get(*SETUP))
    expected[FAST_BOOT] = 1
    machine.press("ret", "down", "ret")
    save_and_reset(machine, 2)
    assert machine.nvram.get(*SETUP) == expected

    open_tab(machine, "Boot")
    machine.wait_text("Enabled")
    before = settings(machine)
    save_and_reset(machine, 3)
    open_tab(machine, "Boot")
    assert settings(machine) == before


def test_an_edit_reaches_one_of_the_firmwares_own_drivers(machine):
    def address_policy():
        return int.from_bytes(machine.nvram.get(*IPV4_SETTINGS)[-4:], "little")

    machine.enable_network()
    machine.power_on()
    open_tab(machine, "Advanced")
    machine.wait_text("Trusted Computing")
    machine.press("end")
    machine.wait_text("Remove Boot Options")
    machine.click_text("IPv4 Network Configuration")
    machine.wait_text("Configured")
    machine.press("down", "ret", "down", "ret")  # Switches on "Configured", then "Enable DHCP".
    assert address_policy() == STATIC
    save_and_reset(machine, 2)
    assert address_policy() == DHCP
