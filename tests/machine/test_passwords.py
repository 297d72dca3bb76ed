"""The life of the setup passwords, and the roads that they guard."""

from advanced_page import FORM, POPUP, enter_setup, save_and_reset
from flash_utility import ENTER_UTILITY
from test_post import BOOT_ONLY, PASSWORD_RECORD, SYSTEM_LOADER

ADMINISTRATOR, USER = "zq7 xylo", "wug-fjord"
PASSWORD_BYTES = 40
WRONG_PASSWORD_CODE = "code 03051001"
SETUP_CODE = "code 03050007"


def open_security(machine):
    machine.wait_text("System Language", FORM)
    machine.click_text("Security", FORM)
    machine.wait_text("Password Status", FORM)


def fill_popup(machine, *fields):
    machine.wait_text("Create New Password", POPUP)
    for text in fields:
        machine.type(text)
        machine.press("ret")
    machine.press("ret")


def answer_prompt(machine, password):
    machine.wait_serial("Enter Password")
    machine.type(password)
    machine.press("ret")


def assert_nowhere(machine, *passwords):
    path = machine.folder / "memory"
    machine.qmp("pmemsave", val=0, size=machine.qmp("query-memory-size-summary")["base-memory"], filename=str(path))
    places = [path.read_bytes(), machine.board.nvram.read_bytes(), (machine.serial_log() + machine.debug_log()).encode()]
    path.unlink()
    assert machine.nvram.get(*PASSWORD_RECORD)[:80] in places[0], "this is not the memory that the driver uses"
    for password in passwords:
        # The end of a freed text outlasts its start, where the pool keeps its own notes.
        for spelling in (password[-6:], password[-6:].upper()):
            for encoding in ("ascii", "utf-16-le"):
                assert not any(spelling.encode(encoding) in place for place in places), (spelling, encoding)


def test_passwords_are_set_asked_for_and_cleared(machine):
    machine.power_on()
    enter_setup(machine)
    open_security(machine)
    # Named by the driver that manages it, which shares its controller's slot with the emulator's own.
    machine.wait_text("P1:Ovi Vault SSD", FORM)
    machine.press("down", "ret")
    fill_popup(machine, ADMINISTRATOR, ADMINISTRATOR)
    machine.press("down", "ret")
    fill_popup(machine, USER, USER)
    machine.press("ret")
    machine.type(USER)
    machine.save_screenshot("password_popup")
    machine.press("esc")
    assert_nowhere(machine, ADMINISTRATOR, USER)
    save_and_reset(machine)

    # The user may start the system, but neither change the settings nor choose what is started.
    for key in ("delete", "f8"):
        answer_prompt(machine, USER)
        machine.press(key)
        machine.wait_serial(SYSTEM_LOADER)
        if key == "delete":
            assert_nowhere(machine, USER)
        machine.restart()

    answer_prompt(machine, ADMINISTRATOR)
    machine.press("delete")
    open_security(machine)
    for password in (ADMINISTRATOR, USER):
        machine.press("down", "ret")
        fill_popup(machine, password, "", "")
        machine.wait_text("Clear Old Password", POPUP)
        machine.press("ret")
    save_and_reset(machine)
    machine.wait_serial(SYSTEM_LOADER)
    assert machine.nvram.get(*PASSWORD_RECORD)[:80] == bytes(80)


def test_no_road_leads_past_the_administrator_password_and_three_wrong_tries_halt(machine):
    def expect_prompt(key=None):
        machine.power_on()
        if key:
            machine.press(key, wait=False)
        machine.wait_serial("Enter Password")
        assert SETUP_CODE not in machine.debug_log()

    record = bytes(PASSWORD_BYTES) + ADMINISTRATOR.upper().encode("utf-16-le").ljust(PASSWORD_BYTES, b"\0") + b"\1"
    machine.nvram.set(*PASSWORD_RECORD, record, BOOT_ONLY)

    expect_prompt("f8")
    machine.power_off()

    machine.plug_card("send_form")
    expect_prompt()
    machine.power_off()
    machine.board.jumpers.clear()

    machine.nvram.set(*ENTER_UTILITY)
    expect_prompt()
    machine.power_off()
    machine.nvram.set(*ENTER_UTILITY[:2], b"")

    expect_prompt("delete")
    for _ in range(3):
        machine.type("x")
        machine.press("ret", wait=False)
        machine.wait_serial("Invalid Password")
        machine.press("ret", wait=False)
    machine.wait(lambda: WRONG_PASSWORD_CODE in machine.debug_log(), "the error code")
    for key in [*"zq7", "spc", *"xylo", "ret", "esc"]:
        machine.press(key, wait=False)
    assert not machine.screen_text().find("System Language")
    assert SETUP_CODE not in machine.debug_log() and SYSTEM_LOADER not in machine.serial_log()
