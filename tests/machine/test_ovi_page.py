"""The Ovi page and the hardware monitor, on the board's simulated sensors and the emulator's drives."""

import struct

from nvram import BOARD, GLOBAL
from PIL import ImageChops

CPU_TEMPERATURE = (336, 127, 520, 160)
CORE_VOLTAGE = (560, 123, 710, 156)
CPU_FAN = (80, 537, 290, 570)
SATA_LIST = (330, 295, 710, 445)
BOOT_LIST = (730, 140, 1020, 630)
MONITOR_PANEL = (846, 112, 1024, 686)
TWELVE_VOLTS = (846, 470, 934, 580)
ACTIVE, HIDDEN = 1, 8


def open_ovi_page(machine):
    machine.power_on()
    machine.press("delete")
    machine.wait_text("Hardware Monitor")
    machine.press("f7")
    machine.wait_text("Boot Priority")


def wait_for_change(machine, box):
    before = machine.screenshot().crop(box)
    machine.wait(lambda: ImageChops.difference(before, machine.screenshot().crop(box)).getbbox(), f"{box} to change")


def has_red(machine, box):
    return any(red > 190 and blue < 50 for red, _, blue in machine.screenshot().crop(box).getdata())


def test_f7_switches_pages_and_the_readings_move(machine):
    open_ovi_page(machine)
    machine.wait_text("Virtual SSD", SATA_LIST)
    machine.wait_text("Ovi Vault SSD", SATA_LIST)
    for reading in CPU_TEMPERATURE, CORE_VOLTAGE, CPU_FAN:
        wait_for_change(machine, reading)
        assert not has_red(machine, reading)
    machine.save_screenshot("ovi_page")

    machine.press("f7")
    machine.wait_text("16384 MB", MONITOR_PANEL)
    wait_for_change(machine, MONITOR_PANEL)
    assert not has_red(machine, MONITOR_PANEL)


def test_a_reading_out_of_range_is_red(machine):
    machine.nvram.set("SensorOffsets", BOARD, struct.pack("<8i", 50, 0, 0, 0, 0, 0, 0, -2000))
    open_ovi_page(machine)
    assert has_red(machine, CPU_TEMPERATURE) and not has_red(machine, CORE_VOLTAGE)
    machine.save_screenshot("ovi_page_overheated")
    machine.press("f7")
    machine.wait_text("Hardware Monitor")
    assert has_red(machine, TWELVE_VOLTS)


def test_without_the_services_nothing_is_available(machine):
    machine.board.jumpers["omit"] = "processor memory dram-profile hardware-monitor"
    open_ovi_page(machine)
    for reading in CPU_TEMPERATURE, CORE_VOLTAGE, CPU_FAN:
        machine.wait_text("N/A", reading)


def boot_order(machine):
    order = machine.nvram.get("BootOrder", GLOBAL)
    return list(struct.unpack(f"<{len(order) // 2}H", order))


def test_dragging_decides_what_boots_and_loses_no_option(machine):
    # With the system drive and the stick there are twelve. These lead nowhere, so the system drive boots at first.
    nowhere = struct.pack("<BBH16sBBH", 1, 4, 20, b"nowhere", 0x7F, 0xFF, 4)
    spares = range(0x40, 0x4A)
    hidden, disabled = spares[1], spares[3]
    for number in spares:
        attributes = {hidden: ACTIVE | HIDDEN, disabled: 0}.get(number, ACTIVE)
        name = f"Spare {number:X}\0".encode("utf-16-le")
        machine.nvram.set(f"Boot{number:04X}", GLOBAL, struct.pack("<IH", attributes, len(nowhere)) + name + nowhere)
    machine.nvram.set("BootOrder", GLOBAL, struct.pack("<10H", *spares))
    machine.power_on()
    machine.wait_serial("Booted from the system drive")
    machine.power_off()

    machine.plug_usb(grub="the stick")
    open_ovi_page(machine)
    before = boot_order(machine)
    assert len(before) == 12
    machine.click_text("Switch all")
    machine.wait_text_gone("Ovi System Tuning")
    machine.drag((900, 596), (900, 160), steps=12)
    machine.save_screenshot("ovi_page_dragged")
    machine.press("f10")
    machine.wait_text("Save configuration and reset")
    machine.press("ret", wait=False)
    machine.wait_serial("Booted from the stick")

    after = boot_order(machine)
    assert sorted(after) == sorted(before)
    shown = [number for number in before if number not in (hidden, disabled)]
    assert [number for number in after if number in shown] == shown[-1:] + shown[:-1]
    assert [machine.nvram.get(f"Boot{number:04X}")[0] for number in (hidden, disabled)] == [ACTIVE | HIDDEN, 0]
