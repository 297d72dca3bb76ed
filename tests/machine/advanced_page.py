"""The steps on the Advanced page that many tests take."""

SETUP = ("Setup", "EC87D643-EBA4-4BB5-A1E5-3F3E36B20DA9")

# Parts of the screen, as (left, top, right, bottom).
TABS = (0, 81, 840, 111)
FORM = (0, 111, 840, 577)
POPUP = (200, 229, 840, 640)

FIRST_ROW_START = (11, 131)  # lit while that row has the focus
PAGE_COLOR = (0x12, 0x14, 0x16)


def enter_setup(machine):
    machine.press("delete")
    machine.wait_text("System Language", FORM)


def open_tab(machine, title, first_row):
    machine.click_text(title, TABS)
    machine.wait_text(first_row, FORM)
    machine.wait(lambda: machine.screenshot().getpixel(FIRST_ROW_START) != PAGE_COLOR, "the form to slide into place")


def save_and_reset(machine, boot=2):
    machine.press("f10")
    machine.wait_text("Save configuration and reset", POPUP)
    machine.press("ret", wait=False)
    machine.wait_for_boot(boot)
