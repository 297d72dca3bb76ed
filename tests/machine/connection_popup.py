"""The way through the online update's popup."""

from flash_utility import MESSAGE_BOX

INTERNET_BUTTON = (154, 629)
INTERNET_METHOD = (680, 479)
DHCP, PPPOE, FIXED_IP = ((x, 479) for x in (318, 525, 732))
OK_OF_A_FORM = (760, 544)


def choose_type(machine, tile):
    machine.click(*INTERNET_BUTTON)
    machine.click(*tile)
    machine.click(*tile, wait=tile != DHCP)


def answer(machine, message):
    """Presses Enter on the panel that says this, and does not wait for the work that follows."""
    machine.wait_text(message, MESSAGE_BOX)
    machine.press("ret", wait=False)


def dismiss(machine, message):
    machine.wait_text(message, MESSAGE_BOX)
    machine.press("ret")
