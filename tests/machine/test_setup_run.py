"""Into the graphical setup and out of it, and what other drivers do with it meanwhile."""
import pytest

BAND = (0, 229, 1024, 629)
TABS = (0, 81, 840, 111)
ROWS = (0, 140, 840, 577)
PUMP_VALUE = (540, 140, 820, 190)
BOOTED = "Booted from the system drive"
# Beside the buttons' texts.
OK_BUTTON = (530, 551)
CANCEL_BUTTON = (670, 551)
# The second of the start menu's tiles, in their first order.
CONTINUE_TILE = (312, 380)


def enter_setup(machine, key="delete"):
    machine.power_on()
    machine.press(key)
    machine.wait_text("Hardware Monitor")


def ok_has_focus(machine):
    red, green, blue = machine.screenshot().getpixel(OK_BUTTON)
    return red < 80 and green > 160 and blue > 160


def leave_without_saving(machine, picture=None):
    machine.press("esc")
    machine.wait_text("Quit without saving", BAND)
    machine.press("ret")
    machine.wait_text("What would you like to do")
    if picture:
        machine.save_screenshot(picture)
    machine.click(*CONTINUE_TILE, wait=False)


def test_hot_keys_open_their_boxes_and_leaving_boots(machine):
    enter_setup(machine)
    for key, text in [("f1", "Select Screen"), ("f2", "Load Previous Values"), ("f5", "Load Optimized Defaults")]:
        machine.press(key)
        machine.wait_text(text, BAND)
        assert ok_has_focus(machine)
        machine.save_screenshot(f"box_{key}")
        machine.click(*CANCEL_BUTTON)
        machine.wait_text_gone(text, BAND)
    leave_without_saving(machine, "start_menu_after_esc")
    machine.wait_serial(BOOTED)


def test_f2_enters_and_saving_resets(machine):
    enter_setup(machine, "f2")
    machine.press("f10")
    machine.wait_text("Save configuration and reset")
    machine.press("ret", wait=False)
    machine.wait_for_boot(2)


def test_a_drivers_boxes_are_graphical_during_the_run_and_text_after_it(machine):
    machine.plug_card("guest_form_driver")
    enter_setup(machine)
    machine.click_text("Advanced", (0, 81, 840, 111))
    machine.wait_text("CPU Configuration")
    machine.press("end")
    machine.click_text("Storage card")
    machine.click_text("Create an array")
    machine.wait_text("Two drives were found", BAND)
    machine.press("ret")
    machine.wait_text("Name of the array", BAND)
    machine.type("vault")
    machine.press("ret", wait=False)
    machine.wait_text("Progress", BAND)
    machine.save_screenshot("guest_progress")
    machine.press("spc", wait=False)
    machine.wait_text("Create an array")
    assert "Two drives" not in machine.serial_log()

    machine.press("esc")
    leave_without_saving(machine)
    machine.wait_serial("Created vault")


def test_what_a_drivers_refresh_changes_shows_with_no_key_pressed(machine):
    machine.plug_card("pump_driver")
    enter_setup(machine)
    machine.click_text("Advanced", TABS)
    machine.wait_text("CPU Configuration")
    machine.press("end")
    machine.click_text("Pump card")

    # The card switches its pump every three seconds, and the grey-out and the line below follow the pump's row.
    def pump_shows(state):
        running = state == "Running"
        return machine.screen_text(PUMP_VALUE).find(state) and bool(
            machine.screen_text(ROWS).find("The pump is running.")
        ) == running

    for state in ("Running", "Off", "Running"):
        machine.wait(lambda: pump_shows(state), f"the pump to show {state}", pause=0.2)
        machine.save_screenshot(f"pump_{state.lower()}")


def test_send_form_shows_one_of_the_firmwares_form_sets_twice(machine):
    machine.plug_card("send_form")
    machine.power_on()
    for visit in (1, 2):
        machine.wait_text("Create raw")
        machine.save_screenshot("send_form")
        leave_without_saving(machine)
        machine.wait_serial(f"Visit {visit}: Success")
    machine.wait_serial(BOOTED)


@pytest.mark.parametrize("missing", ["pointer", "image-data", "main-formset"])
def test_setup_neither_hangs_nor_crashes_without(machine, missing):
    machine.board.jumpers["omit"] = missing
    machine.power_on()
    machine.press("delete", wait=False)
    if missing != "pointer":
        machine.wait(lambda: BOOTED in machine.serial_log() or machine.screen_text().find("Hardware Monitor"), "setup")
        if BOOTED not in machine.serial_log():
            leave_without_saving(machine)
    machine.wait_serial(BOOTED)
