"""Boot options that the driver must resolve against the firmware's own disk and USB drivers."""

import struct

import pytest
from nvram import BOARD, GLOBAL
from virtual_board import MIB, PARTITION_START, SECTOR

SETUP = ("Setup", "EC87D643-EBA4-4BB5-A1E5-3F3E36B20DA9")
SETUP_SIZE, CSM_CHOICE, CSM_ON = 452, 434, 1
MBR_SIGNATURE = slice(440, 444)
QEMU_USB_VENDOR = 0x46F4
STICK_SIZE = 64 * MIB


def node(kind, subtype, data):
    return struct.pack("<BBH", kind, subtype, 4 + len(data)) + data


def text(value):
    return (value + "\0").encode("utf-16-le")


def by_partition(image):
    with open(image, "rb") as drive:
        signature = drive.read(SECTOR)[MBR_SIGNATURE]
    first, count = PARTITION_START // SECTOR, (STICK_SIZE - PARTITION_START) // SECTOR
    partition = node(4, 1, struct.pack("<IQQ16sBB", 1, first, count, signature, 1, 1))
    return partition + node(4, 4, text(r"\EFI\BOOT\BOOTX64.EFI"))


def by_usb_vendor(_image):
    return node(3, 15, struct.pack("<HHBBB", QEMU_USB_VENDOR, 0xFFFF, 0xFF, 0xFF, 0xFF))


@pytest.mark.parametrize("short_path", [by_partition, by_usb_vendor])
def test_a_short_path_finds_its_drive(machine, short_path):
    path = short_path(machine.plug_usb(grub="the stick", size=STICK_SIZE)) + node(0x7F, 0xFF, b"")
    machine.nvram.set("Boot0040", GLOBAL, struct.pack("<IH", 1, len(path)) + text("Short") + path)
    machine.nvram.set("BootOrder", GLOBAL, struct.pack("<H", 0x40))
    machine.nvram.set("Timeout", BOARD, bytes(2))
    machine.power_on()
    machine.wait_serial("Booted from the stick")
    assert "code 03051002" not in machine.debug_log()


def test_with_the_csm_on_each_legacy_group_is_tried_before_the_next_option(machine):
    setup = bytearray(SETUP_SIZE)
    setup[CSM_CHOICE : CSM_CHOICE + 2] = CSM_ON, CSM_ON
    machine.nvram.set(*SETUP, bytes(setup))
    machine.nvram.set("Timeout", BOARD, bytes(2))
    machine.plug_usb()
    machine.power_on()
    machine.wait_serial("Legacy Hard Drive 1")
    machine.wait_serial("Legacy USB Drive 1")
    machine.wait_serial("Booted from the system drive")
