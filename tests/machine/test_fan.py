"""The fan page programs the board's fan controller, and what it sets is saved with the other settings."""

import re

from advanced_page import FORM, SETUP, TABS, enter_setup, open_tab, save_and_reset

ZORB = ("Zorb", SETUP[1])
PROFILE, MIDDLE_DUTY, LOWER_TEMPERATURE, LOWER_DUTY = 1, 9, 11, 13
MANUAL = 3
BUTTONS = {"Standard": (360, 538), "Silent": (498, 538), "Turbo": (636, 538), "Full Speed": (774, 538)}
MANUAL_BUTTON, UNDO, APPLY, OPTIMIZE_ALL = (912, 538), (654, 727), (794, 727), (124, 646)
# In revolutions per minute, for as long as the processor's temperature stays in its usual range.
SPEEDS = {"Silent": (600, 780), "Turbo": (1450, 1900), "Full Speed": (2400, 2400), "Standard": (840, 1020)}


def place(degrees, percent):
    return 388 + round(4.95 * degrees), 455 - round(2.46 * percent)


def wait_for_point(machine, degrees, percent):
    """Points have a white ring; the cursor must not be near."""
    x, y = place(degrees, percent)
    machine.move(300, 300)
    machine.wait(
        lambda: min(machine.screenshot().getpixel((x, y - 6))[:3]) > 200, f"a point at {degrees} C and {percent}%"
    )


def open_fan_page(machine):
    machine.press("f6")
    machine.wait_text("Optimize All")


def wait_for_cpu_fan(machine, slowest, fastest):
    """Leaves the fan page for the Monitor tab, which is opened anew so that it takes its readings."""

    def shown():
        speed = re.search(r"(\d+) ?RPM", str(machine.screen_text(FORM)))
        return speed and slowest <= int(speed[1]) <= fastest

    machine.press("esc")
    machine.click_text("Main", TABS)
    machine.wait_text("System Language", FORM)
    open_tab(machine, "Monitor", "CPU Fan Speed")
    machine.wait(shown, f"{slowest} to {fastest} RPM")


def test_each_profile_changes_the_speed(machine):
    machine.power_on()
    enter_setup(machine)
    for profile, (slowest, fastest) in SPEEDS.items():
        open_fan_page(machine)
        machine.click(*BUTTONS[profile])
        wait_for_cpu_fan(machine, slowest, fastest)


def test_a_dragged_point_is_undone_applied_and_saved(machine):
    machine.power_on()
    enter_setup(machine)
    open_fan_page(machine)
    machine.click(*MANUAL_BUTTON)
    machine.drag(place(30, 20), place(10, 40))
    wait_for_point(machine, 10, 40)
    machine.click(*UNDO)
    wait_for_point(machine, 30, 20)

    machine.click(*OPTIMIZE_ALL)
    machine.drag(place(30, 20), place(30, 0))
    wait_for_point(machine, 30, 15)

    machine.drag(place(30, 15), place(20, 80))
    wait_for_point(machine, 50, 80)
    machine.save_screenshot("fan_manual")
    machine.click(*APPLY)
    wait_for_cpu_fan(machine, 1920, 1920)
    save_and_reset(machine)
    stored = machine.nvram.get(*ZORB)
    assert [stored[i] for i in (PROFILE, LOWER_TEMPERATURE, LOWER_DUTY, MIDDLE_DUTY)] == [MANUAL, 20, 80, 80]

    enter_setup(machine)
    open_fan_page(machine)
    wait_for_point(machine, 20, 80)
    wait_for_cpu_fan(machine, 1920, 1920)
