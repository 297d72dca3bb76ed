"""The road from power-on to a boot loader."""

import struct

import pytest
from nvram import BOARD, GLOBAL
from PIL import Image
from virtual_board import FIRMWARE

PASSWORD_RECORD = ("VELRDLSetup", "C811FA38-42C8-4579-A9BB-60E94EDDFB34")
TPM_BOOT_FLOW = ("TPMBootFlow", "B6460A49-0AC1-484F-AE58-F16EB239DB3D")
LEGACY_ORDER = ("LegacyDevOrder", "A56074DB-65FE-45F7-BD21-2D2BDD8E9652")
BOOT_ONLY = 3  # non-volatile, with boot-service access
WAIT_FOREVER = 0xFFFF
FAST_BOOT = 5
BOX_BLUE = (0, 0, 0x98)
TEXT_ROW_HEIGHT = 19
LOGO = FIRMWARE.parent / "resources/boot_logo.bmp"
PROMPT = "Please press DEL or F2"
SYSTEM_LOADER = "Booted from the system drive"


def words(*numbers):
    return struct.pack(f"<{len(numbers)}H", *numbers)


def boot_order(machine):
    order = machine.nvram.get("BootOrder", GLOBAL)
    return struct.unpack(f"<{len(order) // 2}H", order)


def option_named(machine, description):
    name = description.encode("utf-16-le")
    return next(number for number in boot_order(machine) if name in machine.nvram.get(f"Boot{number:04X}", GLOBAL))


def logo_shown(machine):
    logo, screen = Image.open(LOGO), machine.screenshot()
    left, top = (screen.width - logo.width) // 2, screen.height * 382 // 1000 - logo.height // 2
    return screen.crop((left, top, left + logo.width, top + logo.height)).tobytes() == logo.tobytes()


def box_shown(machine):
    return BOX_BLUE in machine.screenshot().getdata()


def wait_box(machine, text, picture):
    """The reader cannot make out white on blue, so the text is taken from the serial console."""
    machine.wait_serial(text)
    machine.wait_serial("┘")
    assert box_shown(machine)
    machine.save_screenshot(picture)


@pytest.fixture
def hasty(machine):
    machine.nvram.set("Timeout", BOARD, words(0))
    return machine


def test_a_new_board_shows_its_logo_and_then_starts_the_system_drive(machine):
    machine.power_on()
    machine.wait(lambda: logo_shown(machine), "the logo")
    machine.save_screenshot("post_logo")
    machine.wait_serial(SYSTEM_LOADER)
    machine.wait_text("Return to the firmware")
    machine.power_off()
    assert boot_order(machine) == (option_named(machine, "UEFI: SYSTEM"),)
    assert not [name for name, _ in machine.nvram.contents() if name.startswith("Key0")]


def test_boot_next_boots_once_and_a_missing_file_falls_through(hasty):
    hasty.plug_usb(grub="the stick", label="STICK")
    hasty.power_on()
    hasty.wait_serial("Booted from")
    hasty.power_off()

    stick, system = option_named(hasty, "STICK"), option_named(hasty, "SYSTEM")
    lost = hasty.nvram.get(f"Boot{stick:04X}", GLOBAL).replace("X64".encode("utf-16-le"), "OLD".encode("utf-16-le"))
    hasty.nvram.set("Boot0040", GLOBAL, lost)
    hasty.nvram.set("BootOrder", GLOBAL, words(0x40, system, stick))
    hasty.nvram.set("BootNext", GLOBAL, words(stick))
    hasty.power_on()
    hasty.wait_serial("Booted from the stick")
    hasty.restart()
    hasty.wait_serial(SYSTEM_LOADER)
    assert "code 03051002" in hasty.debug_log()


def test_an_operating_systems_request_opens_setup_once(hasty):
    boot_to_firmware_ui = 1
    hasty.nvram.set("OsIndications", GLOBAL, struct.pack("<Q", boot_to_firmware_ui))
    hasty.power_on()
    hasty.wait_text("System Language")
    hasty.save_screenshot("post_os_asked_for_setup")
    hasty.power_off()
    assert struct.unpack("<Q", hasty.nvram.get("OsIndications", GLOBAL)) == (0,)
    hasty.power_on()
    hasty.wait_serial(SYSTEM_LOADER)


def test_with_nothing_to_boot_fast_boot_says_so(machine):
    machine.board.system_drive = None
    machine.nvram.set(*TPM_BOOT_FLOW, struct.pack("<I", FAST_BOOT))
    machine.power_on()
    machine.wait_text("No option to boot to.")


def test_malformed_variables_and_a_damaged_logo_do_not_stop_the_boot(hasty):
    endless_node = struct.pack("<BBH", 4, 4, 0)
    hasty.nvram.set("Boot0020", GLOBAL, b"\x01\x00\x00")
    hasty.nvram.set("Boot0021", GLOBAL, struct.pack("<IH", 1, 4) + b"A\0\0\0" + endless_node)
    hasty.nvram.set("Boot0022", GLOBAL, struct.pack("<IH", 1, 0xFFFF) + b"A\0B\0")
    hasty.nvram.set("BootOrder", GLOBAL, words(0x20, 0x21, 0x21, 0x22, 0x99))
    hasty.nvram.set("Key0005", GLOBAL, b"\xff" * 11)
    hasty.nvram.set(*LEGACY_ORDER, struct.pack("<IHH", 2, 0xFFF0, 0x77))

    flash = bytearray(hasty.board.flash_part.read_bytes())
    logo = flash.index(LOGO.read_bytes())
    # Swapping two bytes makes the logo far taller than its file, and keeps the volume's checksums right.
    height = logo + 22
    flash[height], flash[height + 1] = flash[height + 1], flash[height]
    hasty.board.flash_part.write_bytes(flash)

    hasty.power_on()
    hasty.wait_serial(SYSTEM_LOADER)


def test_a_cards_boxes_are_answered_over_the_logo_and_tab_shows_its_message(machine):
    machine.nvram.set("Timeout", BOARD, words(WAIT_FOREVER))
    machine.plug_card("post_boxes_driver")
    machine.power_on()

    wait_box(machine, "Rebuild it now?", "post_message_box")
    machine.press("right", "ret")
    wait_box(machine, "Checking the drives", "post_progress_box")
    machine.press("esc")
    wait_box(machine, "New array", "post_input_box")
    machine.type("A-1")
    machine.press("ret")
    wait_box(machine, "Enter to select", "post_menu")
    machine.press("down", "ret")
    machine.wait_serial("The array is ready.")
    assert machine.wait(lambda: machine.nvram.get("PostBoxAnswers", BOARD), "the answers") == b"0 volA1 2"

    machine.wait(lambda: logo_shown(machine) and not box_shown(machine), "the logo to come back", pause=0.2)
    machine.wait_text(PROMPT)

    machine.press("tab")
    machine.wait_text("RAID card: 2 drives found")
    machine.wait_text("F8 for the boot menu")
    machine.wait_text_gone(PROMPT)


def test_a_box_in_japanese_has_its_glyphs_and_its_whole_frame(hasty):
    hasty.nvram.set(*PASSWORD_RECORD, "A".encode("utf-16-le").ljust(80, b"\0") + b"\1", BOOT_ONLY)
    hasty.nvram.set("PlatformLang", BOARD, b"ja-JP\0")
    hasty.power_on()

    def box_is_whole():
        screen = hasty.screenshot()
        box = screen.crop(screen.getbbox())
        title = box.crop((0, 0, box.width, TEXT_ROW_HEIGHT))
        # The frame's line alone has far fewer pixels than a title of ideographs adds to it.
        ink = sum(pixel != BOX_BLUE for pixel in title.getdata())
        return BOX_BLUE in title.getdata() and (0, 0, 0) not in box.getdata() and ink > 2 * box.width

    hasty.wait(box_is_whole, "the password prompt")


def test_the_user_password_stands_between_power_on_and_the_loader(hasty):
    # A form set may store a password merely upper-cased.
    record = "OPEN SESAME".encode("utf-16-le").ljust(80, b"\0") + b"\1"
    hasty.nvram.set(*PASSWORD_RECORD, record, BOOT_ONLY)
    hasty.power_on()
    wait_box(hasty, "Enter Password", "post_password")
    hasty.type("guess")
    hasty.press("ret", wait=False)
    hasty.wait_serial("Invalid Password")
    hasty.press("ret", wait=False)
    hasty.type("open sesame")
    assert SYSTEM_LOADER not in hasty.serial_log()
    hasty.press("ret", wait=False)
    hasty.wait_serial(SYSTEM_LOADER)
    assert "sesame" not in (hasty.serial_log() + hasty.debug_log()).lower()

    memory = hasty.folder / "memory"
    hasty.qmp("pmemsave", val=0, size=hasty.qmp("query-memory-size-summary")["base-memory"], filename=str(memory))
    contents = memory.read_bytes()
    memory.unlink()
    stored, typed = record in contents, "sesam".encode("utf-16-le") in contents
    assert stored and not typed


def test_the_built_in_shell_starts_the_firmwares_own(machine):
    machine.plug_card("shell")
    machine.power_on()
    machine.wait_serial("UEFI Interactive Shell")
