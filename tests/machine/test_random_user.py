"""OVI_RANDOM_MOVES and OVI_RANDOM_SEED make the run longer or another one."""

import os
import random

from advanced_page import enter_setup

KEYS = (
    ["down"] * 8
    + ["up", "left", "right", "right", "tab", "shift-tab", "pgup", "pgdn", "home", "end", "esc"]
    + ["ret"] * 5
    + ["kp_add", "minus", "spc", "backspace", "0", "7", "a"]
    + ["f1", "f2", "f3", "f5", "f6", "f7", "f8", "f12"]
)
READY_TO_BOOT = "code 03051001"


def test_a_random_user_neither_crashes_nor_hangs_setup(machine):
    user = random.Random(int(os.environ.get("OVI_RANDOM_SEED", 1)))
    factory_nvram = machine.board.nvram.read_bytes()
    machine.plug_usb({"EMPTY.CAP": b"", "FOLDER/BROKEN.CMO": b"x"})
    machine.power_on()
    enter_setup(machine)

    def place():
        return user.randrange(1024), user.randrange(768)

    def has_left():
        log = machine.debug_log()
        return log.count("dispatch\n") > 1 or READY_TO_BOOT in log

    machine.expects_no_receipt = has_left
    for _ in range(int(os.environ.get("OVI_RANDOM_MOVES", 100))):
        kind = user.randrange(10)
        if kind < 7:
            machine.press(user.choice(KEYS))
        elif kind < 9:
            machine.click(*place())
        else:
            machine.drag(place(), place(), steps=3)
        if has_left():
            # A password that was set at random must not lock the user out.
            machine.power_off()
            machine.board.nvram.write_bytes(factory_nvram)
            machine.power_on()
            enter_setup(machine)
