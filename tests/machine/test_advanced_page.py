"""The Advanced page: change a setting, review it, save it."""

from advanced_page import FORM, POPUP, SETUP, enter_setup, open_tab, save_and_reset
from nvram import BOARD

CHANGE_LOG = ("BiosEventLog", "4034591C-48EA-4CDC-864F-E7CB61CFD0F2")
LANGUAGES = ["en-US", "fr-FR", "zh-cht", "chs", "ja-JP", "de-DE", "es-ES", "ru-RU", "ko-KR"]

# Parts of the screen, and points on it.
VALUES = (350, 111, 840, 577)
HELP = (44, 580, 840, 640)
FIRST_TABS = (44, 81, 240, 111)  # to the left of the language popup
BOTTOM_BAR = (400, 690, 1024, 735)
LANGUAGE_BUTTON = (270, 58)
REVIEW_OK = (563, 601)
# From a row's prompt to its controls.
FIELD_X, SWITCH_OFF_X, PICKER_BUTTON_X = 680, 650, 815


def click_in_row(machine, prompt, x):
    _, y = machine.wait_text(prompt, FORM)
    machine.click(x, y)
    return y


def logged_changes(machine):
    _date, *lines, _end = machine.nvram.get(*CHANGE_LOG).decode("utf-16-le").split("\0")
    return lines


def test_a_change_is_reviewed_saved_and_shown_as_last_modified_after_the_restart(machine):
    line = "Fast Boot [Disabled]->[Enabled]"
    machine.power_on()
    enter_setup(machine)
    open_tab(machine, "Boot", "Fast Boot")
    machine.press("ret", "down", "ret", "f10")
    machine.wait_text(line, POPUP)
    machine.save_screenshot("save_review")
    machine.press("ret", wait=False)
    machine.wait_for_boot(2)
    assert logged_changes(machine) == [line]

    enter_setup(machine)
    open_tab(machine, "Boot", "Fast Boot")
    machine.wait_text("Enabled", VALUES)
    machine.click_text("Last Modified", BOTTOM_BAR)
    machine.wait_text(line, POPUP)


def test_the_keyboard_alone_edits_every_kind_of_question(machine):
    machine.qemu_arguments = ["-rtc", "base=2030-05-20T08:00:00"]
    machine.power_on()
    enter_setup(machine)
    machine.press("down", "ret", "up", "ret")
    machine.wait_text("05/21/2030", VALUES)
    machine.press("down", "ret", "up", "ret", "down")
    machine.type("Desk 7")
    machine.press("ret")

    # A choice brings a number into being.
    machine.press("right", "ret", "down", "ret", "down")
    machine.wait_text("Base Clock", FORM)
    machine.type("104")
    machine.press("ret")

    machine.press("right")
    machine.wait_text("Features of the processor", HELP)
    machine.press("ret", "down", "down", "ret", "esc")
    machine.wait_text("Trusted Computing", FORM)
    save_and_reset(machine)

    assert logged_changes(machine) == [
        "Asset Tag []->[Desk 7]",
        "Overclock Tuner [Auto]->[Manual]",
        "Base Clock (MHz) [100]->[104]",
        "Simultaneous Multithreading [Enabled]->[Disabled]",
    ]
    assert machine.nvram.get(*CHANGE_LOG).decode("utf-16-le").startswith("[2030/05/21 09:")


def test_the_pointer_alone_edits_lists_switches_and_dates_and_finds_the_way_back(machine):
    machine.qemu_arguments = ["-rtc", "base=2030-05-20T08:00:00"]
    machine.power_on()
    enter_setup(machine)
    y = click_in_row(machine, "System Date", PICKER_BUTTON_X)
    machine.click(FIELD_X, y + 5)
    machine.click(FIELD_X - 48, y + 83)
    machine.wait_text("06/20/2030", VALUES)

    open_tab(machine, "Advanced", "CPU Configuration")
    machine.click_text("Onboard Devices", FORM)
    machine.wait_text("Serial Port I/O Address", FORM)
    click_in_row(machine, "Serial Port", SWITCH_OFF_X)
    machine.wait_text_gone("Serial Port I/O Address", FORM)
    y = click_in_row(machine, "Audio Controller", FIELD_X)
    machine.click(FIELD_X, y + 35)
    machine.click_text("Advanced\\Onboard Devices", FORM)
    machine.wait_text("Trusted Computing", FORM)

    open_tab(machine, "Exit", "Load Optimized Defaults")
    machine.click_text("Save Changes & Reset", FORM)
    machine.wait_text("Save configuration and reset", POPUP)
    machine.click(*REVIEW_OK, wait=False)
    machine.wait_for_boot(2)
    assert logged_changes(machine) == ["Audio Controller [Enabled]->[Disabled]", "Serial Port [Enabled]->[Disabled]"]


def test_the_machine_boots_in_the_order_that_was_chosen(machine):
    machine.plug_usb(grub="the stick", label="STICK")
    machine.power_on()
    machine.wait_serial("Booted from the stick")
    machine.restart()
    enter_setup(machine)
    open_tab(machine, "Boot", "Fast Boot")
    click_in_row(machine, "Boot Option #1", FIELD_X)
    machine.save_screenshot("boot_order")
    machine.press("down", "ret")
    save_and_reset(machine)
    machine.wait_serial("Booted from the system drive")
    assert "Booted from the stick" not in machine.serial_log()


def test_a_refused_value_and_a_refused_save_say_so_and_lose_no_edit(machine):
    machine.power_on()
    enter_setup(machine)
    stored = machine.nvram.get(*SETUP)
    machine.press("right", "down", "down")
    machine.type("99")
    machine.press("ret")
    machine.wait_text("Invalid Input Range", POPUP)
    machine.press("ret")
    machine.type("40")

    machine.press("end", "up", "up", "ret", "end", "ret", "down")
    machine.wait_text("Core Voltage Override", FORM)
    machine.type("1500")
    machine.press("ret", "f10")
    machine.wait_text("Save configuration and reset", POPUP)
    machine.press("ret")
    machine.wait_text("Submit error", POPUP)
    machine.press("ret")
    assert (machine.nvram.get(*SETUP), machine.nvram.get(*CHANGE_LOG)) == (stored, None)

    machine.type("1400")
    machine.press("ret")
    save_and_reset(machine)
    assert logged_changes(machine) == [
        "CPU Core Ratio [36]->[40]",
        "CPU Core Voltage [Auto]->[Manual]",
        "Core Voltage Override (mV) [1200]->[1400]",
    ]


def test_the_popup_switches_to_each_language_at_once(machine):
    machine.power_on()
    enter_setup(machine)
    seen = [machine.screenshot().crop(FIRST_TABS)]
    for language in LANGUAGES[1:]:
        machine.click(*LANGUAGE_BUTTON)
        machine.press("down", "ret")
        machine.wait(lambda: machine.screenshot().crop(FIRST_TABS) not in seen, f"the tabs in {language}")
        assert machine.nvram.get("PlatformLang", BOARD).rstrip(b"\0").decode() == language
        seen.append(machine.screenshot().crop(FIRST_TABS))
        machine.save_screenshot(f"language_{language}")
