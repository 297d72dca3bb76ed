"""Drives the virtual board through QMP, as a user would: every step waits for a condition, never for the clock."""

import json
import re
import shutil
import socket
import subprocess
import tempfile
import time
from pathlib import Path

from nvram import Nvram
from PIL import Image
from screen import ScreenText
from virtual_board import FIRMWARE, MIB, ROOT, Board, partition_of, write_grub

# Far more than any step needs, so that a busy host never fails a test.
PATIENCE = 180

_TABLET_RANGE = 0x8000
_KEY_OF = dict(zip(" -=[];',./\\`", "spc minus equal bracket_left bracket_right semicolon apostrophe comma dot slash "
                                    "backslash grave_accent".split()))
_UNSHIFTED = dict(zip('!@#$%^&*()_+{}:"<>?|~', "1234567890-=[];',./\\`"))


class Machine:
    """Set up `board` and `nvram`, then power_on(). Keys have QEMU's names: "ret", "esc", "f10", "shift-tab"."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.board = Board(self.folder / "state")
        self.nvram = Nvram(self.board.nvram)
        self.inherited_files = []  # descriptors that QEMU needs
        self.qemu_arguments = []
        self.expects_no_receipt = lambda: False  # ends the wait for an input's receipt
        self.pause = 0.03  # seconds between two looks at what is waited for
        self._process = None
        self._pointer = None
        for log in ("serial.log", "debug.log"):
            (self.folder / log).touch()

    # Power

    def plug_usb(self, files=None, grub=None, size=64 * MIB, label="USB"):
        """Adds a drive that holds `files` (by path: bytes, or a file to copy), and with `grub` a menu of that title."""
        with tempfile.TemporaryDirectory() as folder:
            for name, contents in (files or {}).items():
                path = Path(folder) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_bytes(contents.read_bytes() if isinstance(contents, Path) else contents)
            if grub:
                write_grub(folder, grub)
            return self.board.add_usb_drive(folder, size, label)

    def plug_card(self, program):
        """Has the board start build/firmware/<program>.efi during POST, as an expansion card's option ROM."""
        self.board.jumpers["option-rom"] = FIRMWARE / f"{program}.efi"

    def enable_network(self):
        """A factory-fresh board starts no network stack."""
        self.nvram.set("NetworkStackVar", "D1405D16-7AFC-4695-BB12-41459D3695A2", bytes([1, 1, 0, 0, 0, 0, 0, 0]))

    def power_on(self):
        ours, theirs = socket.socketpair()
        wiring = ["-display", "none", "-serial", f"file:{self.folder}/serial.log"]
        wiring += ["-debugcon", f"file:{self.folder}/debug.log"]
        wiring += ["-chardev", f"socket,id=qmp,fd={theirs.fileno()}", "-mon", "qmp,mode=control"]
        command = self.board.command() + wiring + self.qemu_arguments
        files = [theirs.fileno(), *self.inherited_files]
        self._process = subprocess.Popen(command, pass_fds=files, stdin=subprocess.DEVNULL)
        theirs.close()
        self._qmp = ours.makefile("rw")
        ours.close()
        self._serial_read, self._pointer = 0, None
        self.qmp("qmp_capabilities")
        self.wait_for_boot(1)

    def power_off(self):
        if self._process:
            self._process.kill()
            self._process.wait()
            self._process = None

    def is_on(self):
        return self._process is not None and self._process.poll() is None

    def restart(self):
        self.power_off()
        self.power_on()

    def wait_for_boot(self, number):
        """Waits until the board, counted from power_on(), starts the driver for that time."""
        self.wait(lambda: self.debug_log().count("dispatch\n") >= number, f"boot {number}")
        self._pointer = None

    def qmp(self, command, **arguments):
        print(json.dumps({"execute": command, "arguments": arguments}), file=self._qmp, flush=True)
        for line in self._qmp:
            reply = json.loads(line)
            assert "error" not in reply, reply
            if "return" in reply:
                return reply["return"]
        raise AssertionError("QEMU has ended")

    # Looking

    def wait(self, condition, what, patience=PATIENCE, pause=None):
        deadline = time.monotonic() + patience
        while not (result := condition()):
            assert "Exception Type" not in self.serial_log(), f"the processor faulted:\n{self.serial_log()[-1500:]}"
            assert time.monotonic() < deadline, f"waited in vain for {what}"
            time.sleep(pause or self.pause)
        return result

    def debug_log(self):
        return (self.folder / "debug.log").read_text(errors="replace")

    def serial_log(self):
        """All that was written to the text console, without the terminal's escape sequences."""
        return re.sub(r"\x1b\[[0-9;=?]*[A-Za-z]", "", (self.folder / "serial.log").read_text("cp437"))

    def wait_serial(self, text):
        """Waits for the text to be written after the one last waited for."""
        end = self.wait(lambda: self.serial_log().find(text, self._serial_read) + 1, f"{text!r} on the text console")
        self._serial_read = end - 1 + len(text)

    def screenshot(self):
        path = self.folder / "screen.ppm"
        self.qmp("screendump", filename=str(path))
        with Image.open(path) as picture:
            return picture.convert("RGB")

    def save_screenshot(self, name):
        """Leaves build/pictures/machine/<name>.png for a person to look at."""
        path = ROOT / "build/pictures/machine" / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        self.screenshot().save(path)
        return path

    def screen_text(self, box=None):
        """The bright-on-dark English text on the screen, or in its (left, top, right, bottom) part."""
        return ScreenText(self.screenshot(), box)

    def wait_text(self, text, box=None):
        """Returns where the text stands."""
        return self.wait(lambda: self.screen_text(box).find(text), f"{text!r} on the screen", pause=0.2)

    def wait_text_gone(self, text, box=None):
        self.wait(lambda: not self.screen_text(box).find(text), f"{text!r} to leave the screen", pause=0.2)

    def usb_files(self, image):
        """What the drive holds now, by path."""
        folder = self.folder / "usb-contents"
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir()
        subprocess.run(["mcopy", "-i", partition_of(image), "-s", "::/", folder], check=True)
        return {str(path.relative_to(folder)): path.read_bytes() for path in folder.rglob("*") if path.is_file()}

    # Acting

    def _send(self, events, receipt=None):
        before = self.debug_log().count(f"{receipt}\n")
        self.qmp("input-send-event", events=[{"type": kind, "data": data} for kind, data in events])
        if receipt:
            self.wait(
                lambda: self.debug_log().count(f"{receipt}\n") > before or self.expects_no_receipt(),
                f"the driver to take the {receipt}",
            )

    def press(self, *keys, wait=True):
        """With wait=False for whoever does not read the key-code protocol until it is empty, such as a boot loader."""
        for key in keys:
            chord = [{"type": "qcode", "data": name} for name in key.split("-")]
            strokes = [(name, True) for name in chord] + [(name, False) for name in reversed(chord)]
            self._send([("key", {"key": name, "down": down}) for name, down in strokes], "key" if wait else None)

    def type(self, text):
        for character in text:
            plain = _UNSHIFTED.get(character, character.lower())
            self.press(("shift-" if plain != character else "") + _KEY_OF.get(plain, plain))

    def move(self, x, y):
        if (x, y) == self._pointer:
            return
        self._pointer = x, y
        axes = zip("xy", (x, y), self.screenshot().size)
        places = [(axis, (2 * pixel + 1) * _TABLET_RANGE // (2 * extent)) for axis, pixel, extent in axes]
        self._send([("abs", {"axis": axis, "value": value}) for axis, value in places], "pointer")

    def hold(self, down, button="left", wait=True):
        self._send([("btn", {"button": button, "down": down})], "pointer" if wait else None)

    def click(self, x, y, button="left", wait=True):
        """With wait=False for a click after which the driver stops polling: one that boots or resets."""
        self.move(x, y)
        self.hold(True, button)
        self.hold(False, button, wait)

    def click_text(self, text, box=None, wait=True):
        self.click(*self.wait_text(text, box), wait=wait)

    def drag(self, start, end, steps=6):
        self.move(*start)
        self.hold(True)
        for step in range(1, steps + 1):
            self.move(*(a + (b - a) * step // steps for a, b in zip(start, end)))
        self.hold(False)
